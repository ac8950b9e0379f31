#pragma once

#include "common/InstallLayout.h"

#include <QString>

namespace pelmora {

// What decides the program folder (see chooseProgramFolder).
struct ProgramFolderFacts
{
    QString explicitHome;              // --home, empty when not given
    QString executableDir;             // the folder of the running program
    bool executableDirWritable = false;
    bool installed = false;            // the programs are the installed ones
    QString systemHome;                // "ProgramFolder" of the machine's settings file
    QString userFolder;                // the user's data folder for Pelmora
};

// The program folder's rule: --home wins. A build tree keeps it beside the
// executables when that folder is writable; installed programs never write
// beside themselves and use the folder the machine's settings name, else
// the user's own data folder (so each user of a school PC has their own).
QString chooseProgramFolder(const ProgramFolderFacts &facts);

// The folder that holds Pelmora's own files: the settings, "Preset.ini",
// "MenuSettings" and a school's own templates (chooseProgramFolder).
class ProgramFolder
{
public:
    // Name of the per-user folder, the same for the desktop program and the
    // command-line tool.
    static constexpr const char *UserFolderName = "Pelmora";
    // Key of the machine's settings file (InstallLayout::systemSettingsFile)
    // that names one program folder for every user.
    static constexpr const char *SystemHomeKey = "ProgramFolder";

    // Uses the running application's folder; needs a QCoreApplication.
    static ProgramFolder locate(const QString &explicitHome = {});
    // The same with the executable's folder and the install layout given,
    // so tests can choose them.
    static ProgramFolder locate(const QString &explicitHome, const QString &executableDir,
                                const InstallLayout &layout = InstallLayout::compiledIn());

    // The folder's absolute path, created if it was missing; throws
    // pelmora::Error when it cannot be created.
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    // The data folder a fresh settings row points at.
    QString defaultDataPath() const;

private:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}
    static QString userFolder();
    // The folder the machine's settings file names; empty without one.
    // Throws pelmora::Error when it names a relative path.
    static QString systemHome(const InstallLayout &layout);

    QString m_path;
};

} // namespace pelmora
