#pragma once

#include <QVariant>
#include <QWidget>

class QRadioButton;

namespace pelmora {

// Two radio buttons for a yes/no field: 男 stores true, 女 stores false.
// Neither is checked while the field is empty.
class BoolChoice : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY chosen USER true)
public:
    BoolChoice(const QString &trueText, const QString &falseText, QWidget *parent = nullptr);

    QVariant value() const;
    void setValue(const QVariant &value);
    QRadioButton *trueButton() const { return m_true; }
    QRadioButton *falseButton() const { return m_false; }

Q_SIGNALS:
    void chosen(const QVariant &value);

private:
    QRadioButton *m_true;
    QRadioButton *m_false;
};

} // namespace pelmora
