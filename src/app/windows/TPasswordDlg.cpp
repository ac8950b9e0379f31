#include "app/windows/TPasswordDlg.h"

#include "app/windows/TPasswordDlgTexts.h"
#include "windows/LaunchWindow.h"
#include "app/windows/PasswordEdit.h"
#include "widgets/Prompts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
constexpr int PasswordLength = 10;
} // namespace

TPasswordDlg::TPasswordDlg(QWidget *parent)
    : QDialog(parent), m_label(new QLabel(this)), m_edit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(passwordDlgTexts::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_edit->setObjectName(QStringLiteral("Password"));
    makePasswordEdit(m_edit, PasswordLength);
    m_label->setBuddy(m_edit);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(passwordDlgTexts::Ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(passwordDlgTexts::Cancel, QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    setMinimumWidth(300);
    setFixedHeight(sizeHint().height());
}

void TPasswordDlg::setWord(const QString &word)
{
    m_label->setText(word + passwordDlgTexts::LabelSuffix);
}

void TPasswordDlg::setExpected(std::function<bool(const QString &)> accepts)
{
    m_accepts = std::move(accepts);
}

void TPasswordDlg::done(int result)
{
    if (result == QDialog::Accepted && !(m_accepts && m_accepts(m_edit->text()))) {
        warn(this, passwordDlgTexts::WrongPassword);
        m_edit->selectAll();
        m_edit->setFocus();
        return;
    }
    // The typed text leaves memory with the dialog, not later.
    m_edit->clear();
    QDialog::done(result);
}

bool TPasswordDlg::CheckPassword(QWidget *owner, const QString &word, std::function<bool(const QString &)> accepts)
{
    const int result = launchWindow<TPasswordDlg>([owner] { return new TPasswordDlg(owner); },
                                                  [&](TPasswordDlg &dlg) {
                                                      dlg.setWord(word);
                                                      dlg.setExpected(std::move(accepts));
                                                  });
    return result == QDialog::Accepted;
}

} // namespace pelmora
