// Changing the data key: the round trip (old key refused after, new key
// opens, data and backup there), and what refuses it before anything
// changes: another connection on the file, a step holding the register, an
// empty key, a server. A key that cannot be stored names the backup.
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/RegisterLock.h"
#include "data/safety/RegisterRekey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace pelmora;

namespace {

const QString NewKey = QStringLiteral("neuer-Schlüssel 7");

// The kind of the error opening settings gives, or General when it opens.
Error::Kind openWith(const ConnectionSettings &settings)
{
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
    ConnectionSettings m_settings;
    std::unique_ptr<DataSession> m_session;
    QStringList m_stored;

    std::function<void(const QString &)> store()
    {
        return [this](const QString &key) { m_stored << key; };
    }

private Q_SLOTS:
    void init()
    {
        m_stored.clear();
        m_settings = test::freshDatabase(m_dir);
        m_session = std::make_unique<DataSession>(QStringLiteral("rekey"));
        m_session->configure(m_settings);
        m_session->exec(QStringLiteral("CREATE TABLE t (name VARCHAR(20))"));
        m_session->exec(QStringLiteral("INSERT INTO t VALUES ('山田')"));
    }
    void cleanup() { m_session.reset(); }

    void newKeyOpensOldKeyNoLongerAndTheBackupKeepsTheOld()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        const QString backup = rekeyRegister(*m_session, NewKey, store());
        QCOMPARE(m_stored, QStringList{NewKey});
        // The session goes on, and reopens, with the new key.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
        m_session->close();
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
        m_session->close();

        QCOMPARE(openWith(m_settings), Error::Kind::WrongKey);
        ConnectionSettings renewed = m_settings;
        renewed.dataKey = NewKey;
        QCOMPARE(openWith(renewed), Error::Kind::General);

        // The backup is the data as they were, under the old key.
        QVERIFY(QFileInfo::exists(backup));
        ConnectionSettings old = m_settings;
        old.dataPath = m_dir.filePath(QStringLiteral("from-backup"));
        QVERIFY(QDir().mkpath(old.dataPath));
        QVERIFY(QFile::copy(backup, old.dataFile()));
        QCOMPARE(openWith(old), Error::Kind::General);
    }

    void refusedBeforeAnythingChanges_data()
    {
        QTest::addColumn<QString>("holder");   // what else is on the register
        QTest::addColumn<QString>("key");
        QTest::addColumn<Error::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("another connection has the file open")
            << QStringLiteral("open") << NewKey << Error::Kind::Lock << QStringLiteral("他の Pelmora がこのデータファイルを開いている");
        QTest::newRow("another step holds the register")
            << QStringLiteral("lock") << NewKey << Error::Kind::Lock << QStringLiteral("MJKデータ取込");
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
        other.database();
        std::unique_ptr<RegisterLock> lock;
        if (holder == QLatin1String("lock"))
            lock = std::make_unique<RegisterLock>(other, BulkStepKind::MjkImport);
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
        QVERIFY(m_stored.isEmpty());
        lock.reset();
        other.close();
        m_session->close();
        QCOMPARE(openWith(m_settings), Error::Kind::General);
    }

    void keyThatCannotBeStoredNamesTheBackup()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        try {
            rekeyRegister(*m_session, NewKey, [](const QString &) {
                throw Error(QStringLiteral("基本設定ファイルを書き込めません。"), Error::Kind::File);
            });
            QFAIL("a key that was not stored was reported as changed");
        } catch (const Error &e) {
            const QString backupFolder = QDir::toNativeSeparators(m_settings.backupPath());
            QVERIFY2(e.message().contains(QStringLiteral("基本設定ファイルを書き込めません。")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(backupFolder), qPrintable(e.message()));
        }
    }

    void serverHasNoDataKey()
    {
        if (test::engine() != EngineType::Server)
            QSKIP("the local engine has a data key");
        QVERIFY_THROWS_EXCEPTION(Error, rekeyRegister(*m_session, NewKey, store()));
        QVERIFY(m_stored.isEmpty());
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT name FROM t")).toString(), QStringLiteral("山田"));
    }
};

QTEST_GUILESS_MAIN(TestRegisterRekey)
#include "tst_register_rekey.moc"
