#pragma once

#include "data/schema/TableLayout.h"

#include <QVariant>

namespace pelmora {

// A value in the form a field holds it, on either engine: text as QString,
// integers as int, dates as QDate, times as QTime, booleans as bool, BLOBs as
// QByteArray. Empty text is no value (null), as an emptied edit leaves it.
// Typed text is read as the field's type (full-width digits too); text that
// cannot be read throws Error(Kind::Conversion) naming the field by label.
QVariant toFieldValue(const FieldDef &field, const QVariant &value, const QString &label);

// The most a user may type into a field, in CP932 bytes: a text field's
// width (20 bytes: 10 full-width or 20 half-width characters); 0 for no
// limit (not text, or no width). A postal code may be typed with its
// hyphen (123-4567 in a seven-character field).
int typedWidth(const FieldDef &field);

} // namespace pelmora
