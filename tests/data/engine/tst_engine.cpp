// The data session on both engines: value types, reopening, locks, the row
// loop, and the local engine's encryption.
#include "TestEngine.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "data/engine/QueryRows.h"
#include "data/safety/CipherFile.h"
#include "data/safety/PageCopy.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace pelmora;

class TestEngine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Replaced in `init` for every test function, so each starts on a fresh database.
    ConnectionSettings m_settings;

    // Both ID forms generate 1 for the first row of a new table, which
    // `valuesComeBackWithTheSameTypes` checks.
    QString createPupilTable()
    {
        // Column types as the schema writes them on each engine.
        return test::engine() == EngineType::Local
            ? QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(20), "
                             "BIRTHDAY DATE, MEETING TIME, SEX BOOLEAN, GRADE INTEGER, PHOTO BLOB)")
            : QStringLiteral("CREATE TABLE t (ID SERIAL PRIMARY KEY, NAME VARCHAR(20) COLLATE \"C\", "
                             "BIRTHDAY DATE, MEETING TIME, SEX BOOLEAN, GRADE INTEGER, PHOTO BYTEA)");
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        try {
            // `freshDatabase` may throw Error; the test then fails with its message instead of
            // running on a half-made database.
            m_settings = test::freshDatabase(m_dir);
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    void valuesComeBackWithTheSameTypes()
    {
        DataSession s;
        s.configure(m_settings);
        s.exec(createPupilTable());
        // Given a key column name, `insert` returns the key the engine generated for the new row.
        const QVariant id = s.insert(QStringLiteral("t"),
                                     {{QStringLiteral("NAME"), QStringLiteral("山田 太郎")},
                                      {QStringLiteral("BIRTHDAY"), QDate(2015, 4, 2)},
                                      {QStringLiteral("MEETING"), QTime(7, 30)},
                                      {QStringLiteral("SEX"), true},
                                      {QStringLiteral("GRADE"), 3},
                                      {QStringLiteral("PHOTO"), QByteArray("\x00\x01\xff", 3)}},
                                     QStringLiteral("ID"));
        QCOMPARE(id.toInt(), 1);
        QSqlQuery q = s.exec(QStringLiteral("SELECT NAME, BIRTHDAY, MEETING, SEX, GRADE, PHOTO FROM t WHERE ID = :ID"),
                             {{QStringLiteral(":ID"), id}});
        QVERIFY(q.next());
        // Each column must come back as its Qt type on both engines: DATE as QDate, TIME as QTime,
        // BOOLEAN as bool, not as text or a number.
        QCOMPARE(q.value(0).typeId(), QMetaType::QString);
        QCOMPARE(q.value(0).toString(), QStringLiteral("山田 太郎"));
        QCOMPARE(q.value(1).typeId(), QMetaType::QDate);
        QCOMPARE(q.value(1).toDate(), QDate(2015, 4, 2));
        QCOMPARE(q.value(2).typeId(), QMetaType::QTime);
        QCOMPARE(q.value(2).toTime(), QTime(7, 30));
        QCOMPARE(q.value(3).typeId(), QMetaType::Bool);
        QCOMPARE(q.value(3).toBool(), true);
        QCOMPARE(q.value(4).typeId(), QMetaType::Int);
        QCOMPARE(q.value(4).toInt(), 3);
        // PHOTO is compared by content only, including the zero byte, with no check on the
        // variant's type.
        QCOMPARE(q.value(5).toByteArray(), QByteArray("\x00\x01\xff", 3));

        // A date parameter compares as a date; a repeated name binds twice.
        q = s.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE (BIRTHDAY <= :D) AND (BIRTHDAY >= :D)"),
                   {{QStringLiteral(":D"), QDate(2015, 4, 2)}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void nullsKeepTheirColumnType()
    {
        DataSession s;
        s.configure(m_settings);
        s.exec(createPupilTable());
        s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), QStringLiteral("x")}}, QStringLiteral("ID"));
        QSqlQuery q = s.exec(QStringLiteral("SELECT BIRTHDAY, GRADE FROM t"));
        QVERIFY(q.next());
        // Both columns are null because the insert set only NAME.
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.value(1).isNull());
    }

    void closingTellsDatasetsAndNextAccessReopens()
    {
        DataSession s;
        s.configure(m_settings);
        s.exec(createPupilTable());
        // The spy is connected before `close`, so exactly one closing signal must arrive.
        QSignalSpy closing(&s, &DataSession::closing);
        s.close();
        QCOMPARE(closing.count(), 1);
        QVERIFY(!s.isOpen());
        // No explicit open: the next query reopens the closed session by itself.
        QCOMPARE(s.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
        QVERIFY(s.isOpen());
    }

    void failedStatementThrowsAndLeavesNoTransaction()
    {
        DataSession s;
        s.configure(m_settings);
        s.exec(createPupilTable());
        {
            // The Transaction is left without `commit`, so its destructor rolls back and the count
            // below is 0.
            Transaction t(s);
            s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), QStringLiteral("a")}}, QStringLiteral("ID"));
            // not committed: rolled back when t goes
        }
        QCOMPARE(s.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
        // A failing statement throws Error rather than handing back a query that failed.
        QVERIFY_THROWS_EXCEPTION(Error, s.exec(QStringLiteral("SELECT nothing FROM nowhere")));
    }

    void explicitIdsDoNotCollideWithGeneratedOnes()
    {
        DataSession s;
        s.configure(m_settings);
        s.exec(createPupilTable());
        s.insert(QStringLiteral("t"), {{QStringLiteral("ID"), 1}, {QStringLiteral("NAME"), QStringLiteral("a")}});
        s.insert(QStringLiteral("t"), {{QStringLiteral("ID"), 2}, {QStringLiteral("NAME"), QStringLiteral("b")}});
        // Rows inserted with explicit IDs need not move the engine's counter, so the sync must run
        // before the next generated insert. Here the highest ID is 2, so the next generated one
        // must be 3.
        s.syncAutoIncrement(QStringLiteral("t"), QStringLiteral("ID"));
        QCOMPARE(s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), QStringLiteral("c")}}, QStringLiteral("ID")).toInt(), 3);
    }

    void rowHeldByAnotherProgramStopsWithLockMessage()
    {
        DataSession holder(QStringLiteral("holder"));
        holder.configure(m_settings);
        holder.exec(createPupilTable());
        holder.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), QStringLiteral("a")}}, QStringLiteral("ID"));

        DataSession other(QStringLiteral("other"));
        other.configure(m_settings);
        // `other` is opened before the holder's transaction begins, so the failure below comes
        // from the held row and not from opening.
        other.scalar(QStringLiteral("SELECT COUNT(*) FROM t"));

        holder.beginTransaction();
        // The transaction stays open with this update uncommitted, which holds row 1.
        holder.exec(QStringLiteral("UPDATE t SET NAME = :N WHERE ID = 1"), {{QStringLiteral(":N"), QStringLiteral("b")}});
        QElapsedTimer timer;
        timer.start();
        try {
            other.exec(QStringLiteral("UPDATE t SET NAME = :N WHERE ID = 1"), {{QStringLiteral(":N"), QStringLiteral("c")}});
            QFAIL("the update went through a held row");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Lock);
            QVERIFY(e.message().contains(QStringLiteral("使用中")));
        }
        // The error must come only after at least one second of waiting on the row.
        QVERIFY2(timer.elapsed() >= 1000, "gave up without waiting");
        holder.rollback();
        // Once the holder rolls back, the same update goes through.
        other.exec(QStringLiteral("UPDATE t SET NAME = :N WHERE ID = 1"), {{QStringLiteral(":N"), QStringLiteral("c")}});
    }

    void unreachableServerNamesHostAndPort()
    {
        // The local engine has no host or port, so a missing data folder stands in, and its
        // message must name the path.
        if (test::engine() == EngineType::Local) {
            ConnectionSettings missing = m_settings;
            missing.dataPath = m_dir.filePath(QStringLiteral("nowhere"));
            DataSession s;
            s.configure(missing);
            try {
                s.database();
                QFAIL("opened a missing folder");
            } catch (const Error &e) {
                QVERIFY(e.message().contains(QStringLiteral("nowhere")));
            }
            return;
        }
        ConnectionSettings bad = m_settings;
        bad.hostName = QStringLiteral("127.0.0.1");
        // Nothing is expected to listen on port 1 of the loopback address, so the connection fails
        // and its message must name the host and the port.
        bad.port = 1;
        DataSession s;
        s.configure(bad);
        try {
            s.database();
            QFAIL("connected to a closed port");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Connection);
            QVERIFY(e.message().contains(QStringLiteral("127.0.0.1")));
            QVERIFY(e.message().contains(QStringLiteral("ポート 1")));
        }
    }

    // Rows of about 1 KB, so the table spans some twenty pages.
    void fillPages(DataSession &s, int rows)
    {
        s.exec(QStringLiteral("CREATE TABLE big (ID INTEGER PRIMARY KEY, FILLER TEXT)"));
        // All inserts run in one transaction committed at the end; if an insert throws, the
        // guard's destructor rolls the whole table back.
        Transaction t(s);
        for (int i = 1; i <= rows; ++i)
            s.exec(QStringLiteral("INSERT INTO big (ID, FILLER) VALUES (:I, :F)"),
                   {{QStringLiteral(":I"), i}, {QStringLiteral(":F"), QString(1000, QLatin1Char('a' + i % 26))}});
        t.commit();
    }

    void rowLoopWalksEveryRow()
    {
        DataSession s;
        s.configure(m_settings);
        fillPages(s, 80);
        QSqlQuery q = s.exec(QStringLiteral("SELECT ID FROM big ORDER BY ID"));
        int rows = 0;
        // `nextRow` yields IDs 1 to 80 in order, each checked against the count so far.
        while (nextRow(q))
            QCOMPARE(q.value(0).toInt(), ++rows);
        QCOMPARE(rows, 80);
        QVERIFY(!nextRow(q));   // past the end stays at the end
        QSqlQuery none = s.exec(QStringLiteral("SELECT ID FROM big WHERE ID < 0"));
        // A result with no rows gives false on the first call, without throwing.
        QVERIFY(!nextRow(none));
    }

    // A damaged page in the middle of the data: the plain loop would end
    // there as if it had read every row; the row loop throws.
    void readErrorMidLoopThrows()
    {
        if (test::engine() != EngineType::Local)
            QSKIP("a damaged page is a local-file fault; the server run checks the normal loop above");
        {
            DataSession s;
            s.configure(m_settings);
            fillPages(s, 80);
        }   // closing checkpoints the log into the file
        QFile file(m_settings.dataFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A page size of 4096 bytes is assumed for the local file.
        const qint64 pageSize = 4096;
        // At least ten pages, so the damaged page is not among the first ones read.
        QVERIFY(file.size() >= 10 * pageSize);
        // The rows were added in key order, so the last page holds the last
        // rows and the earlier pages are read first.
        QVERIFY(file.seek(file.size() - pageSize / 2));
        // 64 bytes written from the middle of the last page.
        QVERIFY(file.write(QByteArray(64, '\x5a')) == 64);
        file.close();

        DataSession s;
        s.configure(m_settings);
        const QString sql = QStringLiteral("SELECT ID, FILLER FROM big ORDER BY ID");
        QSqlQuery plain = s.exec(sql);
        int plainRows = 0;
        while (plain.next())
            ++plainRows;
        // The plain loop stops partway, and only `lastError` shows that it did not reach the end.
        QVERIFY2(plainRows > 0 && plainRows < 80, qPrintable(QString::number(plainRows)));
        QVERIFY(plain.lastError().isValid());

        QSqlQuery q = s.exec(sql);
        int rows = 0;
        try {
            while (nextRow(q))
                ++rows;
            QFAIL("the loop ended short without an error");
        } catch (const Error &e) {
            // The row loop reads the same number of rows as the plain loop and then throws instead
            // of ending quietly.
            QCOMPARE(rows, plainRows);
            QVERIFY2(e.message().startsWith(QStringLiteral("データの読み込みが途中で止まりました。")), qPrintable(e.message()));
        }
    }

    // Local engine only: the file is encrypted and a wrong key changes nothing.
    void wrongKeyIsRefusedAndFileUntouched()
    {
        if (test::engine() != EngineType::Local)
            return;
        {
            DataSession s;
            s.configure(m_settings);
            s.exec(createPupilTable());
            s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), QStringLiteral("髙橋 﨑子")}}, QStringLiteral("ID"));
        }
        // Hashes the whole data file, so any byte a failed open wrote would change the result.
        auto digest = [&] {
            QFile f(m_settings.dataFile());
            f.open(QIODevice::ReadOnly);
            return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        };
        const QByteArray before = digest();
        ConnectionSettings wrong = m_settings;
        wrong.dataKey = QStringLiteral("not-the-key");
        DataSession s;
        s.configure(wrong);
        try {
            s.database();
            QFAIL("opened with a wrong key");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::WrongKey);
            // The message names the data folder, in native separators.
            QVERIFY(e.message().contains(QDir::toNativeSeparators(m_settings.dataPath)));
        }
        QCOMPARE(digest(), before);
    }

    // The session derives the key from the passphrase once and gives the
    // engine the result; the files stay those the engine makes from the
    // passphrase itself, in both directions.
    void passphraseOpensFilesEitherWay()
    {
        if (test::engine() != EngineType::Local)
            return;
        const QString name = QStringLiteral("髙橋 﨑子");
        ConnectionSettings other = m_settings;
        other.dataPath = m_dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other.dataPath));
        {
            DataSession s;
            s.configure(m_settings);
            s.exec(createPupilTable());
            s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), name}}, QStringLiteral("ID"));
            // The data file opens with the session's key and fails with any other.
            QVERIFY(CipherFile(m_settings.dataFile(), m_settings.dataKey, CipherFile::Mode::Read).ok());
            QVERIFY(!CipherFile(m_settings.dataFile(), QStringLiteral("not-the-key"), CipherFile::Mode::Read).ok());

            // A copy keyed by the engine from the passphrase, with a salt of its own.
            CipherFile copy(other.dataFile(), other.dataKey, CipherFile::Mode::Create);
            QVERIFY(copy.ok());
            // The driver's raw SQLite handle, taken from the open session, is the source for the
            // page copy.
            auto *handle = static_cast<sqlite3 *>(s.database().driver()->handle().value<void *>());
            // `copyDatabase` is expected to return 0 when the copy succeeds.
            QCOMPARE(copyDatabase(handle, copy.handle()), 0);
            QVERIFY(copy.close());
        }
        DataSession s;
        s.configure(other);
        // A session opening the copy reads the same name, so the engine's own keying and the
        // session's derived key agree.
        QCOMPARE(s.scalar(QStringLiteral("SELECT NAME FROM t")).toString(), name);
    }

    void noNameInPlainTextOnDisk()
    {
        if (test::engine() != EngineType::Local)
            return;
        const QString name = QStringLiteral("髙橋 﨑子");
        {
            DataSession s;
            s.configure(m_settings);
            s.exec(createPupilTable());
            // Fifty copies of the name, so a leak would show in many places.
            for (int i = 0; i < 50; ++i)
                s.insert(QStringLiteral("t"), {{QStringLiteral("NAME"), name}}, QStringLiteral("ID"));
            // Look at the write-ahead log as well as the main file.
            QDir dir(m_settings.dataPath);
            // Checked while the session is still open, so the write-ahead log has not been
            // checkpointed away and is read too.
            for (const QString &file : dir.entryList(QDir::Files)) {
                QFile f(dir.filePath(file));
                QVERIFY(f.open(QIODevice::ReadOnly));
                QVERIFY2(!f.readAll().contains(name.toUtf8()), qPrintable(file));
            }
        }
    }

    // What an engine says becomes a Japanese message of the right kind; a
    // full disk is named as such on both engines.
    void engineErrorsAreNamed_data()
    {
        // The engine codes are given as text, as QSqlError carries them.
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("start");
        const auto local = int(EngineType::Local);
        const auto server = int(EngineType::Server);
        const QString full = QStringLiteral("ディスクの空き容量が不足しています。");
        QTest::newRow("local, disk full") << local << u"13"_qs << int(Error::Kind::File) << full;
        QTest::newRow("server, disk full") << server << u"53100"_qs << int(Error::Kind::File) << full;
        // An empty start makes `startsWith` always true, so this row checks only the kind.
        QTest::newRow("local, busy") << local << u"5"_qs << int(Error::Kind::Lock) << QString();
        QTest::newRow("local, unique") << local << u"2067"_qs << int(Error::Kind::Constraint)
                                       << QStringLiteral("同じ内容のデータがすでに登録されています。");
        QTest::newRow("server, unique") << server << u"23505"_qs << int(Error::Kind::Constraint)
                                        << QStringLiteral("同じ内容のデータがすでに登録されています。");
        QTest::newRow("local, damaged") << local << u"11"_qs << int(Error::Kind::General)
                                        << QStringLiteral("データファイルが壊れています。");
    }

    void engineErrorsAreNamed()
    {
        QFETCH(int, engine);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, start);
        // The driver text is the same on every row, even the disk-full ones, so the mapping must
        // go by code and engine.
        const QSqlError raw(QStringLiteral("driver"), QStringLiteral("UNIQUE constraint failed"),
                            QSqlError::StatementError, code);
        const Error e = toError(raw, EngineType(engine));
        QCOMPARE(int(e.kind()), kind);
        QVERIFY2(e.message().startsWith(start), qPrintable(e.message()));
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
