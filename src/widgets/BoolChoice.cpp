/*
 * Keeps a three-state yes/no value in two radio buttons of one exclusive QButtonGroup. value()
 * reads which button is checked, setValue() checks one or neither, and a user click emits chosen()
 * with the new value.
 */
#include "widgets/BoolChoice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace pelmora {

BoolChoice::BoolChoice(const QString &trueText, const QString &falseText, QWidget *parent)
    : QWidget(parent), m_true(new QRadioButton(trueText, this)), m_false(new QRadioButton(falseText, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_true);
    layout->addWidget(m_false);
    layout->addStretch();
    auto *group = new QButtonGroup(this);
    group->addButton(m_true);
    group->addButton(m_false);
    // buttonClicked comes from clicks, not from setChecked(), so setValue() never emits chosen().
    connect(group, &QButtonGroup::buttonClicked, this, [this] { Q_EMIT chosen(value()); });
}

QVariant BoolChoice::value() const
{
    if (m_true->isChecked())
        return true;
    if (m_false->isChecked())
        return false;
    // When neither button is checked, a null QVariant is returned for the empty field.
    return {};
}

void BoolChoice::setValue(const QVariant &value)
{
    // Unchecking both needs the group's exclusivity off for a moment.
    auto *group = m_true->group();
    group->setExclusive(false);
    m_true->setChecked(!value.isNull() && value.toBool());
    m_false->setChecked(!value.isNull() && !value.toBool());
    group->setExclusive(true);
}

} // namespace pelmora
