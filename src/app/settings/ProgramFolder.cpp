/*
 * Finds Pelmora's program folder and makes sure it exists. locate() gathers ProgramFolderFacts:
 * with no explicit home it asks the install layout whether the executables are installed, tests
 * the executable folder for writing, reads the machine settings file for a shared home and works
 * out the per-user folder. chooseProgramFolder() picks one path from these facts, and
 * ensureFolder() makes it absolute and creates it before a ProgramFolder is built around it. File
 * paths are then joined onto that folder.
 */
#include "app/settings/ProgramFolder.h"
#include "app/settings/SettingsDefaults.h"
#include "common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace pelmora {

namespace {

bool isWritableFolder(const QString &dir)
{
    const QFileInfo info(dir);
    // An empty path counts as not writable.
    return !dir.isEmpty() && info.isDir() && info.isWritable();
}

QString ensureFolder(const QString &dir)
{
    // A relative path, such as a relative --home, is resolved against the current working folder.
    const QString absolute = QDir::cleanPath(QDir(dir).absolutePath());
    // mkpath creates any missing parent folders as well; an existing folder is left alone.
    if (!QFileInfo(absolute).isDir() && !QDir().mkpath(absolute))
        throw Error(QStringLiteral("プログラムフォルダ「%1」を作成できません。").arg(QDir::toNativeSeparators(absolute)),
                    Error::Kind::File);
    return absolute;
}

} // namespace

QString chooseProgramFolder(const ProgramFolderFacts &facts)
{
    // --home is taken as given; it is not tested for writing, only created if missing.
    if (!facts.explicitHome.isEmpty())
        return facts.explicitHome;
    if (facts.installed)
        return facts.systemHome.isEmpty() ? facts.userFolder : facts.systemHome;
    return facts.executableDirWritable ? facts.executableDir : facts.userFolder;
}

ProgramFolder ProgramFolder::locate(const QString &explicitHome)
{
    return locate(explicitHome, QCoreApplication::applicationDirPath());
}

ProgramFolder ProgramFolder::locate(const QString &explicitHome, const QString &executableDir,
                                    const InstallLayout &layout)
{
    ProgramFolderFacts facts;
    facts.explicitHome = explicitHome;
    facts.executableDir = executableDir;
    // With --home the other facts are never gathered, so a bad machine settings file cannot throw.
    if (explicitHome.isEmpty()) {
        facts.installed = layout.holds(executableDir);
        // Installed executables are never marked writable, so nothing is written beside them even
        // when their folder allows it.
        facts.executableDirWritable = !facts.installed && isWritableFolder(executableDir);
        if (facts.installed)
            facts.systemHome = systemHome(layout);
        facts.userFolder = userFolder();
    }
    return ProgramFolder(ensureFolder(chooseProgramFolder(facts)));
}

QString ProgramFolder::userFolder()
{
    // Not AppLocalDataLocation itself: that follows the application name,
    // which differs between pelmora and pelmora-cli, and both must share
    // one folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString::fromLatin1(UserFolderName));
}

QString ProgramFolder::systemHome(const InstallLayout &layout)
{
    // A missing settings file gives an empty home, which leads to the user folder.
    const QString file = layout.systemSettingsFile();
    if (!QFileInfo(file).isFile())
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    const QString home = settings.value(QString::fromLatin1(SystemHomeKey)).toString().trimmed();
    // Relative to what? Every user starts the programs from another folder.
    if (!home.isEmpty() && QDir::isRelativePath(home))
        throw Error(QStringLiteral("%1 の %2 には絶対パスを指定してください（%3）。")
                        .arg(QDir::toNativeSeparators(file), QString::fromLatin1(SystemHomeKey), home),
                    Error::Kind::File);
    return home;
}

QString ProgramFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString ProgramFolder::defaultDataPath() const
{
    return filePath(QString::fromLatin1(settingsDefaults::DataFolderName));
}

} // namespace pelmora
