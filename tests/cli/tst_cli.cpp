// pelmora-cli as the administrator runs it: a fresh program folder, a second
// run, a wrong password, the status output and the usage errors.
#include "CliRun.h"
#include "app/settings/KihonSettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace pelmora;

namespace {

// "table  版N  action  N件" lines: table → action.
QMap<QString, QString> tableLines(const QString &out)
{
    static const QRegularExpression line(QStringLiteral("^(\\w+)\\s+版(\\d+)\\s+(作成|更新|確認)\\s+(\\d+)件$"),
                                         QRegularExpression::MultilineOption);
    QMap<QString, QString> tables;
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        tables.insert(m.captured(1), m.captured(3));
    }
    return tables;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;
    QString freshHome() { return m_dir.filePath(QStringLiteral("home-%1").arg(++m_serial)); }

private Q_SLOTS:
    void schemaOnFreshFolder()
    {
        const QString home = freshHome();
        const test::CliRun first = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QStringLiteral("kelpu"));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        const QMap<QString, QString> created = tableLines(first.out);
        QCOMPARE(created.size(), 12);
        QCOMPARE(QSet<QString>(created.begin(), created.end()), QSet<QString>{QStringLiteral("作成")});
        QVERIFY(first.out.contains(QRegularExpression(QStringLiteral("address_mst\\s+版\\d+\\s+作成\\s+52件"))));
        QVERIFY(QFileInfo(home + QStringLiteral("/data/students.db")).isFile());
        QVERIFY(!KihonSettings(home).isFirstStart());

        const test::CliRun second = test::runCli({QStringLiteral("schema"), QStringLiteral("--home=") + home}, QStringLiteral("kelpu"));
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        const QMap<QString, QString> checked = tableLines(second.out);
        QCOMPARE(checked.keys(), created.keys());
        QCOMPARE(QSet<QString>(checked.begin(), checked.end()), QSet<QString>{QStringLiteral("確認")});
    }

    void wrongPasswordIsRefused()
    {
        const QString home = freshHome();
        const test::CliRun r = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QStringLiteral("KELPU"));
        QVERIFY(r.exitCode != 0);
        QVERIFY(r.err.contains(QStringLiteral("パスワードが違います")));
        QVERIFY(tableLines(r.out).isEmpty());
        QVERIFY(KihonSettings(home).isFirstStart());   // nothing written
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/data")));

        // Without the variable and with no terminal, the closed input refuses.
        const test::CliRun noInput = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QString());
        QVERIFY(noInput.exitCode != 0);
        QVERIFY(KihonSettings(home).isFirstStart());
    }

    void statusShowsNoSecrets()
    {
        const QString home = freshHome();
        const test::CliRun before = test::runCli({QStringLiteral("--home"), home, QStringLiteral("status")}, QString());
        QCOMPARE(before.exitCode, 0);
        QVERIFY(before.out.contains(home));
        QVERIFY(KihonSettings(home).isFirstStart());   // status writes nothing

        KihonSettings settings(home);
        KihonRecord r = KihonRecord::firstStart(home + QStringLiteral("/data"));
        r.dbType = EngineType::Server;
        r.hostName = QStringLiteral("dbhost");
        r.userPW = QStringLiteral("ServerSecret");
        r.dataKey = QStringLiteral("KeySecret");
        settings.write(r);

        const test::CliRun after = test::runCli({QStringLiteral("--home"), home, QStringLiteral("status")}, QString());
        QCOMPARE(after.exitCode, 0);
        QVERIFY(after.out.contains(QStringLiteral("クライアント／サーバ")));
        QVERIFY(after.out.contains(QStringLiteral("dbhost")));
        for (const QString &secret : {QStringLiteral("ServerSecret"), QStringLiteral("KeySecret"),
                                      QStringLiteral("pbkdf2"), QStringLiteral("kelpu")})
            QVERIFY2(!after.out.contains(secret) && !after.err.contains(secret), qPrintable(secret));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no command") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
        QTest::newRow("extra argument") << QStringList{"status", "now"} << 2;
        QTest::newRow("home without folder") << QStringList{"status", "--home"} << 1;
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        const test::CliRun r = test::runCli(args, QString());
        QTEST(r.exitCode, "exitCode");
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
