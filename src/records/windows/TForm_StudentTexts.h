/*
 * Holds every text the student window shows, as UTF-8 char constants grouped by where they appear:
 * caption, sort box and list columns, the pupil panel, the household panel, the record panel, and
 * the message shown when the household is changed outside edit.
 */
#pragma once

// Every text of the student search window (TForm_Student).
namespace pelmora::studentTexts {

inline constexpr const char *Caption = "児童生徒マスタ";
inline constexpr const char *Close = "閉じる";

inline constexpr const char *SortBox = "並べ替えキー";
// buildListSide takes these four in this order as button ids 0 to 3.
inline constexpr const char *SortReading = "氏名よみ";
inline constexpr const char *SortClassNumber = "年組出席番号";
inline constexpr const char *SortClassReading = "年組氏名よみ";
inline constexpr const char *SortClassBirthday = "年組生年月日";
// Titles of the list's SEI and MEI columns.
inline constexpr const char *SurnameColumn = "姓";
inline constexpr const char *GivenColumn = "名";

inline constexpr const char *PupilBox = "児童生徒情報";
// Same text as HouseholdId, kept separate so each panel's label can change on its own.
inline constexpr const char *StudentId = "ID：";
inline constexpr const char *EntryYear = "入学年度：";
inline constexpr const char *GradeClass = "年組：";
// Placed between the grade and class editors on one line.
inline constexpr const char *Dash = "－";
inline constexpr const char *Number = "出席番号：";
inline constexpr const char *Exchange = "交流学級：";
// Shown with its label through labelWithNote, as is BirthOrderNote.
inline constexpr const char *ExchangeNote = "（特別支援のみ）";
inline constexpr const char *Name = "氏名：";
inline constexpr const char *Reading = "よみ：";
inline constexpr const char *Birthday = "生年月日：";
inline constexpr const char *BirthOrder = "出生順：";
inline constexpr const char *BirthOrderNote = "（多胎児のみ）";
inline constexpr const char *Sex = "性別：";

inline constexpr const char *HouseholdBox = "保護者情報";
inline constexpr const char *HouseholdId = "ID：";
inline constexpr const char *Guardian = "保護者：";
// Used for all four reading labels in the household panel, not only the guardian's.
inline constexpr const char *GuardianReading = "よみ：";
inline constexpr const char *Relation = "続柄：";
inline constexpr const char *Surname = "姓：";
inline constexpr const char *Father = "父：";
inline constexpr const char *Mother = "母：";
inline constexpr const char *Zipcode = "郵便番号：";
inline constexpr const char *Address = "住所：";
inline constexpr const char *Address2 = "アパート等：";
inline constexpr const char *Tel = "電話番号：";
inline constexpr const char *Emergency = "緊急連絡先：";
inline constexpr const char *District = "地区：";
inline constexpr const char *WalkingGroup = "登校班：";
// Title of the siblings box inside the household panel.
inline constexpr const char *SiblingsBox = "兄弟姉妹（編集不可）";
inline constexpr const char *ChangeHousehold = "保護者変更";
inline constexpr const char *Map = "地図表示";

inline constexpr const char *RecordBox = "学籍情報";
inline constexpr const char *History = "入学前履歴 （最新２件）";
// Placed between the in and out dates of each history entry.
inline constexpr const char *PeriodDash = "～";
inline constexpr const char *MoveInDate = "転入年月日：";
inline constexpr const char *MoveInReason = "転入の事由：";
inline constexpr const char *LastSchool = "転入前学校：";
inline constexpr const char *Location = "所在地：";
inline constexpr const char *MoveOutDate = "転学年月日：";
inline constexpr const char *MoveOutReason = "転学の事由：";
inline constexpr const char *NextSchool = "転学先学校：";

// Shown by Button4Click when the pupil is not in edit.
inline constexpr const char *NotInEdit =
    "児童生徒のデータが編集状態ではありません。［編集］ボタンを押してから保護者を変更してください。";

} // namespace pelmora::studentTexts
