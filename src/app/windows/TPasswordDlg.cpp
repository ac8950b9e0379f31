/*
 * Builds the sign-in password dialog and its check. CheckPassword opens it through launchWindow,
 * gives it the label word and the check function, and reports whether it ended accepted. done()
 * refuses to close on OK until the check accepts the typed text, so a wrong entry keeps the dialog
 * open for another try. showEvent can also end the whole program at once, for start-up timing.
 */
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

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pelmora {

namespace {
constexpr int PasswordLength = 10;

// pelmora-bench measures the start up to this dialog: with
// PELMORA_BENCH_EXIT_AT_PASSWORD set, the dialog prints the monotonic clock
// (microseconds) when shown and the program ends there, before anything is
// typed or read.
void endStartMeasurement()
{
    if (!qEnvironmentVariableIsSet("PELMORA_BENCH_EXIT_AT_PASSWORD"))
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    // stdout is flushed by hand because std::_Exit ends the process without flushing stdio buffers
    // or running destructors and atexit handlers; without this the printed time could be lost.
    std::fflush(stdout);
    std::_Exit(0);
}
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
    // The height is fixed to what the layout asks for once every widget is in it, so only the
    // width, at least 300, can change.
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

void TPasswordDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    endStartMeasurement();
}

void TPasswordDlg::done(int result)
{
    // An OK with no check function set also counts as a wrong entry, so such a dialog can be left
    // only through キャンセル or the close box. Returning here skips QDialog::done, which is what keeps
    // the dialog open.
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
    // The check function is moved into the dialog; only a QDialog::Accepted result counts, so a
    // rejection or any other result gives false.
    const int result = launchWindow<TPasswordDlg>([owner] { return new TPasswordDlg(owner); },
                                                  [&](TPasswordDlg &dlg) {
                                                      dlg.setWord(word);
                                                      dlg.setExpected(std::move(accepts));
                                                  });
    return result == QDialog::Accepted;
}

} // namespace pelmora
