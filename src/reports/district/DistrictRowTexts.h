#pragma once

#include <QString>
#include <QVariant>

// How the district roster writes a household's values into its cells.
namespace pelmora::districtRows {

// The siblings' entries on one line: each line break becomes a blank.
QString siblings(const QVariant &brothers);
// Longer than this many CP932 bytes, the siblings text goes into the
// justified item, which narrows its font to fit the cell.
inline constexpr int SiblingsPlainBytes = 19;
bool siblingsNeedNarrowing(const QString &text);

// The address of the address-and-telephone variant. Without a postal code
// the second line stands alone; otherwise the place name and the street
// address make the first line, and a second line makes the text two lines
// (printed smaller).
struct Address
{
    QString text;
    bool twoLines = false;
};
Address address(const QVariant &zipcode, const QVariant &placeName, const QVariant &street, const QVariant &address2);

// The walking-group variant's group text ("北町 3班"); empty when the
// household has no group.
QString walkingGroup(const QVariant &groupId, const QVariant &area, const QVariant &han);

// "3-1": grade and class code.
QString gradeClass(const QVariant &grade, const QVariant &classCode);

} // namespace pelmora::districtRows
