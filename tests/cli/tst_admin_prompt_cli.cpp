// The administrator password prompt of pelmora-cli on a terminal: echo is
// off while it waits, and a Ctrl+C or a kill at the prompt gives the
// terminal its echo back before the tool ends by that signal. A secret
// given in the environment is gone from /proc/PID/environ while it waits.
#include "CliRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

class TestAdminPromptCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static bool echoOn(int terminal)
    {
        termios t{};
        return tcgetattr(terminal, &t) == 0 && (t.c_lflag & ECHO);
    }

    // Reads what the tool writes to its terminal until `text` shows up or
    // the tool stops writing for a while.
    static QByteArray readUntil(int terminal, const QByteArray &text)
    {
        QByteArray seen;
        pollfd p{terminal, POLLIN, 0};
        while (!seen.contains(text) && poll(&p, 1, 30000) > 0) {
            char buffer[256];
            const ssize_t n = read(terminal, buffer, sizeof buffer);
            if (n <= 0)
                break;
            seen.append(buffer, n);
        }
        return seen;
    }

private Q_SLOTS:
    void echoComesBackWhenThePromptIsInterrupted_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << SIGINT;
        QTest::newRow("kill") << SIGTERM;
    }
    void echoComesBackWhenThePromptIsInterrupted()
    {
        QFETCH(int, signal);
        const QByteArray home = m_dir.filePath(QStringLiteral("home-%1").arg(signal)).toLocal8Bit();
        int terminal = -1;
        const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        QVERIFY(pid >= 0);
        if (pid == 0) {
            unsetenv("PELMORA_ADMIN_PASSWORD");
            execl(PELMORA_CLI, PELMORA_CLI, "--home", home.constData(), "schema", static_cast<char *>(nullptr));
            _exit(127);
        }
        const QByteArray shown = readUntil(terminal, QStringLiteral("管理者パスワード").toUtf8());
        QVERIFY2(shown.contains(QStringLiteral("管理者パスワード").toUtf8()), shown.constData());
        QVERIFY(!echoOn(terminal));

        kill(pid, signal);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
        QVERIFY2(echoOn(terminal), "the terminal was left without echo");
        close(terminal);
    }

    // Another program of the same user can read a process's environment as
    // it was started; a secret given there is wiped once taken.
    void secretsLeaveTheProcessEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("waitsAt");   // a prompt that comes after the secret was taken
        QTest::newRow("new data key") << QByteArray("PELMORA_NEW_DATA_KEY") << QByteArray("k3y-ne3ded-n0where")
                                      << QStringLiteral("管理者パスワード");
        QTest::newRow("administrator password") << QByteArray("PELMORA_ADMIN_PASSWORD") << QByteArray("kelpu")
                                                << QStringLiteral("新しい暗号キー");
    }
    void secretsLeaveTheProcessEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, waitsAt);
        const QString home = m_dir.filePath(QStringLiteral("home-") + QString::fromLatin1(variable));
        const pelmora::test::CliRun schema = pelmora::test::runCli({QStringLiteral("--home"), home, QStringLiteral("schema")});
        QVERIFY2(schema.exitCode == 0, qPrintable(schema.err));
        const QByteArray homeBytes = home.toLocal8Bit();
        int terminal = -1;
        const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        QVERIFY(pid >= 0);
        if (pid == 0) {
            unsetenv("PELMORA_ADMIN_PASSWORD");
            unsetenv("PELMORA_NEW_DATA_KEY");
            setenv(variable.constData(), value.constData(), 1);
            execl(PELMORA_CLI, PELMORA_CLI, "--home", homeBytes.constData(), "rekey", static_cast<char *>(nullptr));
            _exit(127);
        }
        const QByteArray shown = readUntil(terminal, waitsAt.toUtf8());
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        const bool opened = environment.open(QIODevice::ReadOnly);
        const QByteArray seen = environment.readAll();
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(terminal);

        QVERIFY2(shown.contains(waitsAt.toUtf8()), shown.constData());
        QVERIFY(opened);
        QVERIFY(seen.contains("PATH="));   // the rest of the environment is still there
        QVERIFY(!seen.contains(variable));
        QVERIFY(!seen.contains(value));
    }
};

QTEST_GUILESS_MAIN(TestAdminPromptCli)
#include "tst_admin_prompt_cli.moc"
