#pragma once

#include <QString>
#include <QVariantList>

namespace pelmora::exchange {

class MjkRecordShape;
class MjkRow;

// The parent_mst fields the import writes, in the order of householdShape().
namespace householdField {
enum : int {
    Hogosya, HogosyaYomi, Zokugara, Sei, Father, Mother, SeiYomi, FatherYomi, MotherYomi, Zipcode, Address,
    Address2, Tel1, Tel1Name, Tel2, Tel2Name, Tel3, Tel3Name, TikuId, ToukouId, Count
};
}
const MjkRecordShape &householdShape();

// The household record (parent_mst fields, by householdField) that a row of
// the file gives.
// The telephone number is the household key: the half-width form of 電話番号.
//
// The guardian is chosen by the first rule that applies: 氏２ (relation
// "その他"), else 姓 and 名（父） (relation "父"), else 姓 and 名（母）
// (relation "母"). A file written by the MJK-format export has no father's
// or mother's column: there the guardian is 保護者１ as written and the
// mother's name is taken from 保護者２ ("姓　名").
//
// walkingGroupId: the TOUKOU_ID found for the row, 0 for none. Throws Error
// naming the line and column for a missing column or a district number that
// is not a whole number.
QVariantList householdFields(const MjkRow &row, int walkingGroupId);

} // namespace pelmora::exchange
