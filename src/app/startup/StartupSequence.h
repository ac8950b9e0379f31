#pragma once

#include "data/school/SchoolInfo.h"
#include "app/settings/KihonRecord.h"

#include <functional>

namespace pelmora {

class DataSession;
class KihonSettings;
class ShellPrompts;

// The start-up of the desktop program, from the settings to the sign-in:
//  - a program folder without settings demands the administrator password
//    and the settings dialog (refused: a message, then the program ends);
//  - the settings are read and the data session pointed at the data;
//  - an empty data path demands the same again;
//  - for the local engine the data folder is checked (created on request),
//    and the data file opens while the user types the password;
//  - the user password (cancelled: the program ends without a message);
//  - for the local engine the schema routine creates or upgrades the data
//    tables;
//  - the school facts and the master-data check, with a message when the
//    school, staff or class table is still empty.
// Errors (a folder that cannot be created, an engine error) are thrown as
// pelmora::Error and stop the remaining steps.
class StartupSequence
{
public:
    enum class Outcome { Ready, End };

    // What the main window learns along the way, as soon as it is known, so
    // that the steps before an error keep their effect.
    struct Events
    {
        std::function<void(const KihonRecord &)> settingsRead;   // caption
        std::function<void()> signedIn;                          // user mode 1
        std::function<void(const SchoolInfo &)> schoolRead;
        std::function<void(bool ready)> readyChecked;           // the user tab
    };

    StartupSequence(KihonSettings &settings, DataSession &session, ShellPrompts &prompts, Events events = {});

    // Every step, from the check for the settings on.
    Outcome run();
    // From reading the settings on: after a start-up that stopped with an
    // error, once the administrator has confirmed the settings again.
    Outcome runFromSettings();

    const KihonRecord &settings() const { return m_record; }
    const SchoolInfo &school() const { return m_school; }

private:
    bool demandAdministratorSetup(const KihonRecord &current);
    void readSettings();

    KihonSettings &m_settings;
    DataSession &m_session;
    ShellPrompts &m_prompts;
    Events m_events;
    KihonRecord m_record;
    SchoolInfo m_school;
};

// The data folder check and the schema routine, for a local engine: the
// start-up and the settings command run it after reading the settings.
// A declined folder is told and leaves the data tables missing (false).
bool checkLocalData(const KihonRecord &settings, DataSession &session, ShellPrompts &prompts);
// Its two halves, which the start-up runs on either side of the password.
bool checkLocalFolder(const KihonRecord &settings, ShellPrompts &prompts);
void checkLocalSchema(const KihonRecord &settings, DataSession &session, ShellPrompts &prompts);

} // namespace pelmora
