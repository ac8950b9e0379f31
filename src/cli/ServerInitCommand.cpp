// pelmora-cli server-init: prepares the school's PostgreSQL server for the
// PCs (database, owner group role, login role, tables, grants) and prints
// what each PC enters in 基本設定.
#include "app/windows/TFkihonsetTexts.h"
#include "cli/AdminPrompt.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/ServerInitTexts.h"
#include "data/server/RolePassword.h"
#include "data/server/SchoolServerSetup.h"
#include "data/server/ServerNames.h"

#include <QDir>

namespace pelmora::cli {

namespace {

// Used when --port is not given.
constexpr int PostgresPort = 5432;
// What 基本設定's server password edit takes.
constexpr int PcPasswordLength = 64;

// Turns the UTF-8 text constants into QString.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Takes the option's value if given, else the fallback, and refuses any name isPlainName rejects
// for the length limit, naming the option, the value and the limit; the fallback is checked the
// same way.
QString nameOption(const CliArguments &given, const char *option, const QString &fallback, int limit)
{
    const QString name = given.has(QLatin1String(option)) ? given.value(QLatin1String(option)) : fallback;
    if (!serverNames::isPlainName(name, limit))
        throw UsageError(text(serverInitTexts::BadName).arg(QLatin1String(option), name, QString::number(limit)));
    return name;
}

// Accepts 1 to 64 characters, each printable ASCII from '!' (0x21) to '~' (0x7e); a space or any
// non-ASCII character fails. For example "abc def" fails on the space, while "abc!9" passes.
bool typeable(const QString &password)
{
    if (password.isEmpty() || password.size() > PcPasswordLength)
        return false;
    for (const QChar c : password) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Reads the login role's password twice without echo. An aborted read or a mismatch throws before
// the fit is checked, so a mismatch is reported first even when the password is also unfit.
QString askPcPassword(CliContext &context, const QString &role)
{
    const std::optional<QString> first =
        readSecretLine(context.err(), text(serverInitTexts::PcPasswordPrompt).arg(role));
    const std::optional<QString> again = readSecretLine(context.err(), text(serverInitTexts::PcPasswordAgain));
    if (!first || !again || *first != *again)
        throw Error(text(serverInitTexts::PcPasswordsDiffer));
    if (!typeable(*first))
        throw Error(text(serverInitTexts::PcPasswordUnfit).arg(PcPasswordLength));
    return *first;
}

bool isLocalHost(const QString &host)
{
    return host.isEmpty() || host.startsWith(u'/') || host == QLatin1String("localhost")
           || host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
}

QString action(TableStatus::Action action)
{
    switch (action) {
    case TableStatus::Action::Created:
        return text(cliTexts::TableCreated);
    case TableStatus::Action::Upgraded:
        return text(cliTexts::TableUpgraded);
    case TableStatus::Action::Checked:
        break;
    }
    return text(cliTexts::TableChecked);
}

// Word for whether setUpSchoolServer created the object or found it already there.
QString madeOrFound(bool created)
{
    return text(created ? serverInitTexts::Created : serverInitTexts::Existing);
}

// Prints the server and port, the database and both roles with created or existing, one line per
// table, and the upgrade backup only when one was written.
void printResult(QTextStream &out, const SchoolServerPlan &plan, const SchoolServerResult &result)
{
    out << text(serverInitTexts::Done).arg(plan.admin.serverHost(), QString::number(plan.admin.port)) << '\n'
        << text(serverInitTexts::DatabaseLine).arg(plan.database, madeOrFound(result.databaseCreated)) << '\n'
        << text(serverInitTexts::GroupRoleLine).arg(plan.groupRole, madeOrFound(result.groupRoleCreated)) << '\n'
        << text(serverInitTexts::LoginRoleLine).arg(plan.loginRole, madeOrFound(result.loginRoleCreated)) << '\n';
    for (const TableStatus &s : result.tables)
        out << text(serverInitTexts::TableLine).arg(s.table.leftJustified(16), QString::number(s.version), action(s.action))
            << '\n';
    if (!result.backupFile.isEmpty())
        out << text(serverInitTexts::UpgradeBackup).arg(QDir::toNativeSeparators(result.backupFile)) << '\n';
}

// The values go under the captions 基本設定 shows them with.
void printPcSettings(QTextStream &out, const SchoolServerPlan &plan, const SchoolServerResult &result,
                     const QString &pcHost, const QString &caFile)
{
    const auto line = [&out](const QString &field, const QString &value) {
        out << text(serverInitTexts::PcSettingLine).arg(field, value) << '\n';
    };
    out << '\n' << text(serverInitTexts::PcSettingsHead) << '\n';
    line(text(serverInitTexts::EngineField), text(kihonsetTexts::ServerEngine));
    line(QStringLiteral("UserName"), plan.loginRole);
    // The password is shown only when this run set it; when it was kept, a note is printed in its
    // place.
    line(QStringLiteral("UserPW"), result.passwordSet ? plan.loginPassword : text(serverInitTexts::PasswordKept));
    line(QStringLiteral("HostName"), pcHost);
    line(QStringLiteral("PortNo"), QString::number(plan.admin.port));
    line(QStringLiteral("DataBaseName"), plan.database);
    // A CA file switches the mode to verify-full and adds the root certificate line; without one
    // the mode is prefer.
    line(text(kihonsetTexts::SslMode), text(caFile.isEmpty() ? kihonsetTexts::SslPrefer : kihonsetTexts::SslVerifyFull));
    if (!caFile.isEmpty())
        line(text(kihonsetTexts::SslRootCert), caFile);
    if (result.passwordSet)
        out << text(serverInitTexts::PasswordNote) << '\n';
    // A host that only means this machine would point each PC at itself, so the note asks for the
    // server's name as the PCs see it.
    if (isLocalHost(pcHost))
        out << text(serverInitTexts::LocalHostNote) << '\n';
    if (caFile.isEmpty())
        out << text(serverInitTexts::NoCaNote) << '\n';
}

} // namespace

// Builds a SchoolServerPlan from the options, gets the administrator's and the login role's
// passwords, runs setUpSchoolServer and prints the result and the values for each PC. It does not
// sign in to Pelmora's own data.
int runServerInit(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions()
                                   .value(QStringLiteral("--host"))
                                   .number(QStringLiteral("--port"), 1, 65535)
                                   .value(QStringLiteral("--admin-user"))
                                   .value(QStringLiteral("--database"))
                                   .value(QStringLiteral("--group-role"))
                                   .value(QStringLiteral("--login-role"))
                                   .value(QStringLiteral("--pc-host"))
                                   .value(QStringLiteral("--ca-cert"))
                                   .flag(QStringLiteral("--ask-pc-password"))
                                   .flag(QStringLiteral("--keep-pc-password"))
                                   .parse(args);
    // Asking for and keeping the PC password exclude each other; the clash is refused before any
    // password is read.
    if (given.has(QStringLiteral("--ask-pc-password")) && given.has(QStringLiteral("--keep-pc-password")))
        throw UsageError(text(serverInitTexts::BothPasswordOptions));

    SchoolServerPlan plan;
    plan.admin.type = EngineType::Server;
    // Without --host the administrator connects to localhost.
    plan.admin.hostName = given.has(QStringLiteral("--host")) ? given.value(QStringLiteral("--host"))
                                                              : QStringLiteral("localhost");
    plan.admin.port = given.number(QStringLiteral("--port"), PostgresPort);
    plan.admin.userName = nameOption(given, "--admin-user", QStringLiteral("postgres"), serverNames::ServerLimit);
    // The plan's own defaults serve as fallbacks; the database and the login role are held to
    // TypedLimit, the administrator and group roles to ServerLimit.
    plan.database = nameOption(given, "--database", plan.database, serverNames::TypedLimit);
    plan.groupRole = nameOption(given, "--group-role", plan.groupRole, serverNames::ServerLimit);
    plan.loginRole = nameOption(given, "--login-role", plan.loginRole, serverNames::TypedLimit);
    plan.keepLoginPassword = given.has(QStringLiteral("--keep-pc-password"));
    // Backups written before table upgrades go into a "backup" folder under the program folder.
    plan.backupFolder = QDir(context.folder().path()).filePath(QStringLiteral("backup"));
    // --pc-host defaults to the administrator's host, so a run against localhost prints localhost
    // for the PCs and triggers the local-host note.
    const QString pcHost = given.has(QStringLiteral("--pc-host")) ? given.value(QStringLiteral("--pc-host"))
                                                                  : plan.admin.hostName;
    // Empty when --ca-cert is absent, which selects the prefer mode and the no-CA note.
    const QString caFile = given.value(QStringLiteral("--ca-cert"));

    // The administrator's password: from the environment (taken out of it,
    // so no tool started later sees it) or typed without echo.
    if (const std::optional<QString> fromEnvironment = takeSecretVariable(serverInitTexts::PasswordVariable))
        plan.admin.password = *fromEnvironment;
    else
        plan.admin.password = readSecretLine(context.err(), text(serverInitTexts::AdminPasswordPrompt)
                                                                .arg(plan.admin.userName))
                                  .value_or(QString());
    // The login password is typed, generated, or with --keep-pc-password left unset so the
    // existing one stays; an aborted administrator prompt above leaves an empty password.
    if (given.has(QStringLiteral("--ask-pc-password")))
        plan.loginPassword = askPcPassword(context, plan.loginRole);
    else if (!plan.keepLoginPassword)
        plan.loginPassword = rolePassword::generate();

    // Nothing touches the server before this call; every option check and prompt comes first.
    const SchoolServerResult result = setUpSchoolServer(plan);
    printResult(context.out(), plan, result);
    printPcSettings(context.out(), plan, result, pcHost, caFile);
    return ExitOk;
}

} // namespace pelmora::cli
