#pragma once

#include "data/schema/TableLayout.h"

#include <QString>

namespace pelmora {

// 郵便番号 (ZIPCODE of parent_mst, address_mst and school_mst) is stored as
// its seven digits. People and the MJK file write it with a hyphen after the
// third digit (123-4567), sometimes in full width.
bool isPostalCode(const FieldDef &field);

// The code as stored: half-width, without its first hyphen
// ("１２３－４５６７" → "1234567").
QString postalCodeDigits(const QString &typed);

} // namespace pelmora
