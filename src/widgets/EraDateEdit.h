#pragma once

#include "data/era/EraDateInput.h"

#include <QDate>
#include <QLineEdit>

namespace pelmora {

// A date edit that shows the era (令和8年4月1日) and takes western and era
// input (2026/4/1, 令和8年4月1日, R8.4.1, H15.4.1). It may be empty. Enter
// accepts the text and moves to the next control; a date that does not
// exist is refused with a message and the previous date comes back, so a
// wrong date is never stored. A year-month edit stores the first of the
// month, a year edit the first of January.
class EraDateEdit : public QLineEdit
{
    Q_OBJECT
    // The field value for forms: a QDate, or null when empty.
    Q_PROPERTY(QVariant dateValue READ dateValue WRITE setDateValue NOTIFY dateAccepted USER true)
public:
    explicit EraDateEdit(QWidget *parent = nullptr, DatePrecision precision = DatePrecision::Day);

    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QVariant dateValue() const;
    void setDateValue(const QVariant &value);

    // Reads the typed text; false (after the message) when it is refused.
    bool acceptInput();
    // Opens the calendar to pick a date (the button at the edit's right end).
    void pickDate();

Q_SIGNALS:
    void dateAccepted(const QVariant &value);
    // A typed text was refused (after its message); the previous date shows.
    void inputRefused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void show(const QDate &date);
    void accept(const QDate &date);

    DatePrecision m_precision;
    QDate m_date;
    QString m_shown;   // the text of m_date, to tell whether the user typed
    bool m_refusing = false;
};

} // namespace pelmora
