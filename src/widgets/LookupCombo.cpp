/*
 * Holds a key apart from the combo's current row. Picking a row or pressing Delete sets the key
 * and emits keyChosen. setKey and setChoices only select the matching row, with signals blocked.
 */
#include "widgets/LookupCombo.h"

#include <QKeyEvent>

namespace pelmora {

namespace {
// Integer keys come back as int or qlonglong depending on the engine.
bool sameKey(const QVariant &a, const QVariant &b)
{
    // Comparing as text makes 5 as int and 5 as qlonglong match; a null key never matches any row.
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}
} // namespace

LookupCombo::LookupCombo(QWidget *parent) : QComboBox(parent)
{
    setMaxVisibleItems(25);
    setInsertPolicy(QComboBox::NoInsert);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_key = itemData(index);
        Q_EMIT keyChosen(m_key);
    });
}

void LookupCombo::setChoices(const QList<LookupChoice> &choices)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const LookupChoice &c : choices)
        addItem(c.caption, c.key);
    showKey();
}

void LookupCombo::setKey(const QVariant &key)
{
    m_key = key;
    showKey();
}

void LookupCombo::showKey()
{
    const QSignalBlocker quiet(this);
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (sameKey(itemData(i), m_key))
            found = i;
    // found stays -1 when no row matches, which clears the selection while m_key keeps its value.
    setCurrentIndex(found);
}

void LookupCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        setKey(QVariant());
        Q_EMIT keyChosen(m_key);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace pelmora
