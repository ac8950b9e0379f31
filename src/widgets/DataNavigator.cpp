/*
 * Builds a row of tool buttons, one per Button, whose clicks drive a NavigationTarget. click()
 * confirms Delete, then act() calls the matching target method, and clicked() is emitted only when
 * act() succeeds. updateButtons() re-reads count, current, editing and inserting from the target
 * after each click and on stateChanged. Visibility is separate, set by the Buttons mask and the
 * delete-hidden flag.
 */
#include "widgets/DataNavigator.h"
#include "common/NavigationTarget.h"
#include "widgets/Prompts.h"
#include "widgets/WidgetTexts.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace pelmora {

namespace {

struct Face
{
    DataNavigator::Button button;
    const char *glyph;
    const char *hint;
};

// One entry per Button value, in the order the buttons are laid out.
constexpr Face Faces[] = {
    {DataNavigator::First, widgetTexts::FirstGlyph, widgetTexts::FirstHint},
    {DataNavigator::Prior, widgetTexts::PriorGlyph, widgetTexts::PriorHint},
    {DataNavigator::Next, widgetTexts::NextGlyph, widgetTexts::NextHint},
    {DataNavigator::Last, widgetTexts::LastGlyph, widgetTexts::LastHint},
    {DataNavigator::Insert, widgetTexts::InsertGlyph, widgetTexts::InsertHint},
    {DataNavigator::Delete, widgetTexts::DeleteGlyph, widgetTexts::DeleteHint},
    {DataNavigator::Edit, widgetTexts::EditGlyph, widgetTexts::EditHint},
    {DataNavigator::Post, widgetTexts::PostGlyph, widgetTexts::PostHint},
    {DataNavigator::Cancel, widgetTexts::CancelGlyph, widgetTexts::CancelHint},
    {DataNavigator::Refresh, widgetTexts::RefreshGlyph, widgetTexts::RefreshHint},
};

} // namespace

DataNavigator::DataNavigator(Buttons visible, QWidget *parent) : QWidget(parent), m_visible(visible)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Face &f : Faces) {
        auto *b = new QToolButton(this);
        b->setText(QString::fromUtf8(f.glyph));
        b->setToolTip(QString::fromUtf8(f.hint));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(30, 26);
        // Object names carry the flag value, so Insert becomes nav16.
        b->setObjectName(QStringLiteral("nav%1").arg(int(f.button)));
        const Button which = f.button;
        connect(b, &QToolButton::clicked, this, [this, which] { click(which); });
        layout->addWidget(b);
        m_buttons.insert(f.button, b);
    }
    layout->addStretch();
    // Every button is created first; the ones outside the mask are then hidden.
    setVisibleButtons(visible);
}

void DataNavigator::setTarget(NavigationTarget *target)
{
    // Drops every connection from the old target to this navigator, so its stateChanged no longer
    // updates these buttons.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (target)
        connect(target, &NavigationTarget::stateChanged, this, &DataNavigator::updateButtons);
    updateButtons();
}

void DataNavigator::setVisibleButtons(Buttons visible)
{
    m_visible = visible;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(visible.testFlag(it.key()) && !(it.key() == Delete && m_deleteHidden));
}

void DataNavigator::setDeleteHidden(bool hidden)
{
    m_deleteHidden = hidden;
    setVisibleButtons(m_visible);
}

void DataNavigator::updateButtons()
{
    // m_target is a QPointer, so a destroyed target reads as null here and every button is
    // disabled.
    const bool bound = m_target;
    const int count = bound ? m_target->count() : 0;
    const int current = bound ? m_target->current() : -1;
    const bool editing = bound && m_target->isEditing();
    const bool inserting = bound && m_target->isInserting();
    // An insert in progress counts as a record even with no current row (current -1).
    const bool hasRecord = current >= 0 || inserting;
    m_buttons[First]->setEnabled(bound && current > 0);
    m_buttons[Prior]->setEnabled(bound && current > 0);
    // With 5 records and current 4, Next and Last are disabled; current 3 enables them.
    m_buttons[Next]->setEnabled(bound && current >= 0 && current < count - 1);
    m_buttons[Last]->setEnabled(bound && current >= 0 && current < count - 1);
    m_buttons[Insert]->setEnabled(bound);
    m_buttons[Delete]->setEnabled(bound && hasRecord);
    m_buttons[Edit]->setEnabled(bound && hasRecord && !editing);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(bound && !editing);
}

void DataNavigator::click(Button which)
{
    if (!m_target)
        return;
    if (which == Delete && !confirm(window(), QString(widgetTexts::NavigatorDeleteQuestion)))
        return;
    // A refused action emits nothing, but the buttons are refreshed either way.
    if (act(which))
        Q_EMIT clicked(which);
    updateButtons();
}

bool DataNavigator::act(Button which)
{
    NavigationTarget &t = *m_target;
    switch (which) {
    case First: return t.moveTo(0);
    case Prior: return t.moveTo(t.current() - 1);
    case Next: return t.moveTo(t.current() + 1);
    case Last: return t.moveTo(t.count() - 1);
    case Insert: return t.insert();
    case Delete: return t.remove();
    case Edit: return t.edit();
    case Post: return t.post();
    // cancel() reports no result, so Cancel always counts as done.
    case Cancel: t.cancel(); return true;
    case Refresh: return t.refresh();
    }
    return false;
}

} // namespace pelmora
