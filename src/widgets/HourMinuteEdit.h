#pragma once

#include <QLineEdit>

namespace pelmora {

// A time of day as "h:nn" (7:05); empty for no time. The typed text goes to
// the field as it is, and the field's rules read it (7:30, 07:30) or refuse
// it with a message naming the field.
class HourMinuteEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant timeValue READ timeValue WRITE setTimeValue USER true)
public:
    explicit HourMinuteEdit(QWidget *parent = nullptr);

    QVariant timeValue() const { return text(); }
    void setTimeValue(const QVariant &value);
};

} // namespace pelmora
