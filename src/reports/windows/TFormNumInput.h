#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

namespace pelmora {

// A "how many" dialog: a number with up and down buttons, OK and キャンセル.
// Its texts default to the print count's; the diploma numbering replaces
// them with setTexts().
class TFormNumInput : public QDialog
{
    Q_OBJECT
public:
    explicit TFormNumInput(QWidget *parent = nullptr, int maximum = 99999);

    void setTexts(const QString &caption, const QString &prompt, const QString &unit);
    int value() const;
    void setValue(int value);

private:
    QLabel *m_prompt = nullptr;
    QLabel *m_unit = nullptr;
    QSpinBox *m_numEdit = nullptr; // NumEdit
};

} // namespace pelmora
