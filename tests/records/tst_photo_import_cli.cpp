// pelmora-cli photo-import on both engines: the pre-check it always
// prints, --dry-run writing nothing (no backup, no photo), the import
// after a backup, and a command line it refuses.
#include "CliRun.h"
#include "PhotoFiles.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

// Runs the command line tool against a home prepared once. The slots share its database and run in
// declaration order, so the dry run sees no photos before importAfterABackup stores two.
class TestPhotoImportCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_home;
    QString m_zip;

    // Every run is pointed at the test's home with --home.
    QStringList cli(const QStringList &args) const { return QStringList{QStringLiteral("--home"), m_home} + args; }

    // One session serves the whole test object and rereads its settings from the home on each
    // call. Each helper closes it after its query, so it is closed while the tool runs.
    DataSession &session()
    {
        static DataSession s(QStringLiteral("photo-import-cli-test"));
        KihonSettings(m_home).KihondataRead(s);
        return s;
    }
    int count(const QString &sql)
    {
        const int n = session().scalar(sql).toInt();
        session().close();
        return n;
    }
    int photos() { return count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE PHOTO IS NOT NULL")); }
    int backups()
    {
        // Backups are counted as the files in the backup folder that the settings name.
        const QString folder = session().settings().backupPath();
        session().close();
        return int(QDir(folder).entryList(QDir::Files).size());
    }

private Q_SLOTS:
    // Sets up class 1-2 with three pupils. Of the zip's four files, 01 and 02 match, 05 names
    // nobody and 03 is no picture, so pupil 3 stays without a photo.
    void initTestCase()
    {
        m_home = m_dir.filePath(QStringLiteral("home"));
        test::prepareCliHome(m_home, test::freshDatabase(m_dir));
        test::TestSchool school(session());
        school.facts(QStringLiteral("小学校")).classRoom(1, QStringLiteral("2"));
        school.pupils(1, QStringLiteral("2"), 3, true);
        session().close();
        const QByteArray jpeg = test::pictureBytes(QSize(300, 400));
        m_zip = m_dir.filePath(QStringLiteral("1-2.zip"));
        QVERIFY(test::writeZip(m_zip, {{"1-2-01.jpg", jpeg}, {"1-2-02.jpg", jpeg}, {"1-2-05.jpg", jpeg},
                                       {"1-2-03.jpg", "scanner error"}}));
    }

    // A dry run still prints the pre-check lines, but writes neither a photo nor a backup.
    void dryRunWritesNothing()
    {
        const int before = backups();
        const test::CliRun r = test::runCli(cli({QStringLiteral("photo-import"), m_zip, QStringLiteral("--dry-run")}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        for (const QString &line : {QStringLiteral("ファイル             4 件"), QStringLiteral("取り込む写真         2 件"),
                                    QStringLiteral("該当する児童生徒がいないファイル 1 件:"), QStringLiteral("  1-2-05.jpg"),
                                    QStringLiteral("  1-2-03.jpg（JPEG・PNG の画像ではありません）"),
                                    QStringLiteral("取り込み後も写真のない在籍者（取り込む学級） 1 名:"),
                                    QStringLiteral("取り込み予定の写真 2 件（書き込んでいません）。")})
            QVERIFY2(r.out.contains(line), qPrintable(line + u'\n' + r.out));
        QCOMPARE(photos(), 0);
        QCOMPARE(backups(), before);
    }

    // A real import makes one backup before storing the two photos.
    void importAfterABackup()
    {
        const int before = backups();
        const test::CliRun r = test::runCli(cli({QStringLiteral("photo-import"), m_zip, QStringLiteral("--match"),
                                                 QStringLiteral("number")}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QStringLiteral("バックアップを作成しました: ")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("写真 2 件を保存しました。")));
        QCOMPARE(photos(), 2);
        QCOMPARE(backups(), before + 1);

        // A second run keeps the photos stored.
        const test::CliRun again = test::runCli(cli({QStringLiteral("photo-import"), m_zip}));
        // The second run gives no --match, yet finds the same two pupils and keeps their photos.
        QVERIFY2(again.out.contains(QStringLiteral("写真があるため変更しない児童生徒 2 名:")), qPrintable(again.out));
        QVERIFY(again.out.contains(QStringLiteral("写真 0 件を保存しました。")));
    }

    // Exit code 2 is expected for a bad command line and 1 for a missing source. Each refusal's
    // message is looked for in stderr.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("no path") << QStringList{"photo-import"} << 2 << "取り込むフォルダまたは .zip ファイル";
        QTest::newRow("unknown match") << QStringList{"photo-import", "x.zip", "--match", "name"} << 2 << "--match";
        QTest::newRow("missing source") << QStringList{"photo-import", "/nonexistent/photos"} << 1 << "が見つかりません";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const test::CliRun r = test::runCli(cli(args));
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestPhotoImportCli)
#include "tst_photo_import_cli.moc"
