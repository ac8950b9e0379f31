#include "cli/AdminPrompt.h"
#include "cli/CliTexts.h"

#include <QTextStream>

#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <csignal>
#include <cstring>
#include <vector>

#include <termios.h>
#include <unistd.h>

namespace pelmora::cli {

namespace {

// The terminal as it was before the prompt, for a signal that ends the
// process while echo is off (Ctrl+C at the prompt, a kill).
termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restoreTerminalAndEnd(int signal)
{
    if (echoIsOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    // SA_RESETHAND put the default action back: the process ends by the signal as it would have.
    raise(signal);
}

// Turns the terminal's echo off for its lifetime; a signal that ends the
// process meanwhile puts it back on first.
class EchoOff
{
public:
    EchoOff()
    {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            return;
        struct sigaction restore{};
        restore.sa_handler = restoreTerminalAndEnd;
        sigemptyset(&restore.sa_mask);
        restore.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
            sigaction(EndingSignals[i], &restore, &m_previous[i]);
        echoIsOff = 1;
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        if (!m_active)
            putBack();
    }
    ~EchoOff()
    {
        if (m_active)
            putBack();
    }
    bool active() const { return m_active; }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    void putBack()
    {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoIsOff = 0;
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
            sigaction(EndingSignals[i], &m_previous[i], nullptr);
    }

    struct sigaction m_previous[std::size(EndingSignals)]{};
    bool m_active = false;
};

// The variable's value, taken out of the environment so that no program
// started later (pg_dump, LibreOffice) inherits it, and wiped where it
// was: removing a variable only drops the pointer to it, and its bytes stay
// readable in /proc/PID/environ for the life of the process.
std::optional<QString> takeVariable(const char *name)
{
    const std::size_t length = std::strlen(name);
    std::optional<QString> value;
    std::vector<char *> entries;
    for (char **e = environ; e && *e; ++e) {
        if (std::strncmp(*e, name, length) != 0 || (*e)[length] != '=')
            continue;
        if (!value)
            value = QString::fromLocal8Bit(*e + length + 1);   // the one getenv would give
        entries.push_back(*e);
    }
    if (!value)
        return std::nullopt;
    unsetenv(name);
    for (char *entry : entries)
        explicit_bzero(entry, std::strlen(entry));
    return value;
}

struct Secrets
{
    std::optional<QString> adminPassword;
    std::optional<QString> newDataKey;
};

const Secrets &secrets()
{
    static const Secrets taken{takeVariable(AdminPasswordVariable), takeVariable(NewDataKeyVariable)};
    return taken;
}

} // namespace

void takeEnvironmentSecrets()
{
    secrets();
}

std::optional<QString> newDataKeyFromEnvironment()
{
    return secrets().newDataKey;
}

std::optional<QString> takeSecretVariable(const char *name)
{
    return takeVariable(name);
}

std::optional<QString> readSecretLine(QTextStream &err, const QString &prompt)
{
    std::string line;
    bool got;
    {
        // Echo goes off before the prompt shows, so nothing typed at it is echoed.
        EchoOff echoOff;
        err << prompt;
        err.flush();
        got = bool(std::getline(std::cin, line));
        // The Enter was not echoed (or there is no terminal): end the prompt's line.
        if (echoOff.active() || !isatty(STDIN_FILENO)) {
            err << '\n';
            err.flush();
        }
    }
    if (!got)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

bool askAdministratorPassword(const std::function<bool(const QString &typed)> &accepts, QTextStream &err)
{
    if (const std::optional<QString> &given = secrets().adminPassword) {
        if (accepts(*given))
            return true;
        err << QString::fromUtf8(cliTexts::WrongPassword) << '\n';
        err.flush();
        return false;
    }
    for (int attempt = 0; attempt < PasswordTries; ++attempt) {
        const std::optional<QString> typed = readSecretLine(err, QString::fromUtf8(cliTexts::PasswordPrompt));
        if (!typed)
            return false;
        if (accepts(*typed))
            return true;
        err << QString::fromUtf8(cliTexts::WrongPassword) << '\n';
        err.flush();
    }
    return false;
}

} // namespace pelmora::cli
