// Changing the data key: the round trip (old key refused after, new key
// opens, data and backup there), and what refuses it before anything
// changes: another connection on the file, a step holding the register, an
// empty key, a server. A key that cannot be stored names the backup. The new
// key is pending in the settings while the file changes, and opening with a
// pending key finds the key that opens the file.
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/PendingKey.h"
#include "data/safety/RegisterLock.h"
#include "data/safety/RegisterRekey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

using namespace pelmora;

namespace {

// The new key holds a space and a non-ASCII letter, so the round trip also covers a key that is
// not plain ASCII.
const QString NewKey = QStringLiteral("neuer-Schlüssel 7");

// The kind of the error opening settings gives, or General when it opens.
Error::Kind openWith(const ConnectionSettings &settings)
{
    // A fresh session under its own name is configured with the given settings and opened through
    // database(); General stands for success, since it is returned only when no Error is thrown.
    DataSession probe(QStringLiteral("rekey-probe"));
    probe.configure(settings);
    try {
        probe.database();
        return Error::Kind::General;
    } catch (const Error &e) {
        return e.kind();
    }
}

} // namespace

class TestRegisterRekey : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Settings of the fresh database each test starts from; dataKey is the old key that the
    // key-change tests compare against.
    ConnectionSettings m_settings;
    // Recreated in init and dropped in cleanup, so each test gets its own session on a fresh
    // database.
    std::unique_ptr<DataSession> m_session;
    QStringList m_stored;   // "data key|pending key" as stored, in order

    // Returns a StoreKeys callback that records each call instead of writing any settings, so a
    // test can check what rekeyRegister stored and in what order; a call with an empty pending key
    // is recorded as the data key followed by a bare bar.
    StoreKeys store()
    {
        return [this](const QString &key, const QString &pending) { m_stored << key + u'|' + pending; };
    }

    // The data file, closed, under key.
    void encryptWith(const QString &key)
    {
        // When the key already matches the settings, no rekey is done and the file stays under the
        // old key.
        if (key != m_settings.dataKey)
            m_session->rekey(key);
        // Closing makes the next open go through the session's settings again, which the
        // pending-key tests need.
        m_session->close();
    }

private Q_SLOTS:
    void init()
    {
        // Cleared so that calls recorded by a previous test cannot satisfy this test's checks.
        m_stored.clear();
        m_settings = test::freshDatabase(m_dir);
        m_session = std::make_unique<DataSession>(QStringLiteral("rekey"));
        m_session->configure(m_settings);
        // One table with one row gives every test a value to read back after the key has or has
        // not changed.
        m_session->exec(QStringLiteral("CREATE TABLE t (name VARCHAR(20))"));
        m_session->exec(QStringLiteral("INSERT INTO t VALUES ('山田')"));
    }
    // Dropping the session closes it before the temporary directory's next fresh database is made.
    void cleanup() { m_session.reset(); }

    void newKeyOpensOldKeyNoLongerAndTheBackupKeepsTheOld()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        // rekeyRegister returns the path of the backup it wrote before changing the file.
        const QString backup = rekeyRegister(*m_session, NewKey, store());
        // Pending beside the old key while the file changes, then stored alone.
        QCOMPARE(m_stored, (QStringList{m_settings.dataKey + u'|' + NewKey, NewKey + u'|'}));
        // The session goes on, and reopens, with the new key.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
        // Closing and querying again reopens the file, which shows the session kept the new key in
        // its own settings.
        m_session->close();
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
        m_session->close();

        // m_settings still holds the old key, which the changed file now refuses as WrongKey.
        QCOMPARE(openWith(m_settings), Error::Kind::WrongKey);
        ConnectionSettings renewed = m_settings;
        renewed.dataKey = NewKey;
        QCOMPARE(openWith(renewed), Error::Kind::General);

        // The backup is the data as they were, under the old key.
        QVERIFY(QFileInfo::exists(backup));
        // The backup is copied into a folder of its own under otherwise unchanged settings, so the
        // old key is tried on the copy and never on the live file.
        ConnectionSettings old = m_settings;
        old.dataPath = m_dir.filePath(QStringLiteral("from-backup"));
        QVERIFY(QDir().mkpath(old.dataPath));
        QVERIFY(QFile::copy(backup, old.dataFile()));
        QCOMPARE(openWith(old), Error::Kind::General);
    }

    void refusedBeforeAnythingChanges_data()
    {
        // "open" keeps the other connection open; "lock" takes a RegisterLock through it and then
        // closes it; an empty holder closes it at once, leaving only the key to blame.
        QTest::addColumn<QString>("holder");   // what else is on the register
        QTest::addColumn<QString>("key");
        QTest::addColumn<Error::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("another connection has the file open")
            << QStringLiteral("open") << NewKey << Error::Kind::Lock << QStringLiteral("他の Pelmora がこのデータファイルを開いている");
        QTest::newRow("another step holds the register")
            << QStringLiteral("lock") << NewKey << Error::Kind::Lock << QStringLiteral("MJKデータ取込");
        // The empty and same-key rows expect no holder; "test-key" is the fresh database's own
        // key, as the check in the pending-key test confirms.
        QTest::newRow("empty key") << QString() << QString() << Error::Kind::WrongKey << QStringLiteral("空です");
        QTest::newRow("same key") << QString() << QStringLiteral("test-key") << Error::Kind::General
                                  << QStringLiteral("同じです");
    }

    void refusedBeforeAnythingChanges()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        QFETCH(QString, holder);
        QFETCH(QString, key);
        DataSession other(QStringLiteral("other-pelmora"));
        other.configure(m_settings);
        // The other connection opens the file before the holder decides whether to keep it open.
        other.database();
        std::unique_ptr<RegisterLock> lock;
        if (holder == QLatin1String("lock"))
            lock = std::make_unique<RegisterLock>(other, BulkStepKind::MjkImport);
        // For "lock" the RegisterLock outlives the closed connection, so only the lock and not an
        // open file stands in the way.
        if (holder != QLatin1String("open"))
            other.close();

        QFETCH(Error::Kind, kind);
        QFETCH(QString, message);
        try {
            rekeyRegister(*m_session, key, store());
            QFAIL("the key was changed");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        // The settings end as they began: the old key, nothing pending.
        QVERIFY2(m_stored.isEmpty() || m_stored.last() == m_settings.dataKey + u'|', qPrintable(m_stored.join(u',')));
        // The lock and the other connection are released before probing, so the probe is not
        // refused by them.
        lock.reset();
        other.close();
        m_session->close();
        // The old key still opens the file, so the refusal came before the file changed.
        QCOMPARE(openWith(m_settings), Error::Kind::General);
    }

    void keyThatCannotBeStoredNamesTheBackup()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        try {
            // The callback fails only when asked to store the new key alone; the earlier store of
            // the old key with the new one pending succeeds, so the file has already changed when
            // the error arrives.
            rekeyRegister(*m_session, NewKey, [](const QString &key, const QString &) {
                if (key == NewKey)
                    throw Error(QStringLiteral("基本設定ファイルを書き込めません。"), Error::Kind::File);
            });
            QFAIL("a key that was not stored was reported as changed");
        } catch (const Error &e) {
            // The message must carry both the storing error and the backup folder written with
            // native separators.
            const QString backupFolder = QDir::toNativeSeparators(m_settings.backupPath());
            QVERIFY2(e.message().contains(QStringLiteral("基本設定ファイルを書き込めません。")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(backupFolder), qPrintable(e.message()));
        }
    }

    void openingWithAPendingKeyFindsTheKeyOfTheFile_data()
    {
        QTest::addColumn<QString>("fileKey");       // what the file is encrypted with
        // An outcome of -1 marks the row where neither the pending nor the settings key opens the
        // file.
        QTest::addColumn<int>("outcome");           // PendingKeyOutcome, or -1: refused as a wrong key
        // "test-key" equals the settings key, so encryptWith leaves the file under the old key and
        // the old key should open it.
        QTest::newRow("cut short before the file changed") << QStringLiteral("test-key")
                                                          << int(PendingKeyOutcome::OldKeyOpens);
        QTest::newRow("cut short before the new key was stored") << NewKey << int(PendingKeyOutcome::NewKeyOpens);
        QTest::newRow("neither key") << QStringLiteral("a third key") << -1;
    }

    void openingWithAPendingKeyFindsTheKeyOfTheFile()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        QFETCH(QString, fileKey);
        QFETCH(int, outcome);
        // Guards the first data row, which relies on the fresh database's key being "test-key".
        QCOMPARE(m_settings.dataKey, QStringLiteral("test-key"));
        encryptWith(fileKey);
        // Reconfiguring after the close makes openWithPendingKey start from settings that still
        // hold the old key.
        m_session->configure(m_settings);
        if (outcome < 0) {
            try {
                openWithPendingKey(*m_session, NewKey);
                QFAIL("a file neither key opens was opened");
            } catch (const Error &e) {
                QCOMPARE(e.kind(), Error::Kind::WrongKey);
            }
            // Nothing decided: the settings stay for the administrator.
            QCOMPARE(m_session->settings().dataKey, m_settings.dataKey);
            return;
        }
        QCOMPARE(int(openWithPendingKey(*m_session, NewKey)), outcome);
        // Whatever the outcome, the session's settings end with the key that actually opens the
        // file.
        QCOMPARE(m_session->settings().dataKey, fileKey);
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
        // Each outcome that opened the file has a non-empty notice to show.
        QVERIFY(!pendingKeyNotice(PendingKeyOutcome(outcome)).isEmpty());
    }

    void noPendingKeyNothingToSettle()
    {
        // An empty pending key settles nothing: the outcome is None and the session opens with its
        // own key as usual.
        QCOMPARE(openWithPendingKey(*m_session, QString()), PendingKeyOutcome::None);
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
    }

    void openingDuringAKeyChangeSaysSo()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        // The file is left under the new key while the settings still hold the old one, so the
        // open below cannot succeed; the test expects it to report the running key change rather
        // than a wrong key.
        encryptWith(NewKey);
        // Another program's key change still holds the register.
        const QString lockFile = QDir(m_settings.dataPath).filePath(QString::fromLatin1(RegisterLock::LockFileName));
        // The lock file gets the text "rekey" before another process takes the lock on it.
        QFile mark(lockFile);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.write("rekey\n");
        mark.close();
        // flock takes an exclusive lock on the file and then runs sleep for 600 seconds, so the
        // register stays held by a process other than the test.
        QProcess changer;
        changer.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), lockFile, QStringLiteral("sleep"),
                                                QStringLiteral("600")});
        QVERIFY(changer.waitForStarted());
        // The guard kills flock on every way out of the test, including a failed check that
        // returns early.
        auto stop = qScopeGuard([&changer] {
            changer.kill();
            changer.waitForFinished();
        });
        // flock may need a moment after starting to take the lock, so the test waits up to 10
        // seconds until the lock is seen.
        QTRY_VERIFY_WITH_TIMEOUT(!RegisterLock::runningLocalStep(m_settings.dataPath).isEmpty(), 10000);
        try {
            m_session->configure(m_settings);
            m_session->database();
            QFAIL("the file opened with the old key");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Lock);
            QVERIFY2(e.message().contains(QStringLiteral("暗号キーの変更が実行中")), qPrintable(e.message()));
        }
    }

    void serverHasNoDataKey()
    {
        if (test::engine() != EngineType::Server)
            QSKIP("the local engine has a data key");
        // On a server rekeyRegister throws without calling the store callback at all, and the data
        // stay readable.
        QVERIFY_THROWS_EXCEPTION(Error, rekeyRegister(*m_session, NewKey, store()));
        QVERIFY(m_stored.isEmpty());
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
    }
};

QTEST_GUILESS_MAIN(TestRegisterRekey)
#include "tst_register_rekey.moc"
