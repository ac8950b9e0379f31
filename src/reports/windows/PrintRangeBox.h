#pragma once

#include <QLineEdit>

namespace pelmora {

// A box of the print range: Enter moves on to the next control (Shift+Enter
// back) instead of being typed, and leaving the box after a change asks
// the window to take the value (left()).
class PrintRangeBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit PrintRangeBox(QWidget *parent = nullptr);

Q_SIGNALS:
    // The box lost the focus with a changed text.
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace pelmora
