#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace pelmora::exchange {

class MjkRecordShape;
class MjkRow;

// The student_mst fields the import writes, in the order of pupilShape().
namespace pupilField {
enum : int {
    Nendo, Gakunen, Class, Bangou, Sei, Mei, SeiYomi, MeiYomi, Birthday, Sex, HogosyaId, Zenreki1, Zenreki1In,
    Zenreki1Out, Zenreki2, Zenreki2In, Zenreki2Out, YakuinId, Count
};
}
const MjkRecordShape &pupilShape();

// The era that the column 生 names by its first character: "平" 平成,
// "昭" 昭和, "令" 令和; null for anything else.
QString birthEraName(const QString &value);

// The pupil's birth date from 生, 年, 月 and 日. nullopt when the era is not
// one of the three or a number is out of range (0 year, month 13): such a row
// adds no pupil. Throws Error naming the line and columns when 年, 月 or 日
// is not a whole number from 0 to 65535 (empty included) and when the date
// does not exist (30 February).
std::optional<QDate> birthDate(const MjkRow &row);

// The student_mst fields of a row, by pupilField. householdId and ptaRoleId are 0 for none.
// Throws Error naming the line and column for a missing column, a number
// column that is not a whole number, a 性別 other than 男 and 女, and a
// required value the row lacks.
QVariantList pupilFields(const MjkRow &row, const QDate &birthday, int householdId, int ptaRoleId);

} // namespace pelmora::exchange
