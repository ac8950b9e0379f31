/*
 * Answers the start-up's ShellPrompts over the main window. The password check and the settings
 * dialog go to their dialogs' static openers, and every message passes through shown() before its
 * box appears. The settings are held by reference, and the session pointer may be null; both go
 * unchanged to the settings dialog.
 */
#include "app/windows/ShellDialogs.h"

#include "app/windows/TFkihonset.h"
#include "app/windows/TPasswordDlg.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/Prompts.h"

namespace pelmora {

namespace {

// Some messages carry the CR LF of their original form; a box shows one break.
QString shown(const QString &message)
{
    // The message is copied because replace works in place; "A\r\nB" becomes "A\nB".
    QString text = message;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

ShellDialogs::ShellDialogs(QWidget *owner, KihonSettings &settings, QString defaultDataPath, DataSession *session)
    : m_owner(owner), m_settings(settings), m_defaultDataPath(std::move(defaultDataPath)), m_session(session)
{
}

bool ShellDialogs::checkPassword(const QString &word, const std::function<bool(const QString &)> &accepts)
{
    return TPasswordDlg::CheckPassword(m_owner, word, accepts);
}

bool ShellDialogs::editSettings()
{
    return TFkihonset::KihonEdit(m_owner, m_settings, m_defaultDataPath, m_session);
}

bool ShellDialogs::confirm(const QString &question)
{
    return pelmora::confirm(m_owner, shown(question));
}

void ShellDialogs::inform(const QString &message)
{
    pelmora::inform(m_owner, shown(message));
}

void ShellDialogs::showError(const QString &message)
{
    showMessageBox(m_owner, QMessageBox::Critical, QStringLiteral("Pelmora"), shown(message));
}

} // namespace pelmora
