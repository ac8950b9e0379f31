#pragma once

#include <QString>

#include <functional>

namespace pelmora {

// What the start-up and the main window ask or tell the user. The desktop
// program answers with dialogs and message boxes; tests answer in code.
class ShellPrompts
{
public:
    virtual ~ShellPrompts() = default;

    // The password dialog: word is "管理者" or "利用者"; accepts compares the
    // typed text with the stored password. False when cancelled.
    virtual bool checkPassword(const QString &word, const std::function<bool(const QString &)> &accepts) = 0;
    // The settings dialog; true when the user confirmed (and it was stored).
    virtual bool editSettings() = 0;
    virtual bool confirm(const QString &question) = 0;
    virtual void inform(const QString &message) = 0;
    // An error that stopped what the user asked for.
    virtual void showError(const QString &message) = 0;
};

} // namespace pelmora
