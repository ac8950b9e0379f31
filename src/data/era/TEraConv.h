#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <span>

namespace pelmora {

// One row of the era table: its name, the letter of the short form (H15.4.1)
// and the Gregorian day on which it begins.
struct Era
{
    const char16_t *name;
    char16_t letter;
    int firstYear;
    int firstMonth;
    int firstDay;

    QStringView nameView() const { return QStringView(name); }
    QDate firstDate() const { return QDate(firstYear, firstMonth, firstDay); }
};

// Converts between Gregorian dates and Japanese era dates. Month and day are
// the Gregorian ones; only the year is counted within the era.
class TEraConv
{
public:
    // The eras in ascending order of their first day.
    static std::span<const Era> eras();

    TEraConv();                       // set to today
    explicit TEraConv(const QDate &date);

    // Dates before the first era (and a null date) become its first day, 1868-09-08.
    void setDate(const QDate &date);
    QDate date() const { return m_date; }
    QString eraName() const { return m_eraName; }
    quint16 eraYear() const { return m_eraYear; }
    quint16 month() const { return m_month; }
    quint16 day() const { return m_day; }

    // Era date to Gregorian. False (and out = today) for an unknown era name, era year 0,
    // month outside 1..12 or day outside 1..31; no check against the era's span.
    // Throws Error(Kind::Conversion) when the day does not exist (30 February).
    bool eraToDate(const QString &eraName, quint16 eraYear, quint16 month, quint16 day,
                   QDate &out) const;

private:
    QDate m_date;
    QString m_eraName;
    quint16 m_eraYear = 0;
    quint16 m_month = 0;
    quint16 m_day = 0;
};

} // namespace pelmora
