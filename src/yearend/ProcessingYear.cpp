/*
 * Turns the year dialog's text into a western year and limits that year to two school years.
 * parseProcessingYear normalises the text, takes four digits as a western year, and passes
 * anything else to the date parser as 1 April of that era year.
 */
#include "yearend/ProcessingYear.h"

#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "text/KanaWidth.h"
#include "yearend/YearEndTexts.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

[[noreturn]] void throwUnreadable(const QString &text)
{
    throw Error(QString(yearEndTexts::UnreadableYear).arg(text.trimmed()), Error::Kind::Conversion);
}

} // namespace

int parseProcessingYear(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression westernYear(QStringLiteral("^[0-9]{4}$"));

    // Example: "２０２６年度" becomes "2026", and "令和元年" becomes "令和元".
    QString s = text::toHalfWidth(text).remove(blanks);
    if (s.endsWith(QStringLiteral("年度")))
        s.chop(2);
    else if (s.endsWith(u'年'))
        s.chop(1);
    if (s.isEmpty())
        return 0;

    if (westernYear.match(s).hasMatch()) {
        const int year = s.toInt();
        if (year < 1)
            throwUnreadable(text);
        return year;
    }

    // An era year is read as 1 April of that year, the day the school year
    // begins, so the date parser's era table and its forms serve here too.
    const bool letterForm = s.at(0).isLetter() && s.at(0).unicode() < 0x80;
    // "R8" is read as "R8.4.1" and "令和8" as "令和8年4月1日"; both give 2026.
    const QString asDate = letterForm ? s + QStringLiteral(".4.1") : s + QStringLiteral("年4月1日");
    std::optional<QDate> date;
    try {
        date = parseEraOrWesternDate(asDate);
    } catch (const Error &) {
        throwUnreadable(text);   // era year 0
    }
    if (!date)
        throwUnreadable(text);
    return date->year();
}

void checkProcessingYear(int year, const QDate &today)
{
    const int current = schoolYearOf(today);
    // With a school year of 2025, the years 2025 and 2026 pass, and so does 0 or less; 2024 or
    // 2027 throws.
    if (year <= 0 || year == current || year == current + 1)
        return;
    throw Error(QString(yearEndTexts::ImplausibleYear)
                    .arg(QString::number(year), QString::number(current), QString::number(current + 1)),
                Error::Kind::Conversion);
}

} // namespace pelmora
