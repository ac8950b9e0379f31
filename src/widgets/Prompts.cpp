#include "widgets/Prompts.h"

#include <QMessageBox>
#include <QPushButton>

namespace pelmora {

namespace {

const QString Title = QStringLiteral("Pelmora");

Prompts boxes()
{
    Prompts p;
    p.warn = [](QWidget *parent, const QString &text) { QMessageBox::warning(parent, Title, text); };
    p.inform = [](QWidget *parent, const QString &text) { QMessageBox::information(parent, Title, text); };
    p.confirm = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Question, Title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
        box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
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
