/*
 * Lays out a keyword edit with search and clear buttons in a group box, and turns clicks and the
 * Enter key into searchRequested or clearRequested. An event filter on the edit empties it on most
 * focus-ins and handles Return and Enter itself. The clear button starts disabled and follows
 * setFiltered.
 */
#include "widgets/KeywordSearchBox.h"

#include "widgets/InputMode.h"
#include "widgets/WidgetTexts.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

KeywordSearchBox::KeywordSearchBox(QWidget *parent)
    : QGroupBox(widgetTexts::SearchBox, parent), m_keyword(new QLineEdit(this)),
      m_search(new QPushButton(widgetTexts::Search, this)),
      m_clear(new QPushButton(widgetTexts::ClearFilter, this))
{
    applyInputMode(m_keyword, InputMode::Japanese);
    m_clear->setEnabled(false);
    // Without auto-default, neither button becomes a dialog's default button and fires on Enter.
    for (QPushButton *b : {m_search, m_clear})
        b->setAutoDefault(false);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(widgetTexts::Keyword, this), 0, 0);
    layout->addWidget(m_keyword, 0, 1, 1, 2);
    layout->addWidget(m_search, 1, 1);
    layout->addWidget(m_clear, 1, 2);
    connect(m_search, &QPushButton::clicked, this, &KeywordSearchBox::requestSearch);
    connect(m_clear, &QPushButton::clicked, this, &KeywordSearchBox::clearRequested);
    m_keyword->installEventFilter(this);
}

QString KeywordSearchBox::keyword() const
{
    return m_keyword->text();
}

void KeywordSearchBox::setFiltered(bool filtered)
{
    m_clear->setEnabled(filtered);
}

void KeywordSearchBox::requestSearch()
{
    // An empty keyword emits nothing, so neither Enter nor the search button searches on an empty
    // edit.
    if (!m_keyword->text().isEmpty())
        Q_EMIT searchRequested();
}

bool KeywordSearchBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyword) {
        if (event->type() == QEvent::FocusIn) {
            // Coming back to the window keeps what was typed.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_keyword->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                requestSearch();
                // Returning true consumes the key, so it never reaches the edit or a default
                // button.
                return true;
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace pelmora
