/*
 * A numeric-input line edit of at most five characters whose setTimeValue shows a value through
 * meetingTimeText.
 */
#include "widgets/HourMinuteEdit.h"
#include "data/rules/FieldFormats.h"
#include "widgets/InputMode.h"

namespace pelmora {

HourMinuteEdit::HourMinuteEdit(QWidget *parent) : QLineEdit(parent)
{
    applyInputMode(this, InputMode::Numbers);
    setPlaceholderText(QStringLiteral("7:30"));
    setMaxLength(5);
}

void HourMinuteEdit::setTimeValue(const QVariant &value)
{
    setText(meetingTimeText(value));
}

} // namespace pelmora
