#include "cli/AdminPrompt.h"
#include "cli/CliTexts.h"

#include <QTextStream>

#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace pelmora::cli {

namespace {

// Turns the terminal's echo off for its lifetime.
class EchoOff
{
public:
    EchoOff()
    {
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    bool active() const { return m_active; }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

} // namespace

std::optional<QString> readSecretLine(QTextStream &err, const QString &prompt)
{
    err << prompt;
    err.flush();
    std::string line;
    bool got;
    {
        EchoOff echoOff;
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
    if (qEnvironmentVariableIsSet(AdminPasswordVariable)) {
        if (accepts(qEnvironmentVariable(AdminPasswordVariable)))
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
