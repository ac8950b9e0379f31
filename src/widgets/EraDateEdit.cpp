#include "widgets/EraDateEdit.h"
#include "common/Error.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"
#include "widgets/WidgetTexts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace pelmora {

namespace {

// A small downward triangle, as on a drop-down.
QIcon dropDownIcon(const QColor &colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)}));
    return QIcon(pixmap);
}

} // namespace

EraDateEdit::EraDateEdit(QWidget *parent, DatePrecision precision) : QLineEdit(parent), m_precision(precision)
{
    applyInputMode(this, InputMode::Numbers);
    setPlaceholderText(precision == DatePrecision::Day         ? widgetTexts::DayExample
                       : precision == DatePrecision::YearMonth ? widgetTexts::MonthExample
                                                               : widgetTexts::YearExample);
    QAction *calendar = addAction(dropDownIcon(palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
    calendar->setToolTip(widgetTexts::CalendarHint);
    connect(calendar, &QAction::triggered, this, &EraDateEdit::pickDate);
}

void EraDateEdit::pickDate()
{
    if (isReadOnly() || !isEnabled())
        return;
    QMenu popup(this);
    auto *calendar = new QCalendarWidget(&popup);
    calendar->setGridVisible(true);
    calendar->setSelectedDate(m_date.isValid() ? m_date : QDate::currentDate());
    auto *holder = new QWidgetAction(&popup);
    holder->setDefaultWidget(calendar);
    popup.addAction(holder);
    connect(calendar, &QCalendarWidget::activated, &popup, [this, &popup](const QDate &date) {
        accept(date);
        popup.close();
    });
    connect(calendar, &QCalendarWidget::clicked, &popup, [this, &popup](const QDate &date) {
        accept(date);
        popup.close();
    });
    popup.exec(mapToGlobal(rect().bottomLeft()));
}

void EraDateEdit::accept(const QDate &date)
{
    // A picked day stands for its month or year in the coarser edits.
    if (m_precision == DatePrecision::YearMonth)
        show(QDate(date.year(), date.month(), 1));
    else if (m_precision == DatePrecision::Year)
        show(QDate(date.year(), 1, 1));
    else
        show(date);
    Q_EMIT dateAccepted(dateValue());
    Q_EMIT editingFinished();   // a form writes the date as when the edit is left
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
        Q_EMIT inputRefused();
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
