/*
 * Builds a column of three buttons. Two of them store in m_nextYear which one was pressed and then
 * accept the dialog. The third rejects it. A caller should read nextYear() only after exec()
 * returns accepted.
 */
#include "reports/windows/TDlg_Select_Toukou.h"

#include "reports/windows/TDlg_Select_ToukouTexts.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

TDlg_Select_Toukou::TDlg_Select_Toukou(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlg_Select_Toukou"));
    setWindowTitle(selectToukouTexts::Caption);
    auto *layout = new QVBoxLayout(this);
    const auto button = [this, layout](const char *text, const char *name) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(220, 32);
        layout->addWidget(b);
        return b;
    };
    // The value is stored before accept(), so nextYear() already holds it when exec() returns. A
    // rejected dialog leaves it at its default of false.
    const auto choose = [this](bool nextYear) {
        m_nextYear = nextYear;
        accept();
    };
    connect(button(selectToukouTexts::CurrentYearButton, "Btn_Current"), &QPushButton::clicked, this,
            [choose] { choose(false); });
    connect(button(selectToukouTexts::NextYearButton, "Btn_Next"), &QPushButton::clicked, this,
            [choose] { choose(true); });
    connect(button(selectToukouTexts::CancelButton, "Btn_Cancel"), &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace pelmora
