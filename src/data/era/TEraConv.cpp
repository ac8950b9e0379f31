/*
 * Holds the fixed era table and converts in both directions. setDate moves a null or too-early
 * date onto the first era's first day. It then picks the era by scanning the table and caching the
 * era name, era year, Gregorian month and day. eraToDate looks an era up by name and counts its
 * year on from the era's first year. It returns false with today's date for input it cannot place,
 * and throws only for a day that does not exist.
 */
#include "data/era/TEraConv.h"

#include "common/Error.h"

namespace pelmora {

namespace {

// Columns are name, short-form letter, and the Gregorian year, month and day the era begins. The
// rows must stay in ascending order, because setDate keeps the last era that has already begun.
constexpr Era kEras[] = {
    {u"明治", u'M', 1868, 9, 8},
    {u"大正", u'T', 1912, 7, 30},
    {u"昭和", u'S', 1926, 12, 25},
    {u"平成", u'H', 1989, 1, 8},
    {u"令和", u'R', 2019, 5, 1},
};

} // namespace

std::span<const Era> TEraConv::eras() { return kEras; }

TEraConv::TEraConv() { setDate(QDate::currentDate()); }

TEraConv::TEraConv(const QDate &date) { setDate(date); }

void TEraConv::setDate(const QDate &date)
{
    const QDate first = kEras[0].firstDate();
    const QDate d = (!date.isValid() || date < first) ? first : date;
    m_month = quint16(d.month());
    m_day = quint16(d.day());
    // Every era already begun overwrites the previous one, so the latest wins. For 2019-04-30 that
    // is the row beginning 1989, and the era year is 2019 - 1989 + 1 = 31.
    for (const Era &era : kEras) {
        if (era.firstDate() <= d) {
            m_eraName = era.nameView().toString();
            m_eraYear = quint16(d.year() - era.firstYear + 1);
        }
    }
    m_date = d;
}

bool TEraConv::eraToDate(const QString &eraName, quint16 eraYear, quint16 month, quint16 day,
                         QDate &out) const
{
    // Today only when the answer is no: an import converts every row, and
    // reading the clock costs more than the conversion.
    if (eraYear == 0 || month < 1 || month > 12 || day < 1 || day > 31) {
        out = QDate::currentDate();
        return false;
    }
    for (const Era &era : kEras) {
        if (era.nameView() != eraName)
            continue;
        // 令和, year 8 gives 2019 + 8 - 1 = 2026. Months and days are Gregorian, so they pass
        // through unchanged.
        const int year = era.firstYear + eraYear - 1;
        const QDate result(year, month, day);
        if (!result.isValid())
            throw Error(QStringLiteral("%1年%2月%3日 は正しい日付ではありません。")
                            .arg(year)
                            .arg(month)
                            .arg(day),
                        Error::Kind::Conversion);
        out = result;
        return true;
    }
    out = QDate::currentDate();
    return false;
}

} // namespace pelmora
