#include "cli/CliContext.h"
#include "cli/AdminPrompt.h"
#include "cli/CliTexts.h"
#include "common/Error.h"

#include <QFileInfo>

#include <cstdio>

namespace pelmora::cli {

CliContext::CliContext(const QString &home)
    : m_folder(ProgramFolder::locate(home)),
      m_settings(m_folder.path()),
      m_out(stdout),
      m_err(stderr)
{
}

KihonRecord CliContext::signInAdministrator()
{
    const std::optional<KihonRecord> stored = m_settings.readIfPresent();
    const bool firstStart = !stored;
    KihonRecord record = stored.value_or(KihonRecord::firstStart(m_folder.defaultDataPath()));
    // The local file opens (its key derivation) while the password is
    // checked; nothing is read from it before the password is right. A key
    // change cut short is settled after the password, with the file closed.
    if (stored && stored->isLocal() && stored->pendingDataKey.isEmpty()
        && QFileInfo::exists(stored->toConnectionSettings().dataFile())) {
        m_session.configure(stored->toConnectionSettings());
        m_session.openInBackground();
    }

    const bool accepted = askAdministratorPassword(
        [&](const QString &typed) { return record.acceptsAdminPassword(typed); }, m_err);
    if (!accepted)
        throw Error(QString::fromUtf8(cliTexts::AdministratorsOnly));

    if (firstStart) {
        m_settings.write(record);
        m_out << QString(cliTexts::SettingsCreated).arg(m_settings.filePath()) << '\n';
    }
    QString notice;
    const KihonRecord read = m_settings.KihondataRead(m_session, &notice);
    if (!notice.isEmpty())
        m_err << notice << Qt::endl;
    return read;
}

} // namespace pelmora::cli
