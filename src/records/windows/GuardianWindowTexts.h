/*
 * Holds the fixed UTF-8 texts of the guardian list and the guardian picker. These are captions,
 * button labels, field labels, the pupil grid's columns and the message for an empty choice. Being
 * inline constexpr, each text has one definition however many sources include the header.
 */
#pragma once

// Every text of the guardian list (TForm_Parent) and the guardian picker
// (TForm_Select_Parent).
namespace pelmora::guardianTexts {

inline constexpr const char *ListCaption = "保護者マスタ";
inline constexpr const char *PickerCaption = "保護者選択";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *Choose = "決定";
inline constexpr const char *Cancel = "キャンセル";

inline constexpr const char *GuardianColumn = "保護者";

inline constexpr const char *GuardianBox = "保護者";
inline constexpr const char *Id = "ID：";
inline constexpr const char *Name = "氏名：";
inline constexpr const char *Reading = "よみ：";
inline constexpr const char *Relation = "続柄：";

inline constexpr const char *DetailBox = "詳細";
inline constexpr const char *Surname = "姓：";
inline constexpr const char *SurnameReading = "姓よみ：";
inline constexpr const char *Father = "父：";
inline constexpr const char *Mother = "母：";
inline constexpr const char *Zipcode = "郵便番号：";
inline constexpr const char *Address = "住所：";
inline constexpr const char *Address2 = "アパート等：";
inline constexpr const char *Tel = "電話番号：";
inline constexpr const char *TelName = "電話登録名：";
inline constexpr const char *Contact1 = "連絡先１：";
inline constexpr const char *Contact1Name = "連絡先１登録名：";
inline constexpr const char *Contact2 = "連絡先２：";
inline constexpr const char *Contact2Name = "連絡先２登録名：";
inline constexpr const char *District = "地区：";
inline constexpr const char *WalkingGroup = "登校班：";

inline constexpr const char *PupilsBox = "児童生徒（編集不可）";
// Each pair is a dataset field name and its column title. There are seven columns, in the order
// shown.
inline constexpr const char *PupilColumns[][2] = {{"GAKUNEN", "年"}, {"CLASS", "組"},     {"BANGOU", "番号"},
                                                  {"SEI", "姓"},     {"MEI", "名"},       {"SEI_YOMI", "せい"},
                                                  {"MEI_YOMI", "めい"}};

// The message text for when no guardian row is selected.
inline constexpr const char *NothingChosen = "保護者が選択されていません。一覧から保護者を選んでください。";

} // namespace pelmora::guardianTexts
