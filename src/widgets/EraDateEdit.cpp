#include "widgets/EraDateEdit.h"
#include "common/Error.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"

#include <QKeyEvent>

namespace pelmora {

EraDateEdit::EraDateEdit(QWidget *parent, DatePrecision precision) : QLineEdit(parent), m_precision(precision)
{
    applyInputMode(this, InputMode::Numbers);
    setPlaceholderText(precision == DatePrecision::Day ? QStringLiteral("例 2026/4/1")
                       : precision == DatePrecision::YearMonth ? QStringLiteral("例 2026/4")
                                                               : QStringLiteral("例 2026"));
}

void EraDateEdit::setPrecision(DatePrecision precision)
{
    m_precision = precision;
    show(m_date);
}

void EraDateEdit::show(const QDate &date)
{
    m_date = date.isValid() ? date : QDate();
    m_shown = eraDateInputText(m_date, m_precision);
    setText(m_shown);
}

void EraDateEdit::setDate(const QDate &date)
{
    show(date);
}

QVariant EraDateEdit::dateValue() const
{
    // What the text says if it reads as a date, else the date last accepted:
    // a form that reads the value before the edit was left gets no wrong date.
    if (text() != m_shown) {
        try {
            const QDate d = readDateInput(text(), m_precision);
            return d.isValid() ? QVariant(d) : QVariant();
        } catch (const Error &) {
        }
    }
    return m_date.isValid() ? QVariant(m_date) : QVariant();
}

void EraDateEdit::setDateValue(const QVariant &value)
{
    show(value.isNull() ? QDate() : value.toDate());
}

bool EraDateEdit::acceptInput()
{
    if (text() == m_shown)
        return true;
    try {
        show(readDateInput(text(), m_precision));
    } catch (const Error &e) {
        show(m_date);
        // The message box takes the focus; its focus-out must not ask again.
        m_refusing = true;
        warn(this, e.message());
        m_refusing = false;
        return false;
    }
    Q_EMIT dateAccepted(dateValue());
    return true;
}

void EraDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (acceptInput())
            focusNextChild();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EraDateEdit::focusOutEvent(QFocusEvent *event)
{
    if (!m_refusing)
        acceptInput();
    QLineEdit::focusOutEvent(event);
}

} // namespace pelmora
