#pragma once

#include <QString>
#include <QVariant>

// What the new-workbook side and the template side share: a cell value as a
// user typing it would have it, and column letters read back to numbers.
namespace pelmora {

// A number text becomes a double, "2001/04/05" a QDate, "True"/"False" a
// bool, anything else stays text; an empty text gives a null value.
QVariant typedValue(const QString &text);

// "A" → 0, "AA" → 26 (letters upper case, no check).
int columnNumber(const QString &letters);

// Days since 1899-12-30, as workbooks store dates, and back.
double serialOfDate(const QDate &date);
QDate dateOfSerial(double serial);

} // namespace pelmora
