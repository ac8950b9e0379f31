/*
 * Turns typed cell text into a value by trying, in order, a number, a year/month/day date and
 * True/False, keeping anything else as text. Also maps column letters to an index and converts
 * dates to and from day serials counted from serialEpoch.
 */
#include "spreadsheet/CellValues.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace pelmora {

namespace {

const QDate serialEpoch(1899, 12, 30);

// A date typed as year/month/day, as the spreadsheet reads it.
QDate typedDate(const QString &text)
{
    // Only a four-digit year with one- or two-digit month and day matches. A match such as
    // 2001/02/30 still builds an invalid QDate, so typedValue goes on to the True/False checks.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

} // namespace

QVariant typedValue(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    // The C locale reads '.' as the decimal point whatever the user's locale is.
    const double number = QLocale::c().toDouble(trimmed, &isNumber);
    if (isNumber && !trimmed.isEmpty())
        return number;
    if (const QDate date = typedDate(trimmed); date.isValid())
        return date;
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Matching uses the trimmed text, but the fallback returns the original text with its spaces
    // kept.
    return text;
}

int columnNumber(const QString &letters)
{
    int n = 0;
    for (const QChar c : letters)
        n = n * 26 + (c.unicode() - u'A' + 1);
    return n - 1;
}

double serialOfDate(const QDate &date)
{
    return double(serialEpoch.daysTo(date));
}

QDate dateOfSerial(double serial)
{
    // The qint64 cast truncates toward zero, so a time-of-day fraction is dropped: 2.75 gives the
    // epoch plus 2 days.
    return serialEpoch.addDays(qint64(serial));
}

} // namespace pelmora
