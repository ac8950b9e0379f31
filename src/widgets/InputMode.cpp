/*
 * Maps each InputMode onto a widget's input-method attribute and hints, and reads the mode back
 * from them.
 */
#include "widgets/InputMode.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace pelmora {

void applyInputMode(QWidget *widget, InputMode mode)
{
    const bool japanese = mode == InputMode::Japanese;
    widget->setAttribute(Qt::WA_InputMethodEnabled, japanese);
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (mode == InputMode::Latin)
        hints = Qt::ImhPreferLatin | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    else if (mode == InputMode::Numbers)
        hints = Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
    widget->setInputMethodHints(hints);
    // A focused widget would keep the old input-method state until the input method is updated.
    if (widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

InputMode inputModeOf(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_InputMethodEnabled))
        return InputMode::Japanese;
    // With the input method off, only the numbers hint tells Numbers from Latin.
    return widget->inputMethodHints().testFlag(Qt::ImhPreferNumbers) ? InputMode::Numbers : InputMode::Latin;
}

} // namespace pelmora
