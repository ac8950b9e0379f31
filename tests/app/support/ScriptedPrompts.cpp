/*
 * Test doubles and helpers for the start-up tests. ScriptedPrompts answers each prompt from public
 * fields that a test sets, and it appends a prefixed line to log for every call; entries() later
 * filters that log by kind. settingsFor builds a settings row from a test database's connection.
 * confirmSettings turns writing that row into the settings-dialog callback, and addMasterData
 * seeds the minimum school data.
 */
#include "ScriptedPrompts.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"

namespace pelmora::test {

bool ScriptedPrompts::checkPassword(const QString &word, const std::function<bool(const QString &)> &accepts)
{
    log << QStringLiteral("password:") + word;
    // A cancelled word returns false before accepts runs, so the check function is never
    // consulted.
    if (cancel.contains(word))
        return false;
    // A word missing from typed passes an empty string to accepts.
    return accepts(typed.value(word));
}

bool ScriptedPrompts::editSettings()
{
    log << QStringLiteral("settings");
    // When no settingsDialog is set, editing the settings counts as cancelled.
    return settingsDialog && settingsDialog();
}

bool ScriptedPrompts::confirm(const QString &question)
{
    log << QStringLiteral("confirm:") + question;
    return confirmAnswer;
}

void ScriptedPrompts::inform(const QString &message)
{
    log << QStringLiteral("inform:") + message;
}

void ScriptedPrompts::showError(const QString &message)
{
    log << QStringLiteral("error:") + message;
}

QStringList ScriptedPrompts::entries(const QString &kind) const
{
    QStringList out;
    // Because the colon is part of the prefix, the bare "settings" entry has no prefix form and
    // entries("settings") returns nothing.
    const QString prefix = kind + QLatin1Char(':');
    for (const QString &entry : log)
        if (entry.startsWith(prefix))
            out << entry.mid(prefix.size());
    return out;
}

KihonRecord settingsFor(const ConnectionSettings &database, const QString &office)
{
    KihonRecord r;
    r.syozokuName = office;
    r.dbType = database.type;
    // Only a local engine takes the connection's data path; every other engine type gets this
    // fixed path.
    r.dataPath = database.type == EngineType::Local ? database.dataPath : QStringLiteral("/srv/pelmora/unused");
    // An empty key leaves the key that KihonRecord starts with.
    r.dataKey = database.dataKey.isEmpty() ? r.dataKey : database.dataKey;
    r.hostName = database.hostName;
    r.hostAddress = database.hostAddress;
    r.portNo = database.port;
    r.dataBaseName = database.databaseName;
    r.userName = database.userName;
    r.userPW = database.password;
    return r;
}

std::function<bool()> confirmSettings(KihonSettings &settings, const KihonRecord &record)
{
    // The row is captured by value and settings by reference, so the KihonSettings must outlive
    // the returned function. Each call writes the same row and reports the dialog as confirmed.
    return [&settings, row = record]() mutable {
        settings.write(row);
        return true;
    };
}

void addMasterData(DataSession &session, const QString &kind)
{
    // The class's TANNIN value "100" matches the code of the staff member added just before it.
    TestSchool(session)
        .facts(kind, QStringLiteral("千代田第一小学校"),
               {{QStringLiteral("SCHOOL_ID"), 1301},
                {QStringLiteral("ADDRESS"), QStringLiteral("東京都千代田区千代田1-1")},
                {QStringLiteral("TEL"), QStringLiteral("03-0000-0001")},
                {QStringLiteral("FAX"), QStringLiteral("03-0000-0002")},
                {QStringLiteral("PRINCIPAL"), QStringLiteral("山田 太郎")}})
        .staff(QStringLiteral("100"), QStringLiteral("佐藤 花子"))
        .classRoom(1, QStringLiteral("1"), {{QStringLiteral("TANNIN"), QStringLiteral("100")}});
}

} // namespace pelmora::test
