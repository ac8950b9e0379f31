/*
 * Builds the default handlers, which open boxes titled widgetTexts::BoxTitle, and keeps them in
 * one static Prompts that callers may replace.
 */
#include "widgets/Prompts.h"

#include "widgets/PlainMessageBox.h"
#include "widgets/WidgetTexts.h"

#include <QPushButton>

namespace pelmora {

namespace {

Prompts boxes()
{
    Prompts p;
    p.warn = [](QWidget *parent, const QString &text) {
        showMessageBox(parent, QMessageBox::Warning, widgetTexts::BoxTitle, text);
    };
    p.inform = [](QWidget *parent, const QString &text) {
        showMessageBox(parent, QMessageBox::Information, widgetTexts::BoxTitle, text);
    };
    p.confirm = [](QWidget *parent, const QString &text) {
        PlainMessageBox box(QMessageBox::Question, widgetTexts::BoxTitle, text, QMessageBox::Yes | QMessageBox::No,
                            parent);
        box.button(QMessageBox::Yes)->setText(widgetTexts::Yes);
        box.button(QMessageBox::No)->setText(widgetTexts::No);
        // No is the default button, so Enter alone does not confirm.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    return p;
}

} // namespace

Prompts &prompts()
{
    // Built on the first call; the returned reference lets a caller swap the handlers for every
    // later call.
    static Prompts current = boxes();
    return current;
}

} // namespace pelmora
