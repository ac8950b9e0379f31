// pelmora-cli demo-school on a fresh program folder, again on the filled
// one, and with options it does not take.
#include "CliRun.h"

#include <QRegularExpression>
#include <QtTest>

// Both tests use folders inside one temporary directory; the filled folder is kept between the
// runs of fillsOnceThenRefuses.
class TestDemoSchoolCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // The same command runs twice on one folder: the first run fills it with 30 pupils, and the
    // second has to refuse with exit code 1, name the 30 records already there and print nothing
    // on standard output.
    void fillsOnceThenRefuses()
    {
        const QString home = m_dir.filePath(QStringLiteral("home"));
        const QStringList command{QStringLiteral("--home"), home, QStringLiteral("demo-school"), QStringLiteral("--pupils"),
                                  QStringLiteral("30")};
        const pelmora::test::CliRun first = pelmora::test::runCli(command);
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QVERIFY(first.out.contains(QRegularExpression(QStringLiteral("児童生徒\\s+30人"))));
        QVERIFY(first.out.contains(QStringLiteral("見本小学校")));
        QVERIFY(first.out.contains(QStringLiteral("7737")));   // a fresh folder signs in with the defaults
        QVERIFY(first.err.contains(QStringLiteral("児童生徒マスタ登録処理")));
        // The settings name the office, as the main window's caption shows it.
        const pelmora::test::CliRun status
            = pelmora::test::runCli({QStringLiteral("--home"), home, QStringLiteral("status")});
        // \S* lets the office name carry a prefix before the school name on the status line.
        QVERIFY2(status.out.contains(QRegularExpression(QStringLiteral("所属名称: \\S*見本小学校"))), qPrintable(status.out));

        // The second run has to find the pupils the first one wrote, so it must not start again
        // from an empty folder.
        const pelmora::test::CliRun second = pelmora::test::runCli(command);
        QCOMPARE(second.exitCode, 1);
        QVERIFY(second.err.contains(QStringLiteral("見本の学校は作成しません")));
        QVERIFY(second.err.contains(QStringLiteral("児童生徒 30件")));
        QVERIFY(second.out.isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // Both 0 and 8001 lie outside what --pupils accepts, so each has to give exit code 2.
        QTest::newRow("no pupils") << QStringList{QStringLiteral("--pupils"), QStringLiteral("0")};
        QTest::newRow("too many pupils") << QStringList{QStringLiteral("--pupils"), QStringLiteral("8001")};
        QTest::newRow("no number") << QStringList{QStringLiteral("--pupils")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--high-school")};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        // This folder is never filled; after each row its settings file must still not exist.
        const QString home = m_dir.filePath(QStringLiteral("unused"));
        const pelmora::test::CliRun r
            = pelmora::test::runCli(QStringList{QStringLiteral("--home"), home, QStringLiteral("demo-school")} + args);
        // Every row is a usage fault, so the exit code has to be 2 and standard error has to name
        // the command.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("demo-school")));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/kihonset.db")));   // refused before the sign-in
    }
};

// No display is needed, since QTEST_GUILESS_MAIN uses a QCoreApplication.
QTEST_GUILESS_MAIN(TestDemoSchoolCli)
#include "tst_demo_school_cli.moc"
