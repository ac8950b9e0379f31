#pragma once

#include "data/datasets/LookupTable.h"

#include <QComboBox>

namespace pelmora {

// A drop-down that shows names and holds a key: a teacher's name for a
// STAFF_ID, a place name for a postal code. Del (or Backspace) empties it.
// A key that is not among the choices is kept, shown as empty, until the
// user picks another.
class LookupCombo : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChosen USER true)
public:
    explicit LookupCombo(QWidget *parent = nullptr);

    void setChoices(const QList<LookupChoice> &choices);
    QVariant key() const { return m_key; }
    void setKey(const QVariant &key);

Q_SIGNALS:
    // The user picked a row or emptied the field (a null key).
    void keyChosen(const QVariant &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showKey();

    QVariant m_key;
};

} // namespace pelmora
