/*
 * Runs the desktop start-up as one ordered sequence over the settings store, the data session and
 * the prompts. run creates the settings table on a first start and demands the administrator
 * setup. runFromSettings then reads the settings, checks the local folder, opens the data in the
 * background, asks the user password and, once signed in, runs the schema routine, the
 * server-table check, the school read and the master-data check. Each result goes out through the
 * optional Events callbacks as it is known, and m_record and m_school keep the last values read.
 */
#include "app/startup/StartupSequence.h"

#include "data/school/MasterData.h"
#include "app/settings/DataPathCheck.h"
#include "app/settings/KihonSettings.h"
#include "app/startup/ShellPrompts.h"
#include "app/startup/StartupTexts.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/SafetyTexts.h"
#include "data/schema/SchemaRoutine.h"

#include <QDir>

namespace pelmora {

namespace {

// The server's tables are prepared by the administrator, not by each
// start; a database without them is told plainly instead of as an engine
// error about a missing table.
void requireServerTables(const KihonRecord &settings, DataSession &session)
{
    // A local engine makes its own tables in checkLocalSchema, so only a server database is looked
    // at here.
    if (settings.isLocal())
        return;
    // Only school_mst is looked for, and case-insensitively, so a server that lists it as
    // SCHOOL_MST passes.
    if (!session.database().tables().contains(QStringLiteral("school_mst"), Qt::CaseInsensitive))
        throw Error(QString(startupTexts::ServerTablesMissing).arg(settings.dataBaseName), Error::Kind::Schema);
}

} // namespace

bool checkLocalFolder(const KihonRecord &settings, ShellPrompts &prompts)
{
    // A server engine has no data folder of its own, so it counts as ready.
    if (!settings.isLocal())
        return true;
    const DataPathCheckResult folder =
        DatapathCheck(settings.dataPath, [&](const QString &question) { return prompts.confirm(question); });
    // The check asks its questions through prompts.confirm; a declined or failed folder is told
    // with the check's own message and gives false.
    if (!folder)
        prompts.inform(folder.message);
    return bool(folder);
}

void checkLocalSchema(const KihonRecord &settings, DataSession &session, ShellPrompts &prompts)
{
    if (!settings.isLocal())
        return;
    SchemaRoutine schema(session);
    schema.run();
    // A non-empty backup path means the routine wrote a backup while it ran, and the user is told
    // where it is.
    if (!schema.backupFile().isEmpty())
        prompts.inform(QString::fromUtf8(safetyTexts::UpgradeBackupWritten)
                           .arg(QDir::toNativeSeparators(schema.backupFile())));
}

bool checkLocalData(const KihonRecord &settings, DataSession &session, ShellPrompts &prompts)
{
    // A declined folder stops before the schema routine, so no tables are made for a folder that
    // does not exist.
    if (!checkLocalFolder(settings, prompts))
        return false;
    checkLocalSchema(settings, session, prompts);
    return true;
}

StartupSequence::StartupSequence(KihonSettings &settings, DataSession &session, ShellPrompts &prompts,
                                 Events events)
    : m_settings(settings), m_session(session), m_prompts(prompts), m_events(std::move(events))
{
}

bool StartupSequence::demandAdministratorSetup(const KihonRecord &current)
{
    // && short-circuits, so the settings dialog opens only after the administrator password was
    // accepted; a cancel at either step counts as refused.
    const bool done =
        m_prompts.checkPassword(startupTexts::AdministratorWord,
                                [&current](const QString &typed) { return current.acceptsAdminPassword(typed); })
        && m_prompts.editSettings();
    if (!done)
        m_prompts.inform(startupTexts::SetupRefused);
    return done;
}

void StartupSequence::readSettings()
{
    QString notice;
    // The notice is filled only when the read has something to tell; it is shown before
    // settingsRead fires.
    m_record = m_settings.KihondataRead(m_session, &notice);
    if (!notice.isEmpty())
        m_prompts.inform(notice);
    if (m_events.settingsRead)
        m_events.settingsRead(m_record);
}

StartupSequence::Outcome StartupSequence::run()
{
    if (m_settings.isFirstStart()) {
        m_settings.CreateKihonTable();
        // No row yet: the preset passwords apply.
        if (!demandAdministratorSetup(KihonRecord()))
            return Outcome::End;
    }
    return runFromSettings();
}

StartupSequence::Outcome StartupSequence::runFromSettings()
{
    readSettings();
    // After the setup the settings are read again, so m_record and the settingsRead event carry
    // what the administrator just confirmed.
    if (m_record.dataPath.isEmpty()) {
        if (!demandAdministratorSetup(m_record))
            return Outcome::End;
        readSettings();
    }

    const bool folderReady = checkLocalFolder(m_record, m_prompts);
    // The key derivation of the local file is most of the time to this
    // point: the file opens while the password dialog waits for the user.
    // Nothing is read from it before the password is right.
    if (folderReady)
        m_session.openInBackground();

    // The lambda holds a reference to m_record, so the typed text is checked against the settings
    // read just above.
    const KihonRecord &signIn = m_record;
    if (!m_prompts.checkPassword(startupTexts::UserWord,
                                 [&signIn](const QString &typed) { return signIn.acceptsPassword(typed); }))
        return Outcome::End;
    if (m_events.signedIn)
        m_events.signedIn();

    // The schema routine waits for the password so that nothing is read from the file before
    // sign-in; a declined folder skips it.
    if (folderReady)
        checkLocalSchema(m_record, m_session, m_prompts);

    requireServerTables(m_record, m_session);
    m_school.GetSchoolInfo(m_session);
    if (m_events.schoolRead)
        m_events.schoolRead(m_school);

    // Master data that is not ready still ends in Ready: the program opens, with a message to the
    // user.
    const bool ready = masterDataReady(m_session);
    if (m_events.readyChecked)
        m_events.readyChecked(ready);
    if (!ready)
        m_prompts.inform(startupTexts::MasterDataMissing);
    return Outcome::Ready;
}

} // namespace pelmora
