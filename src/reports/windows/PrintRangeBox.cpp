#include "reports/windows/PrintRangeBox.h"

#include <QKeyEvent>

namespace pelmora {

PrintRangeBox::PrintRangeBox(QWidget *parent) : QLineEdit(parent)
{
    setMaximumWidth(48);
    setAlignment(Qt::AlignRight);
}

void PrintRangeBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PrintRangeBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message box among them) is no
    // leaving; the value is taken when the user moves on, or prints.
    const bool toAnotherWindow = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (isModified() && !toAnotherWindow)
        Q_EMIT left();
}

} // namespace pelmora
