/*
 * Gives record dialogs a close that asks FormClose first, and a search box whose two requests run
 * one query callback with different triggers.
 */
#include "windows/RecordWindow.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/Prompts.h"

namespace pelmora {

RecordWindow::RecordWindow(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void RecordWindow::reject()
{
    // A refused post keeps the dialog open; Esc and the title bar's close both come through
    // reject.
    if (!FormClose())
        return;
    QDialog::reject();
}

KeywordSearchBox *RecordWindow::addSearchBox(QWidget *parent, std::function<void(Trigger)> query)
{
    m_searchBox = new KeywordSearchBox(parent);
    connect(m_searchBox, &KeywordSearchBox::searchRequested, this, [query] { query(Trigger::Search); });
    connect(m_searchBox, &KeywordSearchBox::clearRequested, this, [query] { query(Trigger::ClearFilter); });
    return m_searchBox;
}

void RecordWindow::showMessage(const QString &message)
{
    warn(this, message);
}

} // namespace pelmora
