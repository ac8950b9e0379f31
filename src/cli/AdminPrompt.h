#pragma once

#include <QString>

#include <functional>
#include <optional>

class QTextStream;

namespace pelmora::cli {

inline constexpr const char *AdminPasswordVariable = "PELMORA_ADMIN_PASSWORD";
inline constexpr int PasswordTries = 3;
inline constexpr const char *NewDataKeyVariable = "PELMORA_NEW_DATA_KEY";

// Takes the secrets scripts give in the environment (the administrator
// password, a new data key) out of it, first thing in main, before any
// thread or child could see them: once taken, neither the environment nor
// /proc/PID/environ holds them.
void takeEnvironmentSecrets();
// PELMORA_NEW_DATA_KEY as it was given, if it was.
std::optional<QString> newDataKeyFromEnvironment();
// A secret that one command takes from the environment (server-init's
// PGPASSWORD), taken out of it and wiped as the two above.
std::optional<QString> takeSecretVariable(const char *name);

// One line from standard input after prompt, read without echo on a
// terminal (echo comes back however the prompt ends); nothing at the
// input's end.
std::optional<QString> readSecretLine(QTextStream &err, const QString &prompt);

// Asks for the administrator password as the administrator tab does: a
// wrong one says "パスワードが違います". Scripts give it in the environment
// variable (one try; it is taken out of the environment when read);
// otherwise it is read from the terminal without echo, up to three tries,
// and echo comes back however the prompt ends (Ctrl+C too). True when
// accepts() took one.
bool askAdministratorPassword(const std::function<bool(const QString &typed)> &accepts, QTextStream &err);

} // namespace pelmora::cli
