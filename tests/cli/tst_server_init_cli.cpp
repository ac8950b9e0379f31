// pelmora-cli server-init against the test cluster, run by an administrator
// role without superuser rights: a second copy of the program signs in with
// the printed settings, imports and backs up, and the server refuses it
// what the PCs must not do.
#include "CliRun.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/ConnectionSettings.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// The names one school of this run uses; roles are global to the cluster,
// so every run takes its own.
struct SchoolNames
{
    // Name of the school's database. With the two role names it goes to server-init as --database,
    // --group-role and --login-role.
    QString database;
    // Role that ends up owning the tables and the database.
    // printsWhatEachPcEntersAndTheGroupOwnsTheTables expects it to be unable to sign in.
    QString group;
    // Role whose name and password server-init prints for the PCs. The tests connect as it and
    // expect every schema change they try to be refused.
    QString login;
};

// Builds all three names from one suffix: the tag, then a random value below 0xFFFFFF in
// lower-case hex with no leading zeros. Tag "a" with value 0x3a2b1c gives pelmora_ta3a2b1c,
// pelmora_owner_a3a2b1c and pelmora_pc_a3a2b1c. Since the suffix starts with the tag, names from
// initTestCase ("a") never equal those from anExistingDatabase ("e").
SchoolNames namesFor(const QString &tag)
{
    const QString suffix = tag + QString::number(QRandomGenerator::global()->generate() % 0xFFFFFF, 16);
    return {QStringLiteral("pelmora_t") + suffix, QStringLiteral("pelmora_owner_") + suffix,
            QStringLiteral("pelmora_pc_") + suffix};
}

// Reads one field from server-init's printed settings, a line of two spaces, the field name, a
// colon and a space, with the rest of the line as the value. The name is escaped so it matches
// literally, and MultilineOption makes the anchors work per line. The first matching line wins,
// and a field that is not printed gives an empty string.
QString printed(const QString &out, const QString &field)
{
    const QRegularExpression line(QStringLiteral("^  ") + QRegularExpression::escape(field) + QStringLiteral(": (.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(out).captured(1);
}

} // namespace

class TestServerInitCli : public QObject
{
    Q_OBJECT

    ConnectionSettings m_admin;
    // Holds the administrator's home ("admin"), the PC's home ("pc") and data folder ("pc-data"),
    // and the sample CSV. Everything under it goes when the test object is destroyed.
    QTemporaryDir m_dir;
    SchoolNames m_school;
    CliRun m_first;   // the run that made m_school
    // Every set of names handed to server-init or created by hand, in order. After
    // aSecondRunKeepsThePassword m_school is in it twice, which the IF EXISTS drops in
    // cleanupTestCase tolerate.
    QList<SchoolNames> m_made;

    // Runs server-init as the administrator for the given names, with any extra options appended
    // after the standard ones. The names are recorded before the run, so a failed or partial run
    // is still cleaned up.
    CliRun serverInit(const SchoolNames &names, const QStringList &more = {})
    {
        m_made << names;
        // The administrator's password reaches the run only through PGPASSWORD, never through the
        // arguments, and only for the length of the run.
        qputenv("PGPASSWORD", m_admin.password.toUtf8());
        const CliRun r = runCli(QStringList{QStringLiteral("--home"), m_dir.filePath(QStringLiteral("admin")),
                                            QStringLiteral("server-init"), QStringLiteral("--host"), m_admin.hostName,
                                            QStringLiteral("--port"), QString::number(m_admin.port),
                                            QStringLiteral("--admin-user"), m_admin.userName,
                                            QStringLiteral("--database"), names.database,
                                            QStringLiteral("--group-role"), names.group,
                                            QStringLiteral("--login-role"), names.login}
                                    + more);
        // Cleared straight after, so no later run or connection in this process sees the
        // administrator's password.
        qunsetenv("PGPASSWORD");
        return r;
    }

    // A direct connection, as the administrator or as the PCs' role.
    QSqlDatabase openAs(const QString &name, const QString &database, const QString &user, const QString &password)
    {
        // Registers a named QPSQL connection on the administrator's host and port. Adding a name
        // that is already registered replaces that connection. A failed open only logs a warning
        // and returns the closed handle, so callers that need the connection check isOpen
        // themselves.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(m_admin.hostName);
        db.setPort(m_admin.port);
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        if (!db.open())
            qWarning() << db.lastError().text();
        return db;
    }

    // Runs one query as the administrator in the given database and returns the first column of
    // each row as text. A failed query only logs, so the list comes back empty and the caller's
    // comparison is what fails.
    QStringList column(const QString &database, const QString &sql)
    {
        QStringList out;
        {
            // The handle and query live in this inner scope so both are destroyed before
            // removeDatabase, since Qt warns when a connection is removed while still in use.
            QSqlDatabase db = openAs(QStringLiteral("column"), database, m_admin.userName, m_admin.password);
            QSqlQuery q(db);
            if (!q.exec(sql))
                qWarning() << q.lastError().text();
            while (q.next())
                out << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("column"));
        return out;
    }

    // Runs one statement as the administrator and records a failure if the server rejects it.
    // QVERIFY2 returns from this helper only, so the caller goes on to its next step after a
    // failure.
    void adminExec(const QString &database, const QString &sql)
    {
        {
            QSqlDatabase db = openAs(QStringLiteral("admin"), database, m_admin.userName, m_admin.password);
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    }

    // A PC's program folder with what server-init printed for 基本設定.
    QString pcHome(const QString &out)
    {
        // Writes the settings a PC would hold after server-init into a fresh "pc" folder whose
        // data folder is "pc-data". It uses the server engine plus the host, port, database, user
        // and password, each read from the printed output. PortNo goes through toInt, so a missing
        // port becomes 0.
        const QString home = m_dir.filePath(QStringLiteral("pc"));
        QDir().mkpath(home);
        KihonRecord r = KihonRecord::firstStart(m_dir.filePath(QStringLiteral("pc-data")));
        r.syozokuName = QStringLiteral("テスト小学校");
        r.dbType = EngineType::Server;
        r.hostName = printed(out, QStringLiteral("HostName"));
        r.portNo = printed(out, QStringLiteral("PortNo")).toInt();
        r.dataBaseName = printed(out, QStringLiteral("DataBaseName"));
        r.userName = printed(out, QStringLiteral("UserName"));
        r.userPW = printed(out, QStringLiteral("UserPW"));
        KihonSettings(home).write(r);
        return home;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If this QVERIFY2 fails in initTestCase, Qt Test runs none of the test functions. The
        // school made below is shared by the tests that follow, which run in declaration order and
        // rely on its tables and on m_first's output.
        const QString admin = qEnvironmentVariable("PELMORA_TEST_PG_ADMIN");
        QVERIFY2(!admin.isEmpty(), "PELMORA_TEST_PG_ADMIN is not set: run through scripts/pg-test-server.sh");
        m_admin = ConnectionSettings::fromConnectionString(admin);
        QVERIFY(m_dir.isValid());
        m_school = namesFor(QStringLiteral("a"));
        // Kept so later tests can read the printed settings, above all the PC password, which a
        // run with --keep-pc-password does not print again.
        m_first = serverInit(m_school);
        QVERIFY2(m_first.exitCode == 0, qPrintable(m_first.err + m_first.out));
    }

    void cleanupTestCase()
    {
        // The administrator is a member of each group role, so it may drop
        // what the group owns.
        for (const SchoolNames &s : std::as_const(m_made)) {
            // The database goes first, since a role that still owns a database cannot be dropped,
            // and FORCE ends any session still open on it. Then the login role and the group role
            // go.
            adminExec(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(s.database));
            adminExec(QStringLiteral("postgres"), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(s.login));
            adminExec(QStringLiteral("postgres"), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(s.group));
        }
    }

    void printsWhatEachPcEntersAndTheGroupOwnsTheTables()
    {
        // The printed user, database and port must be exactly what was asked for. HostName is not
        // compared.
        QCOMPARE(printed(m_first.out, QStringLiteral("UserName")), m_school.login);
        QCOMPARE(printed(m_first.out, QStringLiteral("DataBaseName")), m_school.database);
        QCOMPARE(printed(m_first.out, QStringLiteral("PortNo")), QString::number(m_admin.port));
        const QString password = printed(m_first.out, QStringLiteral("UserPW"));
        // The generated password is exactly 20 characters of letters and the digits 2 to 9, and it
        // must not appear on the error stream.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z2-9]{20}$")).match(password).hasMatch(), qPrintable(password));
        QVERIFY(!m_first.err.contains(password));

        // Every table in public is owned by the group role, not by the administrator who ran
        // server-init, and there are exactly 13 of them.
        const QStringList owners = column(
            m_school.database, QStringLiteral("SELECT DISTINCT tableowner FROM pg_tables WHERE schemaname = 'public'"));
        QCOMPARE(owners, QStringList{m_school.group});
        QCOMPARE(column(m_school.database, QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public'")),
                 QStringList{QStringLiteral("13")});
        // The owning group role itself cannot sign in. The boolean column comes back through the
        // driver and toString as "false".
        QCOMPARE(column(QStringLiteral("postgres"),
                        QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname = '%1'").arg(m_school.group)),
                 QStringList{QStringLiteral("false")});
    }

    // The program's own work as the PCs' role: the import writes rows and
    // sequences and backs up first with pg_dump; a backup by hand too.
    void aPcWithThePrintedSettingsImportsAndBacksUp()
    {
        // sample-mjk writes a CSV of 40 pupils for the PC's import to load. Finding 40 rows in
        // student_mst afterwards shows the rows went in under the PC role.
        const QString home = pcHome(m_first.out);
        const QString file = m_dir.filePath(QStringLiteral("sample.csv"));
        const CliRun sample = runCli({QStringLiteral("sample-mjk"), QStringLiteral("--pupils"), QStringLiteral("40"),
                                      QStringLiteral("--out"), file});
        QVERIFY2(sample.exitCode == 0, qPrintable(sample.err));
        const CliRun import = runCli({QStringLiteral("--home"), home, QStringLiteral("import"), file});
        QVERIFY2(import.exitCode == 0, qPrintable(import.err + import.out));
        const CliRun backup = runCli({QStringLiteral("--home"), home, QStringLiteral("backup")});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err + backup.out));
        QCOMPARE(column(m_school.database, QStringLiteral("SELECT COUNT(*) FROM student_mst")),
                 QStringList{QStringLiteral("40")});

        // A restore replaces the tables, which only their owner may: the
        // server refuses it as a whole and the register stays as it was.
        const QString dump = backup.out.section(QStringLiteral(": "), 1).trimmed();
        // The backup reports the dump's path after its first ": ". section(": ", 1) keeps
        // everything after that separator, so a path that itself held ": " would still come
        // through whole.
        QVERIFY2(QFile::exists(dump), qPrintable(backup.out));
        const CliRun restore = runCli({QStringLiteral("--home"), home, QStringLiteral("restore"), dump,
                                       QStringLiteral("--yes")});
        // Exit code 1 marks the refused restore. The unchanged count of 40 shows that no table was
        // replaced in part.
        QCOMPARE(restore.exitCode, 1);
        QCOMPARE(column(m_school.database, QStringLiteral("SELECT COUNT(*) FROM student_mst")),
                 QStringList{QStringLiteral("40")});
    }

    // Each statement needs a right the PC role is expected to lack: dropping, altering or emptying
    // a table, creating tables (even temporary ones), roles or databases, and deleting from
    // pelmora_layout.
    void thePcsRoleIsRefusedMore_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("drop table") << QStringLiteral("DROP TABLE student_mst");
        QTest::newRow("alter table") << QStringLiteral("ALTER TABLE student_mst ADD COLUMN extra INTEGER");
        QTest::newRow("truncate") << QStringLiteral("TRUNCATE student_mst");
        QTest::newRow("create table") << QStringLiteral("CREATE TABLE extra (a INTEGER)");
        QTest::newRow("temporary table") << QStringLiteral("CREATE TEMPORARY TABLE extra (a INTEGER)");
        QTest::newRow("create role") << QStringLiteral("CREATE ROLE pelmora_intruder");
        QTest::newRow("create database") << QStringLiteral("CREATE DATABASE pelmora_intruder");
        QTest::newRow("layout versions") << QStringLiteral("DELETE FROM pelmora_layout");
    }

    // Each data row opens its own "pc" connection with the printed password. The SELECT on
    // school_mst runs first to show the role is signed in and may read, so the failure that
    // follows comes from the statement itself.
    void thePcsRoleIsRefusedMore()
    {
        QFETCH(QString, sql);
        {
            QSqlDatabase db = openAs(QStringLiteral("pc"), m_school.database, m_school.login,
                                      printed(m_first.out, QStringLiteral("UserPW")));
            QVERIFY(db.isOpen());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM school_mst")));
            QVERIFY(!q.exec(sql));
            // Refused for want of the right, not for any other fault.
            QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("42501"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pc"));
    }

    // A second run finds everything in place and leaves the password alone.
    void aSecondRunKeepsThePassword()
    {
        // The same names again, now with --keep-pc-password. serverInit appends m_school to m_made
        // a second time.
        const CliRun again = serverInit(m_school, {QStringLiteral("--keep-pc-password")});
        QVERIFY2(again.exitCode == 0, qPrintable(again.err + again.out));
        // The output must not contain 作成, and it must not show the first run's password.
        QVERIFY(!again.out.contains(QStringLiteral("作成")));
        QVERIFY(!again.out.contains(printed(m_first.out, QStringLiteral("UserPW"))));
        {
            // The first password still opens a connection, so the login role's password was left
            // as it was.
            QSqlDatabase db = openAs(QStringLiteral("pc"), m_school.database, m_school.login,
                                      printed(m_first.out, QStringLiteral("UserPW")));
            QVERIFY(db.isOpen());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pc"));
    }

    // taken tells whether server-init should accept the database already there (exit 0) or refuse
    // it (exit 1). An empty database is accepted, while one holding any table of its own, even one
    // in another schema, is refused.
    void anExistingDatabase_data()
    {
        QTest::addColumn<QStringList>("content");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty") << QStringList{} << true;
        QTest::newRow("another program's table") << QStringList{QStringLiteral("CREATE TABLE lessons (a INTEGER)")}
                                                 << false;
        // A table named as one of Pelmora's, but not where Pelmora keeps them.
        QTest::newRow("another schema") << QStringList{QStringLiteral("CREATE SCHEMA office"),
                                                       QStringLiteral("CREATE TABLE office.school_mst (a INTEGER)")}
                                        << false;
    }

    // Creates the database by hand before server-init and fills it with the row's statements.
    // before counts every table in pg_tables, system catalogs included, so a table added by a
    // refused run would change it.
    void anExistingDatabase()
    {
        QFETCH(QStringList, content);
        QFETCH(bool, taken);
        const SchoolNames names = namesFor(QStringLiteral("e"));
        m_made << names;
        adminExec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(names.database));
        for (const QString &sql : content)
            adminExec(names.database, sql);
        const QStringList before = column(names.database, QStringLiteral("SELECT COUNT(*) FROM pg_tables"));

        const CliRun run = serverInit(names);
        // Names are fresh for each data row, so the roles can exist afterwards only if this run
        // made them.
        QCOMPARE(run.exitCode, taken ? 0 : 1);
        const QStringList roles = column(QStringLiteral("postgres"),
                                         QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname IN ('%1', '%2')")
                                             .arg(names.group, names.login));
        // When accepted, both roles exist and the database's owner is now the group role rather
        // than the administrator who created it.
        if (taken) {
            QCOMPARE(roles.size(), 2);
            QCOMPARE(column(names.database, QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database "
                                                           "WHERE datname = current_database()")),
                     QStringList{names.group});
        } else {
            // Refused before anything changed.
            QVERIFY2(run.err.contains(QStringLiteral("Pelmora 以外のテーブル")), qPrintable(run.err));
            QVERIFY(roles.isEmpty());
            QCOMPARE(column(names.database, QStringLiteral("SELECT COUNT(*) FROM pg_tables")), before);
        }
    }

    // Names reach statements that take no parameters: anything but a plain
    // name is refused before a connection is made.
    void namesThatAreRefused_data()
    {
        // Exit code 2 marks a name turned down for its form: upper case, a semicolon and space, a
        // quote, a leading digit, or the 23-character database name. The last row passes that
        // check but is still refused with 1, and still before any connection.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("upper case") << QStringLiteral("--database") << QStringLiteral("Pelmora") << 2;
        QTest::newRow("statement") << QStringLiteral("--login-role") << QStringLiteral("pc; DROP ROLE x") << 2;
        QTest::newRow("quote") << QStringLiteral("--group-role") << QStringLiteral("own\"er") << 2;
        QTest::newRow("digit first") << QStringLiteral("--group-role") << QStringLiteral("1owner") << 2;
        QTest::newRow("too long to type") << QStringLiteral("--database") << QStringLiteral("pelmora_school_database")
                                          << 2;
        QTest::newRow("login role as group") << QStringLiteral("--login-role") << QStringLiteral("pelmora_owner") << 1;
    }

    void namesThatAreRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, exitCode);
        // Port 1 has no server: a run that got as far as connecting would say so.
        const CliRun run = runCli({QStringLiteral("--home"), m_dir.filePath(QStringLiteral("admin")),
                                   QStringLiteral("server-init"), QStringLiteral("--port"), QStringLiteral("1"), option,
                                   value});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(!run.err.contains(QStringLiteral("接続できません")), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestServerInitCli)
#include "tst_server_init_cli.moc"
