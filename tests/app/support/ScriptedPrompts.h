#pragma once

#include "app/settings/KihonRecord.h"
#include "app/startup/ShellPrompts.h"
#include "data/engine/ConnectionSettings.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

namespace pelmora {
class DataSession;
class KihonSettings;
}

namespace pelmora::test {

// Answers the start-up's questions from a script and writes down every
// question and message, in order:
//   "password:管理者", "settings", "confirm:…", "inform:…", "error:…".
class ScriptedPrompts : public ShellPrompts
{
public:
    QStringList log;
    // What is typed at each password prompt; a word in `cancel` is cancelled.
    QHash<QString, QString> typed = {{QStringLiteral("管理者"), QStringLiteral("kelpu")},
                                     {QStringLiteral("利用者"), QStringLiteral("7737")}};
    QSet<QString> cancel;
    bool confirmAnswer = true;
    // The settings dialog: stores a row and returns true, unless cancelled.
    std::function<bool()> settingsDialog;

    bool checkPassword(const QString &word, const std::function<bool(const QString &)> &accepts) override;
    bool editSettings() override;
    bool confirm(const QString &question) override;
    void inform(const QString &message) override;
    void showError(const QString &message) override;

    // Log entries of one kind ("inform", "error" …), without the prefix.
    QStringList entries(const QString &kind) const;
};

// The settings row that points at a test database, under an office name.
KihonRecord settingsFor(const ConnectionSettings &database, const QString &office = QStringLiteral("テスト小学校"));

// A settings dialog that confirms with `record`.
std::function<bool()> confirmSettings(KihonSettings &settings, const KihonRecord &record);

// One school row, one staff member and one class: what the user menu needs.
void addMasterData(DataSession &session, const QString &kind = QStringLiteral("小学校"));

} // namespace pelmora::test
