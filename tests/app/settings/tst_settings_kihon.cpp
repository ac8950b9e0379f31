// The settings table: the first row and its defaults, the password forms, the
// owner-only file, the connection the row describes, and a pending data key
// settled when the row is read.
#include "app/settings/KihonSettings.h"
#include "app/settings/PasswordHash.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/SqlCipherDriver.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>

using namespace pelmora;

namespace {

// Returns only the nine permission bits of the file's mode, so type bits and setuid/setgid/sticky
// bits never disturb a compare with 0600; a failed stat gives 0, which matches no expected mode,
// so a missing file fails the check instead of passing.
mode_t modeOf(const QString &file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

// Every byte the settings leave on disk, companions included.
QByteArray bytesOnDisk(const QString &folder)
{
    QByteArray all;
    // The "kihonset*" pattern gathers the settings file and anything written beside it under that
    // prefix; a file that cannot be opened is skipped silently and adds no bytes, so the searches
    // below only see what was readable.
    for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("kihonset*")}, QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// Counts rows through a second connection named "peek", separate from any connection KihonSettings
// holds; gives -1 when the file does not open or the query yields no row, so a count of 1 proves
// both access and a single row.
int rowCount(const QString &file)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(new SqlCipherDriver, QStringLiteral("peek"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM kihonset"), db);
            rows = q.next() ? q.value(0).toInt() : -1;
        }
        // The inner scope ends the QSqlDatabase handle before removeDatabase, which Qt needs so
        // the connection is not still in use when it is removed.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

} // namespace

// One temporary folder serves every test; init empties it before each one, so each test meets a
// program folder with no settings file and starts from the first start.
class TestKihonSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path(); }

private Q_SLOTS:
    void init()
    {
        // The folder is removed and made again rather than left alone, so files from the previous
        // test, such as companion files, cannot leak into this one.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    void firstStartWritesDefaults()
    {
        KihonSettings settings(folder());
        QVERIFY(settings.isFirstStart());
        QVERIFY(!QFile::exists(settings.filePath()));   // asking creates nothing
        // With no file there is no row to read, and read reports that with an Error rather than
        // with defaults; the defaults come only from KihonRecord::firstStart.
        QVERIFY_THROWS_EXCEPTION(Error, settings.read());

        // Before the row exists the preset passwords apply.
        KihonRecord record = KihonRecord::firstStart(QDir(folder()).filePath(QStringLiteral("data")));
        QVERIFY(record.acceptsAdminPassword(QStringLiteral("kelpu")));
        // The preset administrator password is compared case-sensitively.
        QVERIFY(!record.acceptsAdminPassword(QStringLiteral("KELPU")));

        settings.CreateKihonTable();
        // A table alone does not end the first start; only the stored row does.
        QVERIFY(settings.isFirstStart());   // a table without its row
        settings.write(record);
        QVERIFY(!settings.isFirstStart());
        // write changes the caller's record: the typed administrator password is cleared and
        // replaced by its hash, so the same record can be written again without hashing twice.
        QVERIFY(record.newAdminPassword.isEmpty() && passwordHash::isHash(record.adminPasswordHash));

        const KihonRecord r = settings.read();
        QCOMPARE(r.dbType, EngineType::Local);
        QCOMPARE(r.dataPath, QDir(folder()).filePath(QStringLiteral("data")));
        QCOMPARE(r.portNo, 12005);
        QCOMPARE(r.userName, QStringLiteral("USER"));
        QCOMPARE(r.userPW, QStringLiteral("TORVEKAL"));
        QCOMPARE(r.dataBaseName, QStringLiteral("STUDENTS"));
        QCOMPARE(r.dataKey, QStringLiteral("quorvalent"));
        QCOMPARE(r.syozokuName, QString());
        QVERIFY(r.acceptsPassword(QStringLiteral("7737")));
        QVERIFY(r.acceptsAdminPassword(QStringLiteral("kelpu")));
        QVERIFY(!r.acceptsPassword(QStringLiteral("kelpu")));
        QVERIFY(!r.acceptsAdminPassword(QStringLiteral("7737")));
        QVERIFY(!r.acceptsPassword(QString()));
        // The hash read back equals the one write left in the caller's record, so the stored value
        // is that hash and not a second salted one.
        QCOMPARE(r.adminPasswordHash, record.adminPasswordHash);

        const QByteArray disk = bytesOnDisk(folder());
        // The scheme prefix must reach the disk while neither preset password appears anywhere in
        // the file or its companions, so both are stored only as hashes.
        QVERIFY(disk.contains("pbkdf2-sha256$"));
        QVERIFY(!disk.contains("kelpu"));
        QVERIFY(!disk.contains("7737"));
    }

    void emptyPasswordKeepsHashTypedReplaces()
    {
        KihonSettings settings(folder());
        KihonRecord first = KihonRecord::firstStart(folder());
        settings.write(first);

        KihonRecord r = settings.read();
        r.syozokuName = QStringLiteral("第一小学校");
        // Only a field outside the passwords changes and neither new-password field is set, so
        // both stored hashes must stay exactly as they were.
        settings.write(r);   // no typed passwords
        KihonRecord again = settings.read();
        QCOMPARE(again.adminPasswordHash, first.adminPasswordHash);
        QCOMPARE(again.passwordHash, first.passwordHash);
        QCOMPARE(again.syozokuName, QStringLiteral("第一小学校"));

        // A record that never saw the row (a dialog filled from scratch)
        // keeps the stored passwords as well.
        KihonRecord fresh = KihonRecord::firstStart(folder());
        // The fresh record has never read the row, yet only the typed user password is meant to
        // change; the administrator hash must still be the stored one.
        fresh.newPassword = QStringLiteral("Ab12");
        settings.write(fresh);
        again = settings.read();
        QCOMPARE(again.adminPasswordHash, first.adminPasswordHash);
        QVERIFY(again.acceptsPassword(QStringLiteral("Ab12")));
        QVERIFY(!again.acceptsPassword(QStringLiteral("7737")));
        // The old preset no longer opens once a new one is typed, and the check is case-sensitive.
        QVERIFY(!again.acceptsPassword(QStringLiteral("ab12")));

        // again was read from the row, so changing only the administrator password must leave the
        // user password set just before it working.
        again.newAdminPassword = QStringLiteral("root99");
        settings.write(again);
        const KihonRecord last = settings.read();
        QVERIFY(last.acceptsAdminPassword(QStringLiteral("root99")));
        QVERIFY(!last.acceptsAdminPassword(QStringLiteral("kelpu")));
        QVERIFY(last.acceptsPassword(QStringLiteral("Ab12")));
        // Four writes leave one row: each write replaces the single row instead of adding one.
        QCOMPARE(rowCount(settings.filePath()), 1);

        const QByteArray disk = bytesOnDisk(folder());
        QVERIFY(!disk.contains("root99"));
        QVERIFY(!disk.contains("Ab12"));
    }

    void fileIsOwnerOnly()
    {
        KihonSettings settings(folder());
        // With a umask of 0 a file created with a default mode would be readable and writable by
        // everyone, so 0600 can only come from the settings code setting the mode itself; the
        // catch restores the umask before rethrowing so later tests are not run under 0.
        const mode_t oldMask = ::umask(0);   // nothing may rest on the umask
        KihonRecord r = KihonRecord::firstStart(folder());
        try {
            settings.write(r);
        } catch (...) {
            ::umask(oldMask);
            throw;
        }
        ::umask(oldMask);
        QCOMPARE(modeOf(settings.filePath()), mode_t(0600));

        // A file copied in with loose permissions is tightened when opened.
        QVERIFY(QFile::setPermissions(settings.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(modeOf(settings.filePath()), mode_t(0644));
        // The result of read is discarded; the call is made only for its side effect of tightening
        // the mode back to 0600.
        settings.read();
        QCOMPARE(modeOf(settings.filePath()), mode_t(0600));
    }

    void connectionSettings_data()
    {
        QTest::addColumn<int>("dbType");
        // Row 0 is checked as the local engine and row 1 as a server; the int is cast straight to
        // EngineType.
        QTest::newRow("local") << 0;
        QTest::newRow("server") << 1;
    }

    void connectionSettings()
    {
        QFETCH(int, dbType);
        KihonSettings settings(folder());
        KihonRecord r = KihonRecord::firstStart(QStringLiteral("/srv/pelmora/data"));
        r.dbType = EngineType(dbType);
        r.hostName = QStringLiteral("dbhost");
        r.hostAddress = QStringLiteral("192.0.2.7");
        r.portNo = 5432;
        r.dataBaseName = QStringLiteral("SCHOOL");
        r.userName = QStringLiteral("office");
        r.userPW = QStringLiteral("s3cret");
        r.dataKey = QStringLiteral("k-e-y");
        r.backupKeep = 4;
        r.sslMode = QStringLiteral("verify-full");
        r.sslRootCert = QStringLiteral("/etc/pelmora/school-ca.crt");
        settings.write(r);

        DataSession session(QStringLiteral("tst-kihon"));
        // KihondataRead hands the row's connection to the session without opening it, so no engine
        // needs to be reachable for this test.
        const KihonRecord read = settings.KihondataRead(session);
        QVERIFY(!session.isOpen());
        const ConnectionSettings s = session.settings();
        QCOMPARE(s.type, EngineType(dbType));
        QCOMPARE(s.dataPath, QStringLiteral("/srv/pelmora/data"));
        QCOMPARE(read.toConnectionSettings().type, s.type);
        // Example for row 0: the data path /srv/pelmora/data gives /srv/pelmora/data/backup; for
        // row 1 the backup folder is "backup" under the settings folder.
        QCOMPARE(s.backupKeep, 4);
        // Backups lie beside the data, or beside the settings for a server.
        QCOMPARE(s.backupPath(), QDir(dbType == 0 ? QStringLiteral("/srv/pelmora/data") : folder())
                                     .filePath(QStringLiteral("backup")));
        if (dbType == 0) {
            // The local engine takes the data key and no password; the server branch below takes
            // host, port, database, user and password, and no data key.
            QCOMPARE(s.dataKey, QStringLiteral("k-e-y"));
            QVERIFY(s.password.isEmpty());
        } else {
            QCOMPARE(s.serverHost(), QStringLiteral("dbhost"));
            QCOMPARE(s.hostAddress, QStringLiteral("192.0.2.7"));
            QCOMPARE(s.port, 5432);
            QCOMPARE(s.databaseName, QStringLiteral("SCHOOL"));
            QCOMPARE(s.userName, QStringLiteral("office"));
            QCOMPARE(s.password, QStringLiteral("s3cret"));
            QVERIFY(s.dataKey.isEmpty());
            // The options join a fixed connect timeout with the stored TLS mode and root
            // certificate, separated by semicolons, with the certificate path in single quotes.
            QCOMPARE(s.serverConnectOptions(), QStringLiteral("connect_timeout=10;sslmode=verify-full;"
                                                              "sslrootcert='/etc/pelmora/school-ca.crt'"));
        }
    }

    void firstLayoutGetsTheLaterSettingsWithTheirDefaults()
    {
        KihonSettings settings(folder());
        KihonRecord r = KihonRecord::firstStart(QStringLiteral("/srv/pelmora/data"));
        r.backupKeep = 4;
        settings.write(r);
        {
            // The table as the first layout had it: no BackupKeep, no SslMode.
            QSqlDatabase db = QSqlDatabase::addDatabase(new SqlCipherDriver, QStringLiteral("old"));
            db.setDatabaseName(settings.filePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The table is rebuilt without the BackupKeep and SslMode columns while its rows are
            // kept, and user_version 1 marks the older layout, so the next read meets a file as
            // the first layout left it.
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE kihonset RENAME TO old_kihonset")));
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE kihonset (RecordID INTEGER PRIMARY KEY CHECK (RecordID = 1), SyozokuName TEXT NOT NULL, "
                "AdminPassword TEXT, Password TEXT, DataPath TEXT, DBType INTEGER NOT NULL, HostName TEXT, "
                "HostAddress TEXT, PortNo INTEGER, DataBaseName TEXT, UserName TEXT, UserPW TEXT, DataKey TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO kihonset SELECT RecordID, SyozokuName, AdminPassword, "
                                          "Password, DataPath, DBType, HostName, HostAddress, PortNo, DataBaseName, "
                                          "UserName, UserPW, DataKey FROM old_kihonset")));
            QVERIFY(q.exec(QStringLiteral("DROP TABLE old_kihonset")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
            db.close();
        }
        // removeDatabase runs only after the scope has destroyed the handle, as Qt requires.
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        // Missing columns read as their defaults: 10 backups kept and the TLS mode "prefer".
        QCOMPARE(settings.read().backupKeep, 10);
        // Servers set up before the TLS mode existed keep connecting as before.
        QCOMPARE(settings.read().sslMode, QStringLiteral("prefer"));
        r = settings.read();
        r.backupKeep = 7;
        r.sslMode = QStringLiteral("require");
        // Writing after the upgrade stores the new columns, and the row count below shows the
        // upgrade kept one row.
        settings.write(r);
        QCOMPARE(settings.read().backupKeep, 7);
        QCOMPARE(settings.read().sslMode, QStringLiteral("require"));
        QCOMPARE(rowCount(settings.filePath()), 1);
    }

    void pendingKeyIsSettledWhenTheSettingsAreRead_data()
    {
        // Each row stops a data key change at a different point; fileChanged says whether the data
        // file was already re-encrypted with the new key.
        QTest::addColumn<bool>("fileChanged");   // the key change got as far as the file
        QTest::addColumn<QString>("says");
        QTest::newRow("killed before the file changed") << false << QStringLiteral("元の暗号キーを使い続けます");
        QTest::newRow("killed before the key was stored") << true << QStringLiteral("新しい暗号キーを基本設定に書き込みました");
    }

    void pendingKeyIsSettledWhenTheSettingsAreRead()
    {
        QFETCH(bool, fileChanged);
        const QString oldKey = QStringLiteral("old key"), newKey = QStringLiteral("new key");
        KihonSettings settings(folder());
        KihonRecord r = KihonRecord::firstStart(QDir(folder()).filePath(QStringLiteral("data")));
        QVERIFY(QDir().mkpath(r.dataPath));
        r.dataKey = oldKey;
        settings.write(r);
        DataSession session(QStringLiteral("tst-kihon"));
        settings.KihondataRead(session);
        // The first exec opens the data file under the old key and creates a table, so a later
        // count proves which key opened it.
        session.exec(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        if (fileChanged)
            session.rekey(newKey);
        session.close();
        // Storing pendingDataKey while dataKey still holds the old key leaves the settings as an
        // interrupted key change would.
        r.pendingDataKey = newKey;
        settings.write(r);

        QString notice;
        const KihonRecord read = settings.KihondataRead(session, &notice);
        QVERIFY2(notice.contains(QStringLiteral("暗号キーの変更は途中で中断")), qPrintable(notice));
        QFETCH(QString, says);
        QVERIFY2(notice.contains(says), qPrintable(notice));
        // The key that must win is the one the file actually opens with: the new key only when the
        // rekey reached the file.
        const QString opens = fileChanged ? newKey : oldKey;
        QCOMPARE(read.dataKey, opens);
        QCOMPARE(settings.read().dataKey, opens);
        QVERIFY(settings.read().pendingDataKey.isEmpty());
        QCOMPARE(session.settings().dataKey, opens);
        // Counting the table through the session proves it opened the file with the settled key.
        QCOMPARE(session.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);

        // Settled once: the next reading has nothing to say.
        session.close();
        notice.clear();
        settings.KihondataRead(session, &notice);
        // The settled row has no pending key left, so a second reading gives no notice.
        QVERIFY(notice.isEmpty());
    }

    void malformedHashNeverMatches_data()
    {
        QTest::addColumn<QString>("stored");
        // Each malformed row below is the valid hash with one part changed, so any row that passes
        // points at a check that is missing.
        const QString good = passwordHash::make(QStringLiteral("7737"));
        QVERIFY(passwordHash::verify(QStringLiteral("7737"), good));
        QTest::newRow("empty") << QString();
        QTest::newRow("clear text") << QStringLiteral("7737");
        QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("sha256"), QStringLiteral("sha1"));
        // This replacement only changes the value because make uses 100000 rounds, as
        // hashesAreSalted checks.
        QTest::newRow("no iterations") << QString(good).replace(QStringLiteral("$100000$"), QStringLiteral("$0$"));
        QTest::newRow("short hash") << good.left(good.size() - 8);
        QTest::newRow("extra part") << good + QStringLiteral("$x");
    }

    void malformedHashNeverMatches()
    {
        QFETCH(QString, stored);
        // A malformed value is neither recognised as a hash nor accepted for the right password.
        QVERIFY(!passwordHash::isHash(stored));
        QVERIFY(!passwordHash::verify(QStringLiteral("7737"), stored));
    }

    // Digests written by earlier builds (QPasswordDigestor); every stored
    // sign-in password must keep verifying.
    void storedHashStillVerifies_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ascii") << QStringLiteral("kelpu")
                               << QStringLiteral("pbkdf2-sha256$100000$ABEiM0RVZneImaq7zN3u/w==$"
                                                 "T8lhcM5RyKoreDiX4L21kNhNrhhcRz0daDSPCVxNEfk=");
        QTest::newRow("japanese, as UTF-8")
            << QStringLiteral("校長先生の鍵")
            << QStringLiteral("pbkdf2-sha256$100000$ABEiM0RVZneImaq7zN3u/w==$"
                              "h5U8h+WLHWWA9REGhgNR0Pw/bQMyb2HXWP8A/9OMe44=");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("pbkdf2-sha256$100000$ABEiM0RVZneImaq7zN3u/w==$"
                                                 "Oyf2Hp4ueUy98OMzLYSRjNxTASCYT81fu/s3w0gkmnU=");
        // One round and a different salt show that verify takes the rounds and salt from the
        // stored string rather than from fixed values.
        QTest::newRow("rounds and salt from the stored value")
            << QStringLiteral("7737")
            << QStringLiteral("pbkdf2-sha256$1$AQIDBAUGBwg=$qsdZPmjnA6oF1n8FGT/z1BeYZehXrAai2DvDLGgF264=");
    }

    void storedHashStillVerifies()
    {
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QVERIFY(passwordHash::verify(password, stored));
        QVERIFY(!passwordHash::verify(password + QLatin1Char('x'), stored));
        // The '$' parts are scheme, rounds, salt in Base64 and digest; rebuilding from the salt
        // and rounds must give the exact stored string, so makeWithSalt writes the same format.
        const QStringList parts = stored.split(QLatin1Char('$'));
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        QCOMPARE(passwordHash::makeWithSalt(password, salt, parts[1].toInt()), stored);
    }

    void hashesAreSalted()
    {
        const QString a = passwordHash::make(QStringLiteral("kelpu"));
        const QString b = passwordHash::make(QStringLiteral("kelpu"));
        // Two hashes of one password differ, so each make draws a new salt, yet both still verify.
        QVERIFY(a != b);
        QVERIFY(passwordHash::verify(QStringLiteral("kelpu"), a));
        QVERIFY(passwordHash::verify(QStringLiteral("kelpu"), b));
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
    }
};

// The tests need no widgets, so the main function runs without a GUI application.
QTEST_GUILESS_MAIN(TestKihonSettings)
#include "tst_settings_kihon.moc"
