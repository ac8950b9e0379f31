#include "cli/CliContext.h"
#include "cli/AdminPrompt.h"
#include "cli/CliTexts.h"
#include "common/Error.h"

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
