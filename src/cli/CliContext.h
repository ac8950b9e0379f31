#pragma once

#include "app/settings/KihonSettings.h"
#include "app/settings/ProgramFolder.h"
#include "data/engine/DataSession.h"

#include <QTextStream>

namespace pelmora::cli {

// What every command works with: the program folder, its settings, the data
// session and the two output streams.
class CliContext
{
public:
    explicit CliContext(const QString &home);

    const ProgramFolder &folder() const { return m_folder; }
    KihonSettings &settings() { return m_settings; }
    DataSession &session() { return m_session; }
    QTextStream &out() { return m_out; }
    QTextStream &err() { return m_err; }

    // The administrator's sign-in for commands that change data. A program
    // folder without settings gets the default settings once the (default)
    // password is given. Points the data session at the data and returns
    // the settings; throws pelmora::Error when refused.
    KihonRecord signInAdministrator();

private:
    ProgramFolder m_folder;
    KihonSettings m_settings;
    DataSession m_session;
    QTextStream m_out;
    QTextStream m_err;
};

} // namespace pelmora::cli
