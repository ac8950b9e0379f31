// pelmora-cli as the administrator runs it: a fresh program folder, a second
// run, a wrong password, the status output and the usage errors; --version
// of both programs, and the manual page and bash completion the build made.
#include "CliRun.h"
#include "app/settings/KihonSettings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace pelmora;

namespace {

// "table  版N  action  N件" lines: table → action.
QMap<QString, QString> tableLines(const QString &out)
{
    // Each match takes one whole output line, since MultilineOption lets ^ and $ bind to line
    // ends; "students  版3  作成  12件" gives captured(1) "students" and captured(3) "作成", so the
    // version and count are checked elsewhere by their own patterns.
    static const QRegularExpression line(QStringLiteral("^(\\w+)\\s+版(\\d+)\\s+(作成|更新|確認)\\s+(\\d+)件$"),
                                         QRegularExpression::MultilineOption);
    // A QMap keeps its keys sorted, so two outputs can be compared key list to key list; a table
    // that appears twice keeps the action of its last line.
    QMap<QString, QString> tables;
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        tables.insert(m.captured(1), m.captured(3));
    }
    return tables;
}

// exitCode stays -1, and out and err stay empty, when the program could not start, ran past the
// time limit or ended by a crash.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A program run with no display, no password and closed input.
Run run(const QString &program, const QStringList &args)
{
    // The display variables are removed so that neither program can reach a screen, and the
    // password variable is removed so that a password can come only from input, which is closed
    // below.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PELMORA_ADMIN_PASSWORD"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // With the write channel closed, standard input is at end of file, so any prompt that reads it
    // gets nothing at once instead of waiting out the 60 seconds.
    p.closeWriteChannel();
    Run r;
    // Output is read only after a normal exit within 60000 ms; a timeout or a crash leaves the
    // default Run so that callers see -1 and not partial text.
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
        r = {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    return r;
}

// PELMORA_SHARE is a string literal joined with the path at compile time, so the test reads the
// page the build installed there.
const QString ManPage = QStringLiteral(PELMORA_SHARE "/man/ja/man1/pelmora-cli.1");
// The page as text, without bold or underlining; warnings on standard error.
Run renderManPage()
{
    // -k runs the input through preconv so that the Japanese source is read as text, and -ww turns
    // on every warning so that any problem reaches standard error, which
    // manPageRendersWithoutWarnings requires to be empty.
    return run(QStringLiteral("groff"), {QStringLiteral("-k"), QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                                         QStringLiteral("-ww"), QStringLiteral("-P-cbu"), ManPage});
}

// This path is built the same way as ManPage, and completions() sources this file.
const QString Completion = QStringLiteral(PELMORA_SHARE "/bash-completion/completions/pelmora-cli");

// What bash offers for the last of `words` (the command line split as bash
// splits it), through the completion function the file defines.
QStringList completions(const QStringList &words)
{
    // Inside bash -c the word after the script is $0, so Completion becomes $1 and the words start
    // at $2; for {"pelmora-cli", "rep"} COMP_WORDS has 2 entries and COMP_CWORD is 1. The ";"
    // after the group lets printf run whatever the function returns. With no replies, printf
    // prints one empty line.
    const Run r = run(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("source \"$1\" && COMP_WORDS=(\"${@:2}\") && "
                                                 "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && { _pelmora_cli; } ; "
                                                 "printf '%s\\n' \"${COMPREPLY[@]}\""),
                                  QStringLiteral("bash"), Completion}
                          + words);
    // SkipEmptyParts turns that single empty line into an empty list; a failed run becomes one
    // entry that starts "(failed) " and carries standard error, so a failing comparison shows why.
    return r.exitCode == 0 ? r.out.split(u'\n', Qt::SkipEmptyParts) : QStringList{QStringLiteral("(failed) ") + r.err};
}

} // namespace

// Every test that needs a program folder takes one from freshHome(), so one test's schema,
// settings or failure cannot change what another test sees.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The counter is raised before use, so the folders are named home-1, home-2 and so on, and
    // none of them is used twice in one run of the test.
    int m_serial = 0;
    QString freshHome() { return m_dir.filePath(QStringLiteral("home-%1").arg(++m_serial)); }

private Q_SLOTS:
    // The first run on an empty folder must create every table, and a second run on the same
    // folder must only check them; this second run uses the "--home=" spelling after the command
    // word.
    void schemaOnFreshFolder()
    {
        const QString home = freshHome();
        const test::CliRun first = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QStringLiteral("kelpu"));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        const QMap<QString, QString> created = tableLines(first.out);
        // This is an exact count of the table lines, so adding a table to the schema means
        // changing this number.
        QCOMPARE(created.size(), 12);
        QCOMPARE(QSet<QString>(created.begin(), created.end()), QSet<QString>{QStringLiteral("作成")});
        // Besides the action, the address table has to report 52 rows.
        QVERIFY(first.out.contains(QRegularExpression(QStringLiteral("address_mst\\s+版\\d+\\s+作成\\s+52件"))));
        QVERIFY(QFileInfo(home + QStringLiteral("/data/students.db")).isFile());
        QVERIFY(!KihonSettings(home).isFirstStart());

        const test::CliRun second = test::runCli({QStringLiteral("schema"), QStringLiteral("--home=") + home}, QStringLiteral("kelpu"));
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        const QMap<QString, QString> checked = tableLines(second.out);
        // The second run has to list the same tables as the first, and each of them with the check
        // action only.
        QCOMPARE(checked.keys(), created.keys());
        QCOMPARE(QSet<QString>(checked.begin(), checked.end()), QSet<QString>{QStringLiteral("確認")});
    }

    void wrongPasswordIsRefused()
    {
        const QString home = freshHome();
        // This password differs only in letter case from the one the other tests give, so the
        // comparison has to be case-sensitive.
        const test::CliRun r = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QStringLiteral("KELPU"));
        QVERIFY(r.exitCode != 0);
        QVERIFY(r.err.contains(QStringLiteral("パスワードが違います")));
        QVERIFY(tableLines(r.out).isEmpty());
        QVERIFY(KihonSettings(home).isFirstStart());   // nothing written
        // A refused password must leave no data folder as well as no settings, so the check of the
        // password has to happen before anything is created.
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/data")));

        // Without the variable and with no terminal, the closed input refuses.
        const test::CliRun noInput = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")}, QString());
        QVERIFY(noInput.exitCode != 0);
        QVERIFY(KihonSettings(home).isFirstStart());
    }

    // Status is run on a folder that has never been set up, and then on one whose settings were
    // written directly; neither run may print a stored secret.
    void statusShowsNoSecrets()
    {
        const QString home = freshHome();
        const test::CliRun before = test::runCli({QStringLiteral("--home"), home, QStringLiteral("status")}, QString());
        QCOMPARE(before.exitCode, 0);
        QVERIFY(before.out.contains(home));
        QVERIFY(KihonSettings(home).isFirstStart());   // status writes nothing

        // Writing the record directly with KihonSettings lets the test put in secrets for a server
        // engine without running a schema, so status is the only command under test here.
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
        // Each listed string has to appear in neither stream, and the failure message names the
        // one that did appear.
        for (const QString &secret : {QStringLiteral("ServerSecret"), QStringLiteral("KeySecret"),
                                      QStringLiteral("pbkdf2"), QStringLiteral("kelpu")})
            QVERIFY2(!after.out.contains(secret) && !after.err.contains(secret), qPrintable(secret));
    }

    void rekeyTakesTheNewKeyFromTheEnvironmentOnly()
    {
        const QString home = freshHome();
        // The folder needs a working schema before rekey has any data to re-encrypt.
        const test::CliRun made = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));

        // No key typed (input closed): nothing changes.
        const test::CliRun none = test::runCli({QStringLiteral("--home"), home, QStringLiteral("rekey")});
        // Exit code 1 is what this test expects when rekey is given no new key, as opposed to the
        // 2 that the usage errors give.
        QCOMPARE(none.exitCode, 1);
        QVERIFY2(none.err.contains(QStringLiteral("新しい暗号キーが入力されませんでした")), qPrintable(none.err));
        // A refused rekey must leave the stored data key at the value the schema run left there.
        QCOMPARE(KihonSettings(home).read().dataKey, QStringLiteral("quorvalent"));

        // The variable is set only around this one run and is cleared right after it, so later
        // runs in this test process do not inherit the new key.
        qputenv("PELMORA_NEW_DATA_KEY", "Neu-7-key");
        const test::CliRun r = test::runCli({QStringLiteral("--home"), home, QStringLiteral("rekey")});
        qunsetenv("PELMORA_NEW_DATA_KEY");
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QStringLiteral("変更前のバックアップ")) && r.out.contains(QStringLiteral("rekey.db")),
                 qPrintable(r.out));
        // The new key must not be echoed on either stream.
        QVERIFY(!r.out.contains(QStringLiteral("Neu-7-key")) && !r.err.contains(QStringLiteral("Neu-7-key")));
        QCOMPARE(KihonSettings(home).read().dataKey, QStringLiteral("Neu-7-key"));

        // The next command opens the data with the stored new key.
        const test::CliRun after = test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")});
        QVERIFY2(after.exitCode == 0, qPrintable(after.err));
    }

    // Every command reads its arguments with the one parser, so a fault
    // reads the same whichever command it is in, and comes before any
    // password or data.
    void usageErrors_data()
    {
        // Exit code 2 marks a usage fault and comes with the usage text (checked in usageErrors);
        // 1 marks a folder or printer problem found while the arguments are read.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << 2 << QStringLiteral("使い方");
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << QStringLiteral("不明なコマンドです: frobnicate");
        QTest::newRow("home without folder") << QStringList{"status", "--home"} << 1
                                             << QStringLiteral("--home にはプログラムフォルダを指定してください。");
        QTest::newRow("unexpected argument") << QStringList{"status", "now"} << 2 << QStringLiteral("余分な引数です: now");
        QTest::newRow("second file") << QStringList{"import", "a.csv", "b.csv"} << 2 << QStringLiteral("余分な引数です: b.csv");
        QTest::newRow("unknown option") << QStringList{"export", "--all"} << 2 << QStringLiteral("不明なオプションです: --all");
        // textbook-files takes its output folder as a plain argument, so --out is an unknown
        // option for it, even though export takes the same word.
        QTest::newRow("option for a file") << QStringList{"textbook-files", "--out"} << 2
                                           << QStringLiteral("不明なオプションです: --out");
        QTest::newRow("missing value") << QStringList{"export", "--out"} << 2 << QStringLiteral("--out の値がありません。");
        // An option word in the place of a value is not taken as that value, so "--seed" leaves
        // --out without one.
        QTest::newRow("option for a value") << QStringList{"sample-mjk", "--out", "--seed", "1"} << 2
                                            << QStringLiteral("--out の値がありません。");
        QTest::newRow("missing argument") << QStringList{"import", "--dry-run"} << 2
                                          << QStringLiteral("取り込むファイルを指定してください。");
        QTest::newRow("missing option") << QStringList{"sample-mjk", "--pupils", "3"} << 2
                                        << QStringLiteral("--out を指定してください。");
        QTest::newRow("not a number") << QStringList{"demo-school", "--pupils", "many"} << 2
                                      << QStringLiteral("--pupils 'many' は整数ではありません。");
        QTest::newRow("number out of range") << QStringList{"sample-mjk", "--out", "x.csv", "--year", "1989"} << 2
                                             << QStringLiteral("--year '1989' は 1990〜2200 の範囲にありません。");
        // The new data key is never a command-line argument.
        QTest::newRow("key as argument") << QStringList{"rekey", "secret"} << 2 << QStringLiteral("余分な引数です: secret");
        QTest::newRow("not a choice") << QStringList{"sample-mjk", "--out", "x.csv", "--top-grade", "4"} << 2
                                      << QStringLiteral("--top-grade '4' は指定できません（3、6 のどれか）。");
        // Paper or a file, never both; the printer is looked for before the password.
        QTest::newRow("neither pdf nor print") << QStringList{"report", "roster"} << 2
                                               << QStringLiteral("--pdf FILE か --print のどちらか一つを指定してください。");
        QTest::newRow("pdf and print") << QStringList{"document", "youroku1", "--blank", "--pdf", "x.pdf", "--print"} << 2
                                       << QStringLiteral("--pdf FILE か --print のどちらか一つを指定してください。");
        QTest::newRow("copies for a file") << QStringList{"report", "roster", "--pdf", "x.pdf", "--print-copies", "2"} << 2
                                           << QStringLiteral("--printer と --print-copies は --print と一緒に指定してください。");
        // The printer lookup happens before the password prompt and gives exit code 1; since
        // usageErrors gives no password, reaching this message shows that the lookup came first.
        QTest::newRow("no such printer") << QStringList{"report", "roster", "--print", "--printer", "no-such-queue"} << 1
                                         << QStringLiteral("プリンタ「no-such-queue」はありません．");
    }

    // One number, the project's; nothing asked, no display needed, and the
    // program folder named is not made.
    void versionIsPrintedAlone_data()
    {
        // Both the CLI and the desktop program are checked, and each has to print its own name
        // before the shared version number.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("pelmora-cli") << QStringLiteral(PELMORA_CLI) << QStringLiteral("pelmora-cli");
        QTest::newRow("pelmora") << QStringLiteral(PELMORA_DESKTOP) << QStringLiteral("pelmora");
    }

    void versionIsPrintedAlone()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const QString home = freshHome();
        // --home is given before --version so that the test can check the folder it names is not
        // created.
        const Run r = run(program, {QStringLiteral("--home"), home, QStringLiteral("--version")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The whole of standard output has to be exactly "name version" and a newline, with
        // nothing else printed.
        QCOMPARE(r.out, name + QStringLiteral(" " PELMORA_VERSION "\n"));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(home));
    }

    void manPageRendersWithoutWarnings()
    {
        const Run r = renderManPage();
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // The page header has to name the program in capitals with its section number.
        QVERIFY(r.out.contains(QStringLiteral("PELMORA-CLI(1)")));
        // The ^ and $ in the pattern mean that each section heading must stand alone on its own
        // line, not just appear somewhere in the text.
        for (const QString &section : {QStringLiteral("NAME"), QStringLiteral("SYNOPSIS"), QStringLiteral("説明"),
                                       QStringLiteral("コマンド"), QStringLiteral("オプション")})
            QVERIFY2(r.out.contains(QRegularExpression(QStringLiteral("^") + section + QStringLiteral("$"),
                                                       QRegularExpression::MultilineOption)),
                     qPrintable(section));
    }

    // Each command the usage text lists, as the manual page shows it and as
    // bash completes it from its first letters.
    void referenceNamesEveryCommand_data()
    {
        QTest::addColumn<QString>("command");
        // --help runs while the rows are being built, so the list of commands checked always
        // matches what the program itself prints; if it prints nothing, no rows are made.
        const Run help = run(QStringLiteral(PELMORA_CLI), {QStringLiteral("--help")});
        // Only lines with exactly two spaces and then a lowercase word match; "  demo-school  ..."
        // gives "demo-school", and more deeply indented lines are skipped because their third
        // character is a space.
        static const QRegularExpression line(QStringLiteral("^  ([a-z][a-z-]*)(?: |$)"), QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(help.out); it.hasNext();) {
            const QString command = it.next().captured(1);
            QTest::newRow(qPrintable(command)) << command;
        }
    }

    void referenceNamesEveryCommand()
    {
        QFETCH(QString, command);
        const Run man = renderManPage();
        // In the rendered page the command has to start a line after one or more spaces, followed
        // by a space or the line end.
        QVERIFY2(man.out.contains(QRegularExpression(QStringLiteral("^ +") + QRegularExpression::escape(command)
                                                         + QStringLiteral("( |$)"),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(man.out));
        // The command without its last letter has to complete to the command; "report" becomes
        // "repor", which has to offer "report".
        QVERIFY(completions({QStringLiteral("pelmora-cli"), command.left(command.size() - 1)}).contains(command));
    }

    void completion_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("command") << QStringList{"pelmora-cli", "rep"} << QStringList{"report"};
        QTest::newRow("after --home") << QStringList{"pelmora-cli", "--home", "/tmp", "rep"} << QStringList{"report"};
        // bash splits "--home=/tmp" into "--home", "=" and "/tmp" because "=" breaks words, so the
        // completion has to skip that form of the option too.
        QTest::newRow("after --home=") << QStringList{"pelmora-cli", "--home", "=", "/tmp", "sta"} << QStringList{"status"};
        QTest::newRow("global option") << QStringList{"pelmora-cli", "--v"} << QStringList{"--version"};
        // QTEST compares the lists in order, so the options have to be offered in this order.
        QTest::newRow("command's options") << QStringList{"pelmora-cli", "export", "--"}
                                           << QStringList{"--top-grade", "--out"};
        QTest::newRow("option after a file") << QStringList{"pelmora-cli", "import", "a.csv", "--d"}
                                             << QStringList{"--dry-run"};
        QTest::newRow("command without options") << QStringList{"pelmora-cli", "status", "--"} << QStringList{};
        // A word that is no option is left to bash's own file names.
        QTest::newRow("file") << QStringList{"pelmora-cli", "import", "a"} << QStringList{};
    }

    void completion()
    {
        QFETCH(QStringList, words);
        // The result is compared against the "offered" column of the current row.
        QTEST(completions(words), "offered");
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Each row gets an unused folder and no password, so a fault has to be reported before
        // anything asks for one.
        const test::CliRun r = test::runCli(QStringList{QStringLiteral("--home"), freshHome()} + args, QString());
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        if (r.exitCode == 2)
            QVERIFY2(r.err.contains(QStringLiteral("使い方")), qPrintable(r.err));
        // A usage fault must print nothing on standard output, only on standard error.
        QVERIFY(r.out.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
