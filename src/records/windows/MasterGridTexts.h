#pragma once

// Every text of the master table editors (MasterGridWindow and the editors
// built on it): captions and, per editor, the columns with their titles.
#include "records/windows/MasterGridWindow.h"

namespace pelmora::masterGridTexts {

inline constexpr const char *DeleteHint = "データの削除は、[Ctrl]＋[Del]";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *SpecialSupportNote = "特別支援学級は学年を 9 にしてください。";
inline constexpr const char *StaffQueryError = "職員クエリー.SQLエラー";

// The input modes of the columns below.
inline constexpr InputMode Off = InputMode::Latin;
inline constexpr InputMode Kana = InputMode::Japanese;

// Captions, columns (title; input mode; width in characters) of every grid editor.
inline const GridEditorSetup Staff{"職員マスタ", "QStaff", {{"STAFF_ID", "職員番号", Off, 5}, {"NAME", "氏名", Kana, 12}}, true};

inline const GridEditorSetup Class{"学級マスタ",
                                  "TClass",
                                  {{"GAKUNEN", "学年", Off, 3},
                                   {"CLASS", "学級", Off, 3},
                                   {"CLASS_NAME", "学級名", Kana, 8},
                                   {"TANNINNAME", "担任氏名", Off, 9},
                                   {"FUKUTAN1NAME", "副担任１氏名", Off, 9},
                                   {"FUKUTAN2NAME", "副担任２氏名", Off, 9}},
                                  true};

inline const GridEditorSetup Address{
    "住所マスタ", "TAddress", {{"ZIPCODE", "郵便番号", InputMode::Numbers, 5}, {"ADDRESS", "住所（地名）", Kana, 20}}, true};

inline const GridEditorSetup Tiku{"地区マスタ", "TTiku", {{"TIKU_ID", "地区ID", Off, 4}, {"TIKU", "地区名", Kana, 12}}};

inline const GridEditorSetup Seisou{"清掃班マスタ",
                                   "TSeisou",
                                   {{"SEISOU_ID", "ID", Off, 3, true},
                                    {"HANNAME", "清掃班名", Kana, 8},
                                    {"TANTOU", "担当職員名", Off, 9},
                                    {"SYUUGOU", "集合場所", Kana, 10},
                                    {"BASYO", "清掃場所", Kana, 24}}};

inline const GridEditorSetup Seisouyaku{
    "清掃班役割分担マスタ", "TSeisouyaku", {{"YAKU_ID", "清掃役ID", Off, 4}, {"SEISOUYAKU", "役割分担", Kana, 12}}};

inline const GridEditorSetup Club{"部活動等マスタ", "TClub", {{"CLUB_ID", "部活動ID", Off, 4}, {"CLUB", "部活動等名", Kana, 15}}};

} // namespace pelmora::masterGridTexts
