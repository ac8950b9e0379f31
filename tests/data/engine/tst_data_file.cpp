// The local engine's data folder and file at open: the key, the owner-only
// permissions, a file held by another connection, folders that cannot hold
// the data (a file, read-only, a network drive), and the server's TLS option.
#include "common/Error.h"
#include "data/engine/DataFolder.h"
#include "data/engine/DataSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelmora;

namespace {

// Masked with `ByOthers`, these check that the owner bits are set and every group and other bit is
// clear; a folder with mode 0700, for example, masks to exactly `OwnerRWX`.
constexpr auto OwnerRW = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto OwnerRWX = OwnerRW | QFileDevice::ExeOwner;
// Every group and other bit, so masking a file's permissions with this set must give none.
constexpr auto ByOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The message checkUsable() gives for path, or an empty text when it passes.
QString usableMessage(const QString &path)
{
    // Wraps the throwing check so tests can compare messages; an empty result means no Error was
    // thrown.
    try {
        dataFolder::checkUsable(path);
        return {};
    } catch (const Error &e) {
        return e.message();
    }
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the folders data-1, data-2 and so on, one per `local()` call. `m_dir` lives as long
    // as the test object, so without it tests would share one data file.
    int m_serial = 0;

    // Only builds settings; the folder is not made here, so each test calls `dataFolder::create`
    // first. The default key text is also the right key in `fileOpenedInTheBackground`.
    ConnectionSettings local(const QString &key = QStringLiteral("test-key"))
    {
        ConnectionSettings s;
        s.dataPath = m_dir.filePath(QStringLiteral("data-%1").arg(++m_serial));
        s.dataKey = key;
        return s;
    }

private Q_SLOTS:
    void createdFolderAndDataFileAreOwnerOnly()
    {
        const ConnectionSettings s = local();
        // The data-N folder does not exist yet, so `create` also makes the missing parent on the
        // way to inner.
        QVERIFY(dataFolder::create(s.dataPath + QStringLiteral("/inner")));
        QCOMPARE(QFile::permissions(s.dataPath + QStringLiteral("/inner")) & (OwnerRWX | ByOthers), OwnerRWX);

        DataSession session(QStringLiteral("owner-only"));
        ConnectionSettings inner = s;
        inner.dataPath += QStringLiteral("/inner");
        session.configure(inner);
        // The first statement opens the session, which is what creates the data file.
        session.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
        QCOMPARE(QFileInfo(inner.dataFile()).permissions() & (OwnerRW | ByOthers), OwnerRW);
        // The engine's companions take the data file's permissions.
        QCOMPARE(QFileInfo(inner.dataFile() + QStringLiteral("-wal")).permissions() & ByOthers, QFileDevice::Permissions());
    }

    void emptyKeyIsRefusedAndNoFileIsMade()
    {
        // A null key.
        const ConnectionSettings s = local(QString());
        QVERIFY(dataFolder::create(s.dataPath));
        DataSession session(QStringLiteral("no-key"));
        session.configure(s);
        try {
            // `configure` only stores the settings; `database()` is the call that opens, and here
            // it must throw.
            session.database();
            QFAIL("opened without a key");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::WrongKey);
            QVERIFY2(e.message().contains(QStringLiteral("暗号キーが設定されていません")), qPrintable(e.message()));
        }
        // The refusal comes before anything is written, so no empty file is left behind.
        QVERIFY(!QFileInfo::exists(s.dataFile()));
    }

    // Another copy writing holds the file; the one opening must say so and
    // not that its key is wrong.
    void heldFileIsReportedAsBusyNotAsWrongKey()
    {
        const ConnectionSettings s = local();
        QVERIFY(dataFolder::create(s.dataPath));
        DataSession holder(QStringLiteral("holder"));
        holder.configure(s);
        holder.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
        // Out of WAL a writer keeps readers out too, as during a restore.
        holder.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // The exclusive transaction stays open with an uncommitted insert while `other` tries to
        // open.
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        holder.exec(QStringLiteral("INSERT INTO t VALUES (1)"));

        DataSession other(QStringLiteral("other"));
        other.configure(s);
        try {
            other.database();
            QFAIL("opened a file another connection holds");
        } catch (const Error &e) {
            // A Lock kind, not WrongKey: the file could not be read because it was held, and the
            // key was never wrong.
            QCOMPARE(e.kind(), Error::Kind::Lock);
            QVERIFY2(e.message().contains(QStringLiteral("使用中")), qPrintable(e.message()));
        }
        holder.exec(QStringLiteral("COMMIT"));
        // Once the holder commits, the next access on the same session opens the file and sees the
        // committed row.
        QCOMPARE(other.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    }

    // The file opened on a worker thread is handed to the session's own:
    // it reads there, and a refusal is told at the first access in the
    // words the session's own open would use.
    void fileOpenedInTheBackground_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right key") << QStringLiteral("test-key") << true;
        QTest::newRow("wrong key") << QStringLiteral("another-key") << false;
        // A null key is refused like a wrong one, with the WrongKey kind checked on the direct
        // open below.
        QTest::newRow("no key") << QString() << false;
    }

    void fileOpenedInTheBackground()
    {
        QFETCH(QString, key);
        QFETCH(bool, opens);
        const ConnectionSettings s = local();
        QVERIFY(dataFolder::create(s.dataPath));
        {
            // The writer is closed at the end of this block, so the file holds one row with 7
            // before the background open.
            DataSession writer(QStringLiteral("writer"));
            writer.configure(s);
            writer.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
            writer.exec(QStringLiteral("INSERT INTO t VALUES (7)"));
        }
        ConnectionSettings typed = s;
        typed.dataKey = key;

        DataSession background(QStringLiteral("background"));
        background.configure(typed);
        background.openInBackground();
        if (opens) {
            // The connection opened in the background answers queries on this session.
            QCOMPARE(background.scalar(QStringLiteral("SELECT x FROM t")).toInt(), 7);
            return;
        }
        QString told;
        try {
            background.database();
            QFAIL("opened with a wrong key");
        } catch (const Error &e) {
            told = e.message();
        }
        // The same settings opened directly give the message that the background failure must
        // match word for word; only the direct open's kind is checked.
        DataSession direct(QStringLiteral("direct"));
        direct.configure(typed);
        try {
            direct.database();
            QFAIL("opened with a wrong key");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::WrongKey);
            QCOMPARE(told, e.message());
        }
    }

    void folderThatIsAFileIsNamedAsSuch()
    {
        // An empty file made where a folder is expected.
        const QString file = m_dir.filePath(QStringLiteral("not-a-folder"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(usableMessage(file).contains(QStringLiteral("フォルダではなくファイルです")));
        QVERIFY(usableMessage(m_dir.filePath(QStringLiteral("missing"))).contains(QStringLiteral("がありません")));
        // The temporary directory itself passes, so the first two messages come from those paths
        // and not from the check failing everywhere.
        QVERIFY(usableMessage(m_dir.path()).isEmpty());
    }

    // As root every folder is writable, so the check runs as nobody in a child.
    void readOnlyFolderIsReportedAsReadOnly()
    {
        const QString open = m_dir.filePath(QStringLiteral("open"));
        const QString readOnly = open + QStringLiteral("/read-only");
        QVERIFY(QDir().mkpath(readOnly));
        // Group and others get execute on each parent so the child, once it is another user, can
        // reach the inner folder.
        QVERIFY(QFile::setPermissions(m_dir.path(), OwnerRWX | QFileDevice::ExeOther | QFileDevice::ExeGroup));
        QVERIFY(QFile::setPermissions(open, OwnerRWX | QFileDevice::ExeOther | QFileDevice::ExeGroup));
        // Read and execute only, for the owner and for others: no write for anyone.
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
        // The child's exit code carries the result: 0 if the message says read-only, 1 if the
        // check passed, 2 for any other message, 3 if giving up root failed.
        const pid_t child = fork();
        if (child == 0) {
            // Only when running as root; any other user already lacks write on the folder.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            const QString message = usableMessage(readOnly);
            // `_exit` ends the child at once, without the exit handlers and buffered output it
            // inherited from the parent.
            _exit(message.contains(QStringLiteral("読み取り専用です")) ? 0 : message.isEmpty() ? 1 : 2);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Gives the owner write back on the folder before the temporary directory is removed.
        QVERIFY(QFile::setPermissions(readOnly, OwnerRWX));
    }

    void readOnlyDriveIsToldApart()
    {
        // The errno decides the wording: EROFS names the drive as read-only, EACCES does not
        // mention the drive.
        QVERIFY(dataFolder::readOnlyMessage(QStringLiteral("/mnt/x"), EROFS).contains(QStringLiteral("ドライブ")));
        QVERIFY(!dataFolder::readOnlyMessage(QStringLiteral("/mnt/x"), EACCES).contains(QStringLiteral("ドライブ")));
    }

    void networkFileSystems_data()
    {
        // A qint64, so type numbers above the signed 32-bit range, such as the smb2, cifs and
        // btrfs rows, stay positive.
        QTest::addColumn<qint64>("fsType");
        QTest::addColumn<bool>("network");
        QTest::newRow("nfs") << qint64(0x6969) << true;
        QTest::newRow("smb") << qint64(0x517B) << true;
        QTest::newRow("smb2") << qint64(0xFE534D42) << true;
        QTest::newRow("cifs") << qint64(0xFF534D42) << true;
        QTest::newRow("fuse (sshfs)") << qint64(0x65735546) << true;
        QTest::newRow("ext4") << qint64(0xEF53) << false;
        QTest::newRow("tmpfs") << qint64(0x01021994) << false;
        QTest::newRow("btrfs") << qint64(0x9123683E) << false;
    }

    void networkFileSystems()
    {
        QFETCH(qint64, fsType);
        QFETCH(bool, network);
        QCOMPARE(dataFolder::isNetworkFileSystem(fsType), network);
    }

    void tlsModeReachesTheServerOptions_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("rootCert");
        QTest::addColumn<QString>("options");
        // A null mode leaves what `fromConnectionString` set, which gives sslmode=prefer.
        // connect_timeout=10 appears in every row.
        QTest::newRow("default") << QString() << QString() << QStringLiteral("connect_timeout=10;sslmode=prefer");
        QTest::newRow("require") << QStringLiteral("require") << QString()
                                 << QStringLiteral("connect_timeout=10;sslmode=require");
        QTest::newRow("verify-full") << QStringLiteral("verify-full") << QString()
                                     << QStringLiteral("connect_timeout=10;sslmode=verify-full");
        // Nothing from the file is passed on unchecked.
        QTest::newRow("unknown") << QStringLiteral("require;host=evil") << QString()
                                 << QStringLiteral("connect_timeout=10;sslmode=prefer");
        // A root certificate adds sslrootcert, its path in single quotes, after the mode.
        QTest::newRow("school CA") << QStringLiteral("verify-full") << QStringLiteral("/etc/pelmora/school-ca.crt")
                                   << QStringLiteral("connect_timeout=10;sslmode=verify-full;"
                                                     "sslrootcert='/etc/pelmora/school-ca.crt'");
        // A file name stays one value: spaces, quotes and "key=value" inside it add no option.
        QTest::newRow("CA name with an option in it")
            << QStringLiteral("verify-full") << QStringLiteral("/srv/ca it's sslmode=disable\\x.crt")
            << QStringLiteral("connect_timeout=10;sslmode=verify-full;sslrootcert='/srv/ca it\\'s sslmode=disable\\\\x.crt'");
    }

    void tlsModeReachesTheServerOptions()
    {
        QFETCH(QString, mode);
        QFETCH(QString, rootCert);
        QFETCH(QString, options);
        ConnectionSettings s = ConnectionSettings::fromConnectionString(QStringLiteral("host=h dbname=d"));
        // Set only when the row gives a mode, so the default row checks what a plain connection
        // string produces.
        if (!mode.isNull())
            s.sslMode = mode;
        s.sslRootCert = rootCert;
        QCOMPARE(s.serverConnectOptions(), options);
    }

    // The driver turns ";" into a space before libpq reads the options.
    void caFileWithASemicolonIsRefused()
    {
        ConnectionSettings s = ConnectionSettings::fromConnectionString(QStringLiteral("host=h dbname=d"));
        s.sslRootCert = QStringLiteral("/srv/ca.crt;sslmode=disable");
        // Such a path is refused with an Error rather than quoted.
        QVERIFY_THROWS_EXCEPTION(Error, s.serverConnectOptions());
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_data_file.moc"
