#pragma once

#include "app/startup/ShellPrompts.h"

class QWidget;

namespace pelmora {

class DataSession;
class KihonSettings;

// The desktop program's answers to the start-up's questions: the password
// dialog, the settings dialog and message boxes over the main window.
class ShellDialogs : public ShellPrompts
{
public:
    ShellDialogs(QWidget *owner, KihonSettings &settings, QString defaultDataPath, DataSession *session = nullptr);

    bool checkPassword(const QString &word, const std::function<bool(const QString &)> &accepts) override;
    bool editSettings() override;
    bool confirm(const QString &question) override;
    void inform(const QString &message) override;
    void showError(const QString &message) override;

private:
    QWidget *m_owner;
    KihonSettings &m_settings;
    QString m_defaultDataPath;
    DataSession *m_session;
};

} // namespace pelmora
