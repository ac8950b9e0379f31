/*
 * String constants for the student and guardian editor: captions, field labels, hints, separators
 * and a message, all UTF-8 literals that the window turns into QString with QString::fromUtf8.
 * Being inline constexpr pointers in a header, each name has one definition however many files
 * include it.
 */
#pragma once

// Every text of the student and guardian editor (TForm_Edit).
namespace pelmora::editTexts {

inline constexpr const char *Caption = "児童生徒情報編集";
inline constexpr const char *Close = "閉じる";

inline constexpr const char *SearchHint = "保護者名で検索";

inline constexpr const char *GuardianColumn = "保護者";
inline constexpr const char *GuardianListHint = "選択した保護者情報を右側に詳細表示";
inline constexpr const char *GuardianNavigatorLabel = "保護者データの操作　→";
inline constexpr const char *PupilNavigatorLabel = "児童生徒データの操作　→";

inline constexpr const char *GuardianBox = "保護者";
// Field labels end in a full-width colon so they can stand directly before their edit fields
// without a further separator.
inline constexpr const char *Name = "氏名：";
inline constexpr const char *Reading = "よみ：";
inline constexpr const char *Relation = "続柄：";
inline constexpr const char *Id = "ID：";
// Surname and PupilSurname hold the same text but are separate names, so the guardian and pupil
// labels can be changed independently.
inline constexpr const char *Surname = "姓：";
inline constexpr const char *SurnameReading = "姓よみ：";
inline constexpr const char *Father = "父：";
inline constexpr const char *FatherReading = "父よみ：";
inline constexpr const char *Mother = "母：";
inline constexpr const char *MotherReading = "母よみ：";

inline constexpr const char *DetailBox = "保護者詳細";
inline constexpr const char *Zipcode = "郵便番号：";
inline constexpr const char *Address = "住所：";
inline constexpr const char *Address2 = "アパート等：";
inline constexpr const char *District = "地区：";
inline constexpr const char *WalkingGroup = "登校班：";
inline constexpr const char *Tel1 = "電話番号：";
inline constexpr const char *Tel2 = "緊急連絡先１：";
inline constexpr const char *Tel3 = "緊急連絡先２：";
inline constexpr const char *TelName = "登録名：";


inline constexpr const char *PupilBox = "児童生徒詳細";
inline constexpr const char *StudentId = "児童生徒ID：";
inline constexpr const char *EntryYear = "入学年度：";
// Note texts such as EntryYearNote, ExchangeNote and BirthOrderNote are bracketed in full-width
// parentheses and qualify the field named just before them.
inline constexpr const char *EntryYearNote = "（西暦）";
inline constexpr const char *GradeClass = "年組：";
// GradeClassDash and PeriodDash are separators placed between two fields: grade and class, and the
// start and end of an enrolment period.
inline constexpr const char *GradeClassDash = "－";
inline constexpr const char *Number = "出席番号：";
inline constexpr const char *Exchange = "交流学級：";
inline constexpr const char *ExchangeNote = "（特別支援のみ）";
inline constexpr const char *PupilSurname = "姓：";
inline constexpr const char *PupilSurnameReading = "せい：";
inline constexpr const char *PupilGiven = "名：";
inline constexpr const char *PupilGivenReading = "めい：";
inline constexpr const char *Birthday = "生年月日：";
inline constexpr const char *BirthOrder = "出生順：";
inline constexpr const char *BirthOrderNote = "（双生児等の場合のみ入力）";
inline constexpr const char *Sex = "性別：";

inline constexpr const char *HistoryBox = "入学前の履歴（最新の２件）";
inline constexpr const char *History1 = "履歴１：";
inline constexpr const char *History2 = "履歴２：";
inline constexpr const char *Period = "在籍期間：";
inline constexpr const char *PeriodDash = "～";

inline constexpr const char *TransferBox = "転出入の記録";
inline constexpr const char *MoveInDate = "転入年月日：";
inline constexpr const char *MoveInReason = "転入の事由：";
inline constexpr const char *LastSchool = "転入前学校：";
inline constexpr const char *Location = "所在地：";
inline constexpr const char *MoveOutDate = "転学年月日：";
inline constexpr const char *MoveOutReason = "転学の事由：";
inline constexpr const char *NextSchool = "転学先学校：";

// Unlike the labels, this is a full sentence asking that the guardian be registered before pupil
// data.
inline constexpr const char *GuardianFirst = "先に保護者のデータを登録してください。";

} // namespace pelmora::editTexts
