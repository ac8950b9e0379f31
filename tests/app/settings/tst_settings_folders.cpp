// Where Pelmora keeps its files: the program folder (in a build tree and
// installed), the --home option and the check of the data folder.
#include "app/settings/DataPathCheck.h"
#include "app/settings/HomeOption.h"
#include "app/settings/ProgramFolder.h"
#include "common/Error.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtTest>

using namespace pelmora;

class TestSettingsFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every file of a test lives below this temporary folder, which is removed when the test
    // object is destroyed.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // A regular file: nothing can be created below it, not even by root.
    QString regularFile()
    {
        // Each call returns the same path; opening for writing creates the empty file, or
        // truncates it on later calls.
        const QString file = path(QStringLiteral("plain-file"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        return file;
    }

    static QString userFolder()
    {
        // With test mode on, this is a test location rather than the user's real one, so the
        // expected folder can be created without touching real data.
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               + QStringLiteral("/Pelmora"));
    }

    static void writeFile(const QString &file, const QByteArray &bytes)
    {
        // Parents are created first, because QSaveFile writes a temporary file beside the target
        // and renames it on commit.
        QDir().mkpath(QFileInfo(file).path());
        QSaveFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit());
    }

private Q_SLOTS:
    // Test mode must be on before any path is asked for, so the user-folder cases never reach the
    // real data location.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void programFolderRule_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("systemHome");
        QTest::addColumn<QString>("expected");
        const QString exe = QStringLiteral("/build/bin");
        const QString user = QStringLiteral("/home/u/.local/share/Pelmora");
        // The rule the rows encode: --home wins in both layouts. An installed program uses the
        // machine setting if there is one, else the user folder. A build tree uses its executable
        // folder when writable, else the user folder, and ignores the machine setting.
        QTest::newRow("build tree") << QString() << true << false << QString() << exe;
        QTest::newRow("build tree, read-only") << QString() << false << false << QString() << user;
        QTest::newRow("build tree, machine setting") << QString() << true << false << "/srv/p" << exe;
        QTest::newRow("installed") << QString() << false << true << QString() << user;
        // root may write to /usr/bin, but nothing goes there.
        QTest::newRow("installed, writable") << QString() << true << true << QString() << user;
        QTest::newRow("installed, machine setting") << QString() << false << true << "/srv/p" << "/srv/p";
        QTest::newRow("--home installed") << "/h" << false << true << "/srv/p" << "/h";
        QTest::newRow("--home build tree") << "/h" << true << false << QString() << "/h";
    }

    void programFolderRule()
    {
        // Each fact comes from the row; the executable and user folders are the same fixed paths
        // in every row.
        ProgramFolderFacts facts;
        QFETCH(QString, home);
        facts.explicitHome = home;
        facts.executableDir = QStringLiteral("/build/bin");
        QFETCH(bool, writable);
        facts.executableDirWritable = writable;
        QFETCH(bool, installed);
        facts.installed = installed;
        QFETCH(QString, systemHome);
        facts.systemHome = systemHome;
        facts.userFolder = QStringLiteral("/home/u/.local/share/Pelmora");
        QTEST(chooseProgramFolder(facts), "expected");
    }

    // The same rule on a made-up installation: the settings file of the
    // machine, and an installation without its templates.
    void installedProgramFolder()
    {
        // A made-up installation inside the temporary folder: binaries, templates and the machine
        // settings folder, with templates present so that the layout counts as installed.
        const InstallLayout layout{path(QStringLiteral("root/usr/bin")),
                                   path(QStringLiteral("root/usr/share/pelmora/templates")),
                                   path(QStringLiteral("root/etc/pelmora"))};
        QDir().mkpath(layout.binDir);
        QDir().mkpath(layout.templateDir);
        QVERIFY(layout.holds(layout.binDir + QStringLiteral("/")));
        // Without a settings file the user folder is chosen, even though this bin folder is
        // writable.
        QCOMPARE(ProgramFolder::locate({}, layout.binDir, layout).path(), userFolder());

        const QString shared = path(QStringLiteral("srv/pelmora"));
        // A comment line is allowed in the settings file; the named folder is taken and created.
        writeFile(layout.systemSettingsFile(), "# one folder for everyone\nProgramFolder=" + shared.toUtf8() + "\n");
        QCOMPARE(ProgramFolder::locate({}, layout.binDir, layout).path(), shared);
        QVERIFY(QFileInfo(shared).isDir());
        QCOMPARE(ProgramFolder::locate(path(QStringLiteral("own")), layout.binDir, layout).path(),
                 path(QStringLiteral("own")));

        // A relative ProgramFolder is refused with an Error whose message names the settings file.
        writeFile(layout.systemSettingsFile(), "ProgramFolder=pelmora\n");
        try {
            ProgramFolder::locate({}, layout.binDir, layout);
            QFAIL("a relative folder was taken");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(layout.systemSettingsFile()), qPrintable(e.message()));
        }

        // Programs in that folder without the built-in templates are a build.
        QVERIFY(QDir(layout.templateDir).removeRecursively());
        QCOMPARE(ProgramFolder::locate({}, layout.binDir, layout).path(), layout.binDir);
    }

    void programFolder()
    {
        // With no layout given, a writable executable folder inside the temporary folder becomes
        // the program folder.
        const QString exeDir = path(QStringLiteral("bin"));
        QDir().mkpath(exeDir);
        QCOMPARE(ProgramFolder::locate({}, exeDir).path(), exeDir);

        // --home wins and is created with its parents.
        const QString home = path(QStringLiteral("homes/school"));
        const ProgramFolder explicitHome = ProgramFolder::locate(home, exeDir);
        QCOMPARE(explicitHome.path(), home);
        QVERIFY(QFileInfo(home).isDir());
        QCOMPARE(explicitHome.defaultDataPath(), home + QStringLiteral("/data"));

        // Beside an executable that cannot be written to: the user's folder.
        const QString unwritable = regularFile() + QStringLiteral("/bin");
        const ProgramFolder user = ProgramFolder::locate({}, unwritable);
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 + QStringLiteral("/Pelmora");
        QCOMPARE(user.path(), QDir::cleanPath(expected));
        QVERIFY(QFileInfo(user.path()).isDir());

        // A --home that cannot be created throws instead of falling back.
        QVERIFY_THROWS_EXCEPTION(Error, ProgramFolder::locate(regularFile() + QStringLiteral("/home"), exeDir));
    }

    void homeOption_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("rest");
        // The option may come before or after the command, as two arguments or in = form, and the
        // other arguments keep their order.
        QTest::newRow("none") << QStringList{} << QString() << QStringList{};
        QTest::newRow("before command") << QStringList{"--home", "/srv/p", "schema"} << "/srv/p" << QStringList{"schema"};
        QTest::newRow("equals form") << QStringList{"schema", "--home=/srv/q", "x"} << "/srv/q" << QStringList{"schema", "x"};
        QTest::newRow("command only") << QStringList{"status"} << QString() << QStringList{"status"};
    }

    void homeOption()
    {
        QFETCH(QStringList, args);
        const HomeOption option = takeHomeOption(args);
        QTEST(option.home, "home");
        QTEST(option.rest, "rest");
    }

    void homeOptionWithoutFolder_data()
    {
        QTest::addColumn<QStringList>("args");
        // A --home with nothing after it, an empty next argument or an empty = value all throw.
        QTest::newRow("last") << QStringList{"schema", "--home"};
        QTest::newRow("empty") << QStringList{"--home", "", "schema"};
        QTest::newRow("empty equals") << QStringList{"--home=", "schema"};
    }

    void homeOptionWithoutFolder()
    {
        QFETCH(QStringList, args);
        QVERIFY_THROWS_EXCEPTION(Error, takeHomeOption(args));
    }

    void dataPathCheck_data()
    {
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");

        // The folder is created here, at data time, so the first row starts with a folder that
        // exists and the others with folders that do not.
        const QString existing = path(QStringLiteral("existing"));
        QDir().mkpath(existing);
        const QString declinedMessage =
            QStringLiteral("データフォルダが正しく設定されていません．\r\n基本設定をやり直してください．");
        QTest::newRow("exists") << existing << false << false << true << QString();
        QTest::newRow("create yes") << path(QStringLiteral("a/b/data")) << true << true << true << QString();
        QTest::newRow("declined") << path(QStringLiteral("declined/data")) << false << true << false << declinedMessage;
    }

    void dataPathCheck()
    {
        QFETCH(QString, dataPath);
        QFETCH(bool, answer);
        const bool existed = QFileInfo(dataPath).isDir();

        QStringList questions;
        // The callback records each question and answers with the row's value, so the test sees
        // whether and how it was asked.
        const DataPathCheckResult result = DatapathCheck(dataPath, [&](const QString &q) {
            questions << q;
            return answer;
        });

        QTEST(!questions.isEmpty(), "asked");
        if (!questions.isEmpty())
            QCOMPARE(questions, QStringList{dataPath + QStringLiteral("は存在しません。作成しますか？")});
        QTEST(result.ok, "ok");
        QTEST(result.message, "message");
        // The folder exists afterwards only if it did before or the answer was yes; a refusal
        // creates nothing.
        QCOMPARE(QFileInfo(dataPath).isDir(), existed || answer);
    }

    void dataPathCannotBeCreated_data()
    {
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<bool>("readOnlyParent");
        QTest::newRow("under a regular file") << regularFile() + QStringLiteral("/data") << false;
        QTest::newRow("read-only parent") << path(QStringLiteral("locked/data")) << true;
    }

    void dataPathCannotBeCreated()
    {
        QFETCH(QString, dataPath);
        QFETCH(bool, readOnlyParent);
        const QString parent = QFileInfo(dataPath).path();
        if (readOnlyParent) {
            QDir().mkpath(parent);
            // The owner may read and enter but not write, so creating the data folder below it
            // fails.
            QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Root can write to the folder regardless, so the case is skipped rather than reported
            // as a failure.
            if (QFileInfo(parent).isWritable())
                QSKIP("this user writes to read-only folders (root)");
        }
        // Write permission is restored on every exit after this point, so the temporary folder can
        // still be removed.
        const auto restore = qScopeGuard([&] {
            if (readOnlyParent)
                QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });

        try {
            // The callback agrees to create, so the error comes from the failed creation, not from
            // a refusal.
            DatapathCheck(dataPath, [](const QString &) { return true; });
            QFAIL("no error for a folder that cannot be created");
        } catch (const Error &e) {
            QCOMPARE(e.message(), dataPath + QStringLiteral(" が作成できませんでした．\n基本設定をやり直してください．"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFolders)
#include "tst_settings_folders.moc"
