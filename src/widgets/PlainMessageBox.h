#pragma once

#include <QMessageBox>

namespace pelmora {

// Every message box of the program goes through here. Its text is shown as
// plain text: QMessageBox would take a value read from a file or a record
// that looks like markup ("<b>x</b>") for rich text and show it formatted,
// or not at all.
class PlainMessageBox : public QMessageBox
{
public:
    PlainMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons = NoButton,
                    QWidget *parent = nullptr);
};

// A modal box with standard buttons, as QMessageBox::warning() and its kin
// open one; the button clicked (Escape: the escape button, or Cancel).
QMessageBox::StandardButton showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace pelmora
