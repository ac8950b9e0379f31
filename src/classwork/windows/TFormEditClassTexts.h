/*
 * Defines each user-visible string of the class workbench as an inline constexpr C string, so
 * every file that includes the header shares one definition. The texts are Japanese: labels end in
 * a full-width colon, the *Hint names hold longer explanatory sentences, and a few carry %1 to %3
 * placeholders. Some texts repeat under separate names, so one can change without moving the
 * other.
 */
#pragma once

// Every text of the class workbench (TFormEditClass) and its launcher.
namespace pelmora::editClassTexts {

inline constexpr const char *Caption = "学級別編集";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *NotConnected = "データベースに接続されていません。";

// Tells the user that picking a pupil in the list shows that pupil's details on the right.
inline constexpr const char *PupilListHint = "児童生徒を選択すると、右に詳細情報を表示";
inline constexpr const char *NumberColumn = "番号";
inline constexpr const char *SurnameColumn = "姓";
inline constexpr const char *GivenColumn = "名";
inline constexpr const char *SearchHint = "キーワードで児童生徒を検索";
inline constexpr const char *KeywordHint = "検索するキーワードを入力";
inline constexpr const char *SearchButtonHint = "検索を実行";
inline constexpr const char *ClearButtonHint = "検索によるデータの絞り込みを解除する";

inline constexpr const char *SortBox = "並べ替えキー";
inline constexpr const char *SortHint = "データを並べ替える方法";
inline constexpr const char *SortNumber = "出席番号";
inline constexpr const char *SortReading = "氏名よみ";
inline constexpr const char *SortBirthday = "生年月日";
inline constexpr const char *SexBox = "性別";
inline constexpr const char *SexHint = "男女の取り扱い方法";
inline constexpr const char *BoysOnly = "男子のみ";
inline constexpr const char *GirlsOnly = "女子のみ";
// Puts boys before girls, joined by an ASCII arrow; with BoysOnly, GirlsOnly and Mixed it makes
// four choices under SexBox.
inline constexpr const char *BoysThenGirls = "男 -> 女";
inline constexpr const char *Mixed = "混合";
inline constexpr const char *Renumber = "出席番号連番作成";
// States that renumbering follows the current sort result and gives consecutive attendance numbers
// from the selected record downward.
inline constexpr const char *RenumberHint = "並べ替え結果に基づき、選択中のレコードから下に出席番号を連番で割り振る";

inline constexpr const char *ClassBox = "学級";
inline constexpr const char *ClassName = "学級名：";
inline constexpr const char *Teacher = "担任：";
inline constexpr const char *ClassNavigatorHint = "学級を選択する";
inline constexpr const char *NotEditable = "= 編集不可";

inline constexpr const char *PupilBox = "児童生徒情報";
inline constexpr const char *Number = "出席番号：";
inline constexpr const char *Exchange = "交流学級：";
// For a pupil enrolled in a special-support class, the name of the exchange class goes here.
inline constexpr const char *ExchangeHint = "特別支援学級に在籍している場合は、交流先の学級名を入力する";
inline constexpr const char *Name = "氏名：";
inline constexpr const char *Reading = "よみ：";
inline constexpr const char *Birthday = "生年月日：";
inline constexpr const char *BirthOrder = "出生順：";
inline constexpr const char *Sex = "性別：";

inline constexpr const char *HouseholdTab = "保護者情報";
inline constexpr const char *HouseholdId = "ID：";
inline constexpr const char *Guardian = "保護者：";
// Same text as Reading, but a constant of its own, so the household tab's label can change alone.
inline constexpr const char *GuardianReading = "よみ：";
inline constexpr const char *Relation = "続柄：";
inline constexpr const char *Surname = "姓：";
inline constexpr const char *Father = "父：";
inline constexpr const char *Mother = "母：";
inline constexpr const char *Zipcode = "郵便番号：";
inline constexpr const char *Address = "住所：";
inline constexpr const char *Address2 = "アパート等：";
inline constexpr const char *Tel = "電話番号：";
inline constexpr const char *Emergency1 = "緊急連絡先１：";
inline constexpr const char *Emergency2 = "緊急連絡先２：";
inline constexpr const char *TelName = "登録名：";
inline constexpr const char *District = "地区：";
inline constexpr const char *WalkingGroup = "登校班：";
inline constexpr const char *Map = "地図表示";

inline constexpr const char *HistoryTab = "入学前の履歴";
inline constexpr const char *History1 = "履歴１：";
inline constexpr const char *History2 = "履歴２：";
inline constexpr const char *Period = "在籍期間：";
// The full-width wave dash that marks a range, used with the Period label.
inline constexpr const char *PeriodDash = "～";
// For junior-high pupils, the history of the elementary school they finished goes here.
inline constexpr const char *HistoryHint = "中学生の場合は、ここに卒業小学校に関する履歴を入力";

inline constexpr const char *MovesTab = "転出入情報";
inline constexpr const char *MoveInDate = "転入年月日：";
inline constexpr const char *MoveInReason = "転入の事由：";
inline constexpr const char *LastSchool = "転入前学校：";
inline constexpr const char *Location = "所在地：";
inline constexpr const char *MoveOutDate = "転学年月日：";
inline constexpr const char *MoveOutReason = "転学の事由：";
inline constexpr const char *NextSchool = "転学先学校：";

inline constexpr const char *NoteBox = "備考";
inline constexpr const char *Club = "部活動等：";
inline constexpr const char *SiblingsBox = "兄弟姉妹（編集不可）";
// Repeats BirthOrder's text under the siblings box.
inline constexpr const char *BrotherOrder = "出生順：";
inline constexpr const char *Brothers = "兄弟姉妹：";

inline constexpr const char *AttachPhoto = "画像添付";
inline constexpr const char *AttachPhotoHint = "登録する画像ファイルを参照する";
inline constexpr const char *RotateRight = "右90°回転";
inline constexpr const char *RotateRightHint = "画像を右方向へ90度回転する";
inline constexpr const char *RotateLeft = "左90°回転";
inline constexpr const char *RotateLeftHint = "画像を左方向へ90度回転する";
inline constexpr const char *PhotoDialogTitle = "画像ファイル選択";
// A Qt file-dialog filter with two entries split by ";;": images by the jpg, jpeg and png patterns
// first, then all files.
inline constexpr const char *PhotoFileFilter = "画像ファイル (*.jpg *.jpeg *.png);;すべてのファイル (*)";

// 帳票の印刷
inline constexpr const char *DocumentsBox = "帳票の印刷";
inline constexpr const char *Youroku1 = "指導要録（様式１）";
inline constexpr const char *Youroku2 = "指導要録（様式２）";
inline constexpr const char *FormSheet = "様式印刷";
inline constexpr const char *OnePupil = "個人分印刷";
inline constexpr const char *WholeClass = "学級全員印刷";
inline constexpr const char *Youroku1Hint = "指導要録（様式１）を印刷する";
// Warns in brackets that form 2 is printed double-sided.
inline constexpr const char *Youroku2Hint = "指導要録（様式２）を印刷する【両面印刷】";
inline constexpr const char *NameSheet = "名票印刷";
inline constexpr const char *NameLabel = "氏名ラベル";
inline constexpr const char *NameLabelHint = "市販のラベル用紙（A4縦）に氏名を印刷する";
inline constexpr const char *OfficerRoster = "学級役員名簿";
inline constexpr const char *KenshinTitle = "健康診断票";
inline constexpr const char *TyousaTitle = "児童調査票";
inline constexpr const char *Kenshin1 = "健康診断票印刷（個人）";
inline constexpr const char *KenshinClass = "健康診断票印刷（学級）";
inline constexpr const char *Tyousa1 = "児童調査票印刷（個人）";
inline constexpr const char *TyousaClass = "児童調査票印刷（学級）";
inline constexpr const char *CertificateGeneral = "在学証明書（一般用）";
inline constexpr const char *CertificateTransfer = "在学証明書（転学用）";
// Says the class shows no pupil, so there is no one to print a certificate for.
inline constexpr const char *NoPupilForCertificate =
    "在学証明書を印刷する児童生徒がいません。この学級には児童生徒が表示されていません。";
inline constexpr const char *Textbook = "教科用図書給与証明";
inline constexpr const char *SaveClassPdf = "学級全員分を１つの PDF に保存...";
// Tells that a right-click saves the whole class into one PDF file, the action SaveClassPdf names.
inline constexpr const char *SaveClassPdfHint = "右クリック：学級全員分を１つの PDF ファイルに保存する";
inline constexpr const char *SavePdfTitle = "PDF ファイルに保存";
// A single filter, so the dialog offers only .pdf files.
inline constexpr const char *PdfFileFilter = "PDF ファイル (*.pdf)";
inline constexpr const char *ClassPdfName = "%1_%2.pdf";   // 書類名_学級名
// %1 stands before 人分 as a pupil count and %2 inside Japanese quotes as the file; with %1 = 30 it
// begins "30人分を".
inline constexpr const char *ClassPdfSaved = "%1人分を「%2」に保存しました。";
// The progress box of a document run: %1 what it does, %2 the pupil, %3 pupils in all
inline constexpr const char *ProgressTitle = "帳票の作成";
// With %1 = 印刷, %2 = 3 and %3 = 30 the label reads "印刷…" on one line and "3 / 30 人" on the next.
inline constexpr const char *ProgressLabel = "%1…\n%2 / %3 人";
inline constexpr const char *ProgressCancel = "キャンセル";
// Says the document cannot be used yet.
inline constexpr const char *NotAvailableYet = "この帳票はまだ利用できません。";

} // namespace pelmora::editClassTexts
