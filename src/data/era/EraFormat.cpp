/*
 * Formats dates as era texts and reads typed western and era dates back. Formatting asks TEraConv
 * for the era name, era year, month and day. Parsing turns the text half width and tries four
 * patterns in a fixed order. An era form's name or letter is looked up in TEraConv::eras(), and
 * the era year is counted on from that era's first Gregorian year. Text that fits no pattern gives
 * nullopt; a pattern with an impossible date throws Error(Kind::Conversion) through
 * throwNoSuchDate.
 */
#include "data/era/EraFormat.h"

#include "common/Error.h"
#include "data/era/TEraConv.h"
#include "text/KanaWidth.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

// Pads on the left with a blank: 3 → " 3". Wider numbers such as 123 are left whole, not cut.
QString twoPlaces(int n) { return QString::number(n).rightJustified(2, u' '); }

// Exact match against the table's names. Null means the first two characters name no era, so the
// caller falls through to the next pattern.
const Era *eraByName(QStringView name)
{
    for (const Era &era : TEraConv::eras()) {
        if (era.nameView() == name)
            return &era;
    }
    return nullptr;
}

// The letter is upper-cased before comparing, so "h15.4.1" finds the row lettered 'H' just as
// "H15.4.1" does.
const Era *eraByLetter(QChar letter)
{
    for (const Era &era : TEraConv::eras()) {
        if (QChar(era.letter) == letter.toUpper())
            return &era;
    }
    return nullptr;
}

// Quotes the text as the caller passed it, full-width characters included, so the user sees what
// they typed.
[[noreturn]] void throwNoSuchDate(const QString &text)
{
    throw Error(QStringLiteral("%1 は正しい日付ではありません。").arg(text),
                Error::Kind::Conversion);
}

// QDate accepts years below 1 as dates before the common era, so year < 1 is refused on its own.
QDate checkedDate(int year, int month, int day, const QString &text)
{
    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        throwNoSuchDate(text);
    return date;
}

// "元" is how the first year of an era is written.
int eraYearNumber(const QString &text) { return text == u"元" ? 1 : text.toInt(); }

} // namespace

// A null date or one before 1868-09-08 reads as that first day, because TEraConv moves such dates
// there.
QString eraDateText(const QDate &date, bool padNumbers)
{
    const TEraConv conv(date);
    auto number = [padNumbers](int n) { return padNumbers ? twoPlaces(n) : QString::number(n); };
    return conv.eraName() + number(conv.eraYear()) + u'年' + number(conv.month()) + u'月'
        + number(conv.day()) + u'日';
}

// Only the era name's first character is kept, with each number padded to two places: 1991-04-02
// gives era year 3 and prints as "平 3. 4. 2".
QString eraShortDate(const QDate &date)
{
    if (!date.isValid())
        return QStringLiteral("平  .  .  ");
    const TEraConv conv(date);
    return conv.eraName().left(1) + twoPlaces(conv.eraYear()) + u'.' + twoPlaces(conv.month())
        + u'.' + twoPlaces(conv.day());
}

int schoolYearOf(const QDate &day)
{
    return day.month() >= 4 ? day.year() : day.year() - 1;
}

// The era year counts from the date's own era, and January to March belong to the year before:
// 2026-01-10 is era year 8, month 1, so "令和 7 年度".
QString schoolYearText(const QDate &date)
{
    const TEraConv conv(date);
    const int year = conv.eraYear() - (conv.month() < 4 ? 1 : 0);
    return conv.eraName() + u' ' + QString::number(year) + QStringLiteral(" 年度");
}

// The patterns are tried as western with separators, western with 年月日, era with 年月日, then era
// letter. The backreferences \2 and \3 require both separators to match, so "2026/4-1" fits no
// form.
std::optional<QDate> parseEraOrWesternDate(const QString &text)
{
    static const QRegularExpression western(
        QStringLiteral(R"(^([0-9]{4})([/.\-])([0-9]{1,2})\2([0-9]{1,2})$)"));
    static const QRegularExpression westernKanji(
        QStringLiteral(R"(^([0-9]{4})\s*年\s*([0-9]{1,2})\s*月\s*([0-9]{1,2})\s*日$)"));
    static const QRegularExpression eraKanji(
        QStringLiteral(R"(^(\S\S)\s*([0-9]{1,2}|元)\s*年\s*([0-9]{1,2})\s*月\s*([0-9]{1,2})\s*日$)"));
    static const QRegularExpression eraLetter(
        QStringLiteral(R"(^([A-Za-z])\s*([0-9]{1,2})([/.\-])([0-9]{1,2})\3([0-9]{1,2})$)"));

    // Half width first, so that full-width digits, letters and blanks read the same.
    const QString s = text::toHalfWidth(text).trimmed();

    QRegularExpressionMatch m = western.match(s);
    if (m.hasMatch())
        return checkedDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), text);
    m = westernKanji.match(s);
    if (m.hasMatch())
        return checkedDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), text);

    const Era *era = nullptr;
    int eraYear = 0, month = 0, day = 0;
    // Any two non-blank characters fit the era pattern. If they name no era, the letter pattern is
    // tried next, and when that fails too the text is no date.
    if ((m = eraKanji.match(s)).hasMatch() && (era = eraByName(m.capturedView(1)))) {
        eraYear = eraYearNumber(m.captured(2));
        month = m.captured(3).toInt();
        day = m.captured(4).toInt();
    } else if ((m = eraLetter.match(s)).hasMatch() && (era = eraByLetter(m.captured(1).at(0)))) {
        eraYear = m.captured(2).toInt();
        month = m.captured(4).toInt();
        day = m.captured(5).toInt();
    } else {
        return std::nullopt;
    }
    // Reached for "H0.4.1" or "令和0年4月1日". Year 0 would otherwise land on the year before the era
    // began.
    if (eraYear < 1)
        throwNoSuchDate(text);
    // R8.4.1: 2019 + 8 - 1 = 2026, so the result is 2026-04-01.
    return checkedDate(era->firstYear + eraYear - 1, month, day, text);
}

} // namespace pelmora
