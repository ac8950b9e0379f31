#include "widgets/Prompts.h"

#include "widgets/WidgetTexts.h"
#include <QMessageBox>
#include <QPushButton>

namespace pelmora {

namespace {

Prompts boxes()
{
    Prompts p;
    p.warn = [](QWidget *parent, const QString &text) { QMessageBox::warning(parent, widgetTexts::BoxTitle, text); };
    p.inform = [](QWidget *parent, const QString &text) { QMessageBox::information(parent, widgetTexts::BoxTitle, text); };
    p.confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, widgetTexts::BoxTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.button(QMessageBox::Yes)->setText(widgetTexts::Yes);
        box.button(QMessageBox::No)->setText(widgetTexts::No);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    return p;
}

} // namespace

Prompts &prompts()
{
    static Prompts current = boxes();
    return current;
}

} // namespace pelmora
