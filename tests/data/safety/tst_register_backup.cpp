// Backups and restore of the register on both engines: the round trip, the
// refusal of a newer layout, retention and the partial files of a killed
// backup, what a failed backup stops, and the server's TLS mode kept by the
// client programs.
#include "EmptyRegister.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/BackupFolder.h"
#include "data/safety/BulkStep.h"
#include "data/safety/RegisterBackup.h"
#include "data/safety/RegisterLock.h"
#include "data/safety/RegisterRestore.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

using namespace pelmora;

class TestRegisterBackup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    // Id of the one pupil that init creates, read and changed by grade and setGrade.
    int m_pupil = 0;

    QString grade()
    {
        // Returned as text, so it compares with "2" or "5" whatever column type the engine
        // reports.
        return m_session->scalar(QStringLiteral("SELECT GAKUNEN FROM student_mst WHERE STUDENT_ID = :I"),
                                 {{QStringLiteral(":I"), m_pupil}})
            .toString();
    }
    void setGrade(int grade)
    {
        m_session->exec(QStringLiteral("UPDATE student_mst SET GAKUNEN = :G WHERE STUDENT_ID = :I"),
                        {{QStringLiteral(":G"), grade}, {QStringLiteral(":I"), m_pupil}});
    }
    QString backupPath() const { return m_session->settings().backupPath(); }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
        test::TestSchool school(*m_session);
        // The pupil starts in grade 2, the value the round trip must bring back.
        m_pupil = school.pupil({.household = school.household(), .grade = 2});
    }

    void restoreBringsBackTheRegisterOfTheBackup()
    {
        const QString file = RegisterBackup(*m_session).write(QStringLiteral("grade-advance"));
        // The name is 8 digits, a dash, 6 digits, a dash, the label, then ".db" or ".dump"
        // depending on the engine.
        QVERIFY(QFileInfo(file).fileName().contains(QRegularExpression(
            QStringLiteral("^\\d{8}-\\d{6}-grade-advance\\.(db|dump)$"))));
        // The mask 0x7077 keeps the owner, group and other bits and drops the
        // ReadUser/WriteUser/ExeUser bits (0x0700), which depend on who runs the test. Only owner
        // read and write may remain.
        QCOMPARE(QFile::permissions(file) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFile::permissions(backupPath()) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(QDir(backupPath()).entryList(QDir::Files).size(), 1);   // no partial file left

        // Changed after the backup, so the restore must bring back 2, and restoring the file it
        // replaced must bring back 5.
        setGrade(5);
        const QString replaced = RegisterRestore(*m_session, file).run();
        QCOMPARE(grade(), QStringLiteral("2"));
        // What the restore replaced was backed up first.
        QVERIFY(QFileInfo(replaced).fileName().contains(QStringLiteral("-restore")));
        RegisterRestore(*m_session, replaced).run();
        QCOMPARE(grade(), QStringLiteral("5"));
    }

    void newerLayoutIsRefusedUntouched()
    {
        // Only the backup carries minor version 99; the live register goes back to 1, so the
        // backup claims a newer layout than the program's.
        m_session->exec(QStringLiteral("UPDATE pelmora_layout SET MINOR_VERSION = 99 WHERE TABLE_NAME = 'student_mst'"));
        const QString newer = RegisterBackup(*m_session).write(QStringLiteral("backup"));
        m_session->exec(QStringLiteral("UPDATE pelmora_layout SET MINOR_VERSION = 1 WHERE TABLE_NAME = 'student_mst'"));
        setGrade(5);
        try {
            RegisterRestore(*m_session, newer).run();
            QFAIL("a backup of a newer layout was restored");
        } catch (const Error &e) {
            // The error is a Schema error, and its message names the table whose layout is newer.
            QCOMPARE(e.kind(), Error::Kind::Schema);
            QVERIFY2(e.message().contains(QStringLiteral("student_mst")), qPrintable(e.message()));
        }
        QCOMPARE(grade(), QStringLiteral("5"));
        // The folder still holds only the one backup made above.
        QCOMPARE(BackupFolder(backupPath()).backups().size(), 1);   // not even a backup of the refusal
    }

    void otherFilesAreNotRestored()
    {
        // The name ends in .db, but the content is plain text, so check must throw before any
        // restore is tried.
        const QString text = m_dir.filePath(QStringLiteral("notes.db"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a register");
        f.close();
        QVERIFY_THROWS_EXCEPTION(Error, RegisterRestore(*m_session, text).check());
    }

    void retentionKeepsTheNewestOfItsOwnAndLeftoversGo()
    {
        ConnectionSettings settings = m_session->settings();
        // Keeps at most three backups written by the program.
        settings.backupKeep = 3;
        m_session->configure(settings);
        BackupFolder folder(backupPath());
        folder.prepare();
        // What killed backups leave, of either engine, and files not ours.
        const QStringList leftovers{QStringLiteral("20200101-000000-grade-advance.db.part"),
                                    QStringLiteral("20200101-000000-grade-advance.db.part-journal"),
                                    QStringLiteral("20200101-000001-siblings-2.dump.part")};
        const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("mine.dump"),
                                 QStringLiteral("notes.txt.part")};
        for (const QString &name : leftovers + others) {
            QFile f(QDir(backupPath()).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Every file gets the same dump header as content, so only its name can tell what is a
            // leftover.
            f.write("PGDMP");
        }
        QStringList written;
        // Five backups in quick succession, often within one second.
        for (int i = 0; i < 5; ++i)
            written << RegisterBackup(*m_session).write(QStringLiteral("siblings"));
        const QStringList kept = folder.backups();
        QCOMPARE(kept.size(), 3);
        // The last three written are kept in the order they were written, even when their
        // timestamps match.
        QCOMPARE(kept, written.mid(2));   // the newest, even within one second
        const QStringList left = QDir(backupPath()).entryList(QDir::Files);
        // Six files: the three backups kept plus the three files that are not the program's; the
        // three leftovers are gone.
        QCOMPARE(left.size(), 6);
        for (const QString &name : others)
            QVERIFY2(left.contains(name), qPrintable(name));
    }

    void serverToolsKeepTheTlsMode_data()
    {
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<bool>("written");   // the test server offers no TLS
        QTest::newRow("disable") << QStringLiteral("disable") << true;
        QTest::newRow("prefer") << QStringLiteral("prefer") << true;
        // Require and verify-full must fail against the test server, while disable and prefer go
        // through without TLS.
        QTest::newRow("require") << QStringLiteral("require") << false;
        QTest::newRow("verify-full") << QStringLiteral("verify-full") << false;
    }

    void serverToolsKeepTheTlsMode()
    {
        if (test::engine() != EngineType::Server)
            QSKIP("the local engine starts no client program");
        QFETCH(QString, sslMode);
        QFETCH(bool, written);
        ConnectionSettings settings = m_session->settings();
        settings.sslMode = sslMode;
        DataSession session(QStringLiteral("tls"));
        session.configure(settings);
        // What the shell set must not weaken the settings' mode.
        qputenv("PGSSLMODE", "disable");
        // Unsets the variable when the function ends, including when a check returns early.
        auto unset = qScopeGuard([] { qunsetenv("PGSSLMODE"); });
        try {
            const QString file = RegisterBackup(session).write(QStringLiteral("backup"));
            // Reaching this point in a row that expects a failure fails the test.
            QVERIFY2(written, "a dump went through a connection without TLS");
            QVERIFY(QFileInfo::exists(file));
        } catch (const Error &e) {
            QVERIFY2(!written, qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("SSL")), qPrintable(e.message()));
            // A failed dump leaves no partial file behind.
            QVERIFY(QDir(backupPath()).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
        }
    }

    void failedBackupStopsTheStepBeforeItStarts()
    {
        ConnectionSettings settings = m_session->settings();
        // The backup folder setting points at a regular file, so the backup cannot create its
        // folder.
        settings.backupFolder = m_dir.filePath(QStringLiteral("a-file"));
        m_session->configure(settings);
        QFile f(settings.backupFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        try {
            // Constructing the guard takes the lock and the backup; if it returns, the step would
            // have gone on without one.
            const BulkStep guard(*m_session, BulkStepKind::GradeAdvance);
            QFAIL("the step went on without a backup");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("学年更新を中止しました")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("同じ名前のファイルがあります")), qPrintable(e.message()));
        }
        // The lock went with the failed guard.
        const RegisterLock again(*m_session, BulkStepKind::Siblings, std::chrono::milliseconds(0));
    }

    void secondLockNamesTheRunningStep()
    {
        // A second session on the same settings stands in for another program; it waits 300 ms,
        // then must get a Lock error with the full message naming the import.
        const RegisterLock held(*m_session, BulkStepKind::MjkImport);
        DataSession other(QStringLiteral("other"));
        other.configure(m_session->settings());
        try {
            const RegisterLock second(other, BulkStepKind::GradeAdvance, std::chrono::milliseconds(300));
            QFAIL("two bulk steps held the register");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Lock);
            QCOMPARE(e.message(),
                     QStringLiteral("この名簿では別の処理（MJKデータ取込）が実行中です。終わってから、もう一度実行してください。"));
        }
    }
};

QTEST_GUILESS_MAIN(TestRegisterBackup)
#include "tst_register_backup.moc"
