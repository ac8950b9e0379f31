#include "data/era/EraDateInput.h"

#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "data/era/TEraConv.h"
#include "text/KanaWidth.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

// A year-month or year-only text, completed to a whole date in its own form
// so that one parser reads every form: "2026/4" → "2026/4/1",
// "令和8年" → "令和8年1月1日", "R8" → "R8.1.1".
QString completed(const QString &s, DatePrecision precision)
{
    static const QRegularExpression yearMonthSeparated(
        QStringLiteral(R"(^(?:[0-9]{4}|[A-Za-z]\s*[0-9]{1,2})([/.\-])[0-9]{1,2}$)"));
    static const QRegularExpression yearAlone(QStringLiteral(R"(^(?:[0-9]{4}|[A-Za-z]\s*[0-9]{1,2})$)"));
    if (precision == DatePrecision::YearMonth) {
        if (s.endsWith(u'月'))
            return s + QStringLiteral("1日");
        const QRegularExpressionMatch m = yearMonthSeparated.match(s);
        if (m.hasMatch())
            return s + m.captured(1) + QLatin1Char('1');
    } else if (precision == DatePrecision::Year) {
        if (s.endsWith(u'年'))
            return s + QStringLiteral("1月1日");
        if (yearAlone.match(s).hasMatch())
            return s + (s.at(0).isDigit() ? QStringLiteral("/1/1") : QStringLiteral(".1.1"));
    }
    return s;
}

QString example(DatePrecision precision)
{
    switch (precision) {
    case DatePrecision::Day: return QStringLiteral("2026/4/1、令和8年4月1日、R8.4.1");
    case DatePrecision::YearMonth: return QStringLiteral("2026/4、令和8年4月、R8.4");
    case DatePrecision::Year: return QStringLiteral("2026、令和8年、R8");
    }
    return {};
}

// The era a typed text names (令和…, R8…), or none for a western date.
const Era *namedEra(const QString &s)
{
    for (const Era &era : TEraConv::eras())
        if (s.startsWith(era.nameView()) || (!s.isEmpty() && s.at(0).toUpper() == QChar(era.letter)))
            return &era;
    return nullptr;
}

} // namespace

QString eraDateInputText(const QDate &date, DatePrecision precision)
{
    if (!date.isValid())
        return {};
    if (precision == DatePrecision::Day)
        return eraDateText(date);
    const TEraConv conv(date);
    QString text = conv.eraName() + QString::number(conv.eraYear()) + u'年';
    if (precision == DatePrecision::YearMonth)
        text += QString::number(conv.month()) + u'月';
    return text;
}

QDate readDateInput(const QString &text, DatePrecision precision)
{
    const QString s = text::toHalfWidth(text).trimmed();
    if (s.isEmpty())
        return {};
    const std::optional<QDate> date = parseEraOrWesternDate(completed(s, precision));
    if (!date)
        throw Error(QStringLiteral("「%1」は日付として読めません。%2 のように入力してください。")
                        .arg(text.trimmed(), example(precision)),
                    Error::Kind::Conversion);
    QDate first = *date;
    if (precision == DatePrecision::YearMonth)
        first = QDate(date->year(), date->month(), 1);
    else if (precision == DatePrecision::Year)
        first = QDate(date->year(), 1, 1);
    // 令和元年 begins on 1 May 2019, not on 1 January: a year or month typed
    // with an era starts no earlier than the era does.
    if (const Era *era = namedEra(s); era && precision != DatePrecision::Day && first < era->firstDate())
        first = era->firstDate();
    return first;
}

} // namespace pelmora
