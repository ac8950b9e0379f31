#pragma once

#include <QStringView>

#include <array>

// Column names of an MJK pupil file, spelt as the file spells them (full-width
// brackets and digits, "№"). Columns are found by name, without regard to case.
namespace pelmora::exchange::mjk {

inline constexpr QStringView Sei = u"姓";
inline constexpr QStringView SeiYomi = u"せい";
inline constexpr QStringView Mei = u"名";
inline constexpr QStringView MeiYomi = u"めい";
inline constexpr QStringView Nyunen = u"NYUNEN";
inline constexpr QStringView Gakunen = u"学";
inline constexpr QStringView Kumi = u"組";
inline constexpr QStringView Tiku = u"地区";
inline constexpr QStringView TikuNo = u"地区№";
inline constexpr QStringView ToukouTikuCode = u"登校地区コード";
inline constexpr QStringView ToukouTiku = u"登校地区";
inline constexpr QStringView ToukouHan = u"登校班";
inline constexpr QStringView Yakuinmei = u"学級役員名";
inline constexpr QStringView Uji2 = u"氏２";
inline constexpr QStringView Uji2Yomi = u"うじ２";
inline constexpr QStringView Father = u"名（父）";
inline constexpr QStringView FatherYomi = u"名（ちち）";
inline constexpr QStringView Mother = u"名（母）";
inline constexpr QStringView MotherYomi = u"名（はは）";
inline constexpr QStringView Zipcode = u"郵便番号";
inline constexpr QStringView Banti = u"番地";
inline constexpr QStringView Apartment = u"アパート等";
inline constexpr QStringView Tel = u"電話番号";
inline constexpr QStringView TelName = u"電話番号登録名";
inline constexpr QStringView Renraku = u"連絡先";
inline constexpr QStringView RenrakuName = u"連絡先登録名";
inline constexpr QStringView Renraku2 = u"連絡先２";
inline constexpr QStringView Renraku2Name = u"連絡先２登録名";
inline constexpr QStringView Era = u"生";
inline constexpr QStringView EraYear = u"年";
inline constexpr QStringView Month = u"月";
inline constexpr QStringView Day = u"日";
inline constexpr QStringView Bangou = u"出席番号";
inline constexpr QStringView Seibetsu = u"性別";
inline constexpr QStringView Youchien1 = u"幼稚園名１";
inline constexpr QStringView NyuenYear1 = u"入園年１";
inline constexpr QStringView NyuenMonth1 = u"入園月１";
inline constexpr QStringView SotsuenYear1 = u"卒園年１";
inline constexpr QStringView SotsuenMonth1 = u"卒園月１";
inline constexpr QStringView Youchien2 = u"幼稚園名２";
inline constexpr QStringView NyuenYear2 = u"入園年２";
inline constexpr QStringView NyuenMonth2 = u"入園月２";
inline constexpr QStringView SotsuenYear2 = u"卒園年２";
inline constexpr QStringView SotsuenMonth2 = u"卒園月２";

// Columns the MJK-format export writes besides those above. The import reads
// SEX, 保護者１ and 保護者２ when the MJK columns 性別, 名（父） and 名（母） are
// missing, so a file written by the export can be read back.
inline constexpr QStringView TourokuNo = u"登録番号";
inline constexpr QStringView Sex = u"SEX";
inline constexpr QStringView Hogosya1 = u"保護者１";
inline constexpr QStringView Hogosya2 = u"保護者２";
inline constexpr QStringView HanNo = u"班№";
inline constexpr QStringView Aza = u"字";
inline constexpr QStringView HogosyaCode = u"保護者コード";
inline constexpr QStringView Fujo = u"扶助";
inline constexpr QStringView BiNo = u"備№";
inline constexpr QStringView Tokusyu = u"特殊";
inline constexpr QStringView JidouCode = u"児童コード";

// NYUNEN and the kindergarten years are 平成 years: NYUNEN 20 is the school
// year 2008.
inline constexpr int HeiseiOffset = 1988;

// A file without all of these is not a pupil file we can import.
inline constexpr std::array<QStringView, 8> RequiredColumns = {
    Sei, SeiYomi, Mei, MeiYomi, Nyunen, Gakunen, Kumi, Tiku,
};

} // namespace pelmora::exchange::mjk
