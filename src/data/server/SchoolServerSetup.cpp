/*
 * Prepares the school database through two sessions signed in as the administrator. One session is
 * on the maintenance database; the other is on the school database. All checks run first: names,
 * the administrator's rights, fitness of existing roles, and the absence of foreign tables. Then
 * roles and the database are created or adjusted. Last, under SET ROLE to the group role, grants
 * are issued, the schema routine runs, and table grants follow. Names reach SQL only through
 * quoted, which rejects anything isPlainName refuses.
 */
#include "data/server/SchoolServerSetup.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaCatalog.h"
#include "data/server/RolePassword.h"
#include "data/server/ServerNames.h"
#include "data/server/ServerSetupTexts.h"

#include <QSqlQuery>

namespace pelmora {

namespace {

using serverNames::quoted;

// The administrator's session connects here because the school database may not exist yet.
constexpr auto MaintenanceDatabase = "postgres";
// The error lists at most this many names and counts the rest.
constexpr int TablesNamed = 10;

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QVariantMap param(const char *name, const QString &value)
{
    return {{QString::fromLatin1(name), value}};
}

void checkNames(const SchoolServerPlan &plan)
{
    // The login role and the database are typed into every PC's settings.
    const QList<QPair<QString, int>> names{{plan.database, serverNames::TypedLimit},
                                           {plan.loginRole, serverNames::TypedLimit},
                                           {plan.groupRole, serverNames::ServerLimit}};
    for (const auto &[name, limit] : names) {
        if (!serverNames::isPlainName(name, limit))
            throw Error(text(serverSetupTexts::BadName).arg(name));
    }
    // These three comparisons make the administrator, the group role and the login role pairwise
    // distinct.
    if (plan.groupRole == plan.loginRole || plan.groupRole == plan.admin.userName
        || plan.loginRole == plan.admin.userName)
        throw Error(text(serverSetupTexts::SameNames));
    // An empty password passes only when an existing password is to be kept.
    if (plan.loginPassword.isEmpty() && !plan.keepLoginPassword)
        throw Error(text(serverSetupTexts::EmptyLoginPassword));
}

// True for a superuser; throws when the role can neither make databases nor roles.
bool requireAdminRights(DataSession &admin)
{
    QSqlQuery q = admin.exec(QStringLiteral(
        "SELECT rolsuper, rolcreatedb AND rolcreaterole FROM pg_roles WHERE rolname = current_user"));
    const bool found = nextRow(q);
    // The second column is true only with both CREATEDB and CREATEROLE, so a role with just one of
    // them and no superuser flag throws.
    if (!found || !(q.value(0).toBool() || q.value(1).toBool()))
        throw Error(text(serverSetupTexts::NotEnoughRights).arg(admin.settings().userName));
    return q.value(0).toBool();
}

struct RoleFacts
{
    bool exists = false;
    bool canLogin = false;
    bool privileged = false;   // any right beyond plain rows and sequences
};

RoleFacts roleFacts(DataSession &admin, const QString &role)
{
    QSqlQuery q = admin.exec(QStringLiteral("SELECT rolcanlogin, rolsuper OR rolcreatedb OR rolcreaterole "
                                            "OR rolreplication OR rolbypassrls FROM pg_roles WHERE rolname = :R"),
                             param(":R", role));
    RoleFacts facts;
    // With no role of that name, all three facts stay false.
    if (nextRow(q))
        facts = {true, q.value(0).toBool(), q.value(1).toBool()};
    return facts;
}

bool isMember(DataSession &admin, const QString &member, const QString &group)
{
    // The MEMBER check counts indirect membership through other roles as well.
    return admin.scalar(QStringLiteral("SELECT pg_has_role(CAST(:M AS NAME), CAST(:G AS TEXT), 'MEMBER')"),
                        {{QStringLiteral(":M"), member}, {QStringLiteral(":G"), group}})
        .toBool();
}

QStringList pelmoraTables()
{
    // Names are lowercased to match pg_class and pg_tables, which hold unquoted names in lower
    // case.
    QStringList names{QString::fromLatin1(SchemaCatalog::LayoutTable)};
    for (const TableDef &def : dataTables())
        names << def.name.toLower();
    return names;
}

// Every table, view or foreign table of the database that is not one of
// Pelmora's own in the public schema, whoever owns it.
QStringList foreignTables(DataSession &school)
{
    const QStringList ours = pelmoraTables();
    // The relkinds cover ordinary, partitioned and foreign tables and plain and materialized
    // views. The escaped underscore makes LIKE match a literal "pg_" prefix, which excludes the
    // system and toast schemas.
    QSqlQuery q = school.exec(QStringLiteral(
        "SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND n.nspname <> 'information_schema' "
        "AND n.nspname NOT LIKE 'pg\\_%' ORDER BY 1, 2"));
    QStringList out;
    while (nextRow(q)) {
        const QString schema = q.value(0).toString();
        const QString table = q.value(1).toString();
        // A Pelmora table name in any schema but public still counts as foreign.
        if (schema != QLatin1String("public") || !ours.contains(table))
            out << schema + QLatin1Char('.') + table;
    }
    return out;
}

void refuseForeignTables(DataSession &school, const QString &database)
{
    const QStringList others = foreignTables(school);
    if (others.isEmpty())
        return;
    QStringList named = others.mid(0, TablesNamed);
    // For example, 13 foreign objects give ten names and then MoreTables with 3.
    if (others.size() > TablesNamed)
        named << text(serverSetupTexts::MoreTables).arg(others.size() - TablesNamed);
    throw Error(text(serverSetupTexts::ForeignTables).arg(database, named.join(u'\n')), Error::Kind::Schema);
}

void setLoginRole(DataSession &admin, const SchoolServerPlan &plan, bool exists, SchoolServerResult &result)
{
    // The kept password leaves passwordSet false and issues no statement.
    if (exists && plan.keepLoginPassword)
        return;
    QSqlDatabase db = admin.database();
    const QString verifier = rolePassword::scramVerifier(db, plan.loginRole, plan.loginPassword);
    if (exists) {
        // ALTER changes only login and password; a privileged existing role was already refused in
        // setUpSchoolServer.
        admin.exec(QStringLiteral("ALTER ROLE %1 LOGIN PASSWORD '%2'").arg(quoted(plan.loginRole), verifier));
    } else {
        // Every special attribute is refused explicitly, so the new role is never privileged.
        admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION "
                                  "NOBYPASSRLS PASSWORD '%2'")
                       .arg(quoted(plan.loginRole), verifier));
        // loginRoleCreated is set only after CREATE ROLE has run.
        result.loginRoleCreated = true;
    }
    result.passwordSet = true;
}

// Tables a role made by hand once created: the group role takes them over,
// so the login role's grants and a later upgrade work on them.
void takeOverTables(DataSession &school, const QString &group)
{
    const QStringList ours = pelmoraTables();
    QSqlQuery q = school.exec(
        QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public' AND tableowner <> :G"),
        param(":G", group));
    // Only tables named by pelmoraTables are taken. Other tables in public keep their owner.
    QStringList taken;
    while (nextRow(q)) {
        if (ours.contains(q.value(0).toString()))
            taken << q.value(0).toString();
    }
    for (const QString &table : taken)
        school.exec(QStringLiteral("ALTER TABLE public.%1 OWNER TO %2").arg(quoted(table), quoted(group)));
}

// Run as the group role, which owns the database, its public schema and
// every table.
void grantToLoginRole(DataSession &school, const SchoolServerPlan &plan)
{
    const QString db = quoted(plan.database), group = quoted(plan.groupRole), login = quoted(plan.loginRole);
    const QStringList statements{
        QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(db),
        QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db, login),
        // The default since PostgreSQL 15, said here for servers set up before.
        QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"),
        QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(login),
        QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA public "
                       "GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO %2").arg(group, login),
        QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA public "
                       "GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO %2").arg(group, login),
    };
    for (const QString &sql : statements)
        school.exec(sql);
}

void grantOnTables(DataSession &school, const SchoolServerPlan &plan)
{
    const QString login = quoted(plan.loginRole);
    // These blanket grants reach tables that existed before the default privileges, such as ones
    // taken over.
    school.exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1").arg(login));
    school.exec(QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO %1").arg(login));
    // The layout versions are the administrator's: a PC only reads them.
    school.exec(QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON %1 FROM %2")
                    .arg(quoted(QString::fromLatin1(SchemaCatalog::LayoutTable)), login));
}

} // namespace

SchoolServerResult setUpSchoolServer(const SchoolServerPlan &plan)
{
    // Names are validated before any connection is made.
    checkNames(plan);
    ConnectionSettings adminSettings = plan.admin;
    adminSettings.type = EngineType::Server;
    adminSettings.databaseName = QString::fromLatin1(MaintenanceDatabase);
    // The school session copies the administrator's connection; only the database and the backup
    // folder differ.
    ConnectionSettings schoolSettings = adminSettings;
    schoolSettings.databaseName = plan.database;
    schoolSettings.backupFolder = plan.backupFolder;

    DataSession admin(QStringLiteral("pelmora-server-setup"));
    admin.configure(adminSettings);
    DataSession school(QStringLiteral("pelmora-server-school"));
    school.configure(schoolSettings);

    // Everything is checked before the first change.
    const bool superuser = requireAdminRights(admin);
    const RoleFacts group = roleFacts(admin, plan.groupRole);
    const RoleFacts login = roleFacts(admin, plan.loginRole);
    if (group.exists && (group.canLogin || group.privileged))
        throw Error(text(serverSetupTexts::GroupRoleUnfit).arg(plan.groupRole));
    if (login.exists && login.privileged)
        throw Error(text(serverSetupTexts::LoginRoleUnfit).arg(plan.loginRole));
    // A member of the group role would hold the owner's rights, including DROP, on every table.
    if (login.exists && group.exists && isMember(admin, plan.loginRole, plan.groupRole))
        throw Error(text(serverSetupTexts::LoginInGroup).arg(plan.loginRole, plan.groupRole));
    // A null owner means the database does not exist yet, so there is nothing to inspect.
    const QVariant owner = admin.scalar(
        QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = :D"), param(":D", plan.database));
    if (!owner.isNull()) {
        // An existing database is only inspected here; a foreign table throws before any change.
        refuseForeignTables(school, plan.database);
        school.close();
    }

    // Each step below is one a second run finds done, so a run cut short
    // is finished by running it again.
    SchoolServerResult result;
    if (!group.exists) {
        admin.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(quoted(plan.groupRole)));
        result.groupRoleCreated = true;
    }
    // A role may own objects and switch to a role only as its member.
    if (!superuser && !isMember(admin, plan.admin.userName, plan.groupRole))
        admin.exec(QStringLiteral("GRANT %1 TO CURRENT_USER").arg(quoted(plan.groupRole)));
    setLoginRole(admin, plan, login.exists, result);
    if (owner.isNull()) {
        // template0 is used because a requested encoding may differ from template1's.
        admin.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                       .arg(quoted(plan.database), quoted(plan.groupRole)));
        result.databaseCreated = true;
    } else if (owner.toString() != plan.groupRole) {
        admin.exec(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(quoted(plan.database), quoted(plan.groupRole)));
    }
    admin.close();

    takeOverTables(school, plan.groupRole);
    // Under this role, the tables the routine creates belong to the group role and receive the
    // default privileges set next.
    school.exec(QStringLiteral("SET ROLE %1").arg(quoted(plan.groupRole)));
    grantToLoginRole(school, plan);
    SchemaRoutine routine(school);
    result.tables = routine.run();
    result.backupFile = routine.backupFile();
    // The grants run after the routine, so tables it upgraded or created are covered too.
    grantOnTables(school, plan);
    // The session returns to the administrator before closing.
    school.exec(QStringLiteral("RESET ROLE"));
    school.close();
    return result;
}

} // namespace pelmora
