#pragma once

#include <QString>

namespace pelmora {

// The folder that holds Pelmora's own files: the settings, "Preset.ini",
// "MenuSettings", the templates and the help. It lies beside the executable
// when that folder is writable, else in the user's data folder; a folder
// named with --home wins over both.
class ProgramFolder
{
public:
    // Name of the per-user folder, the same for the desktop program and the
    // command-line tool.
    static constexpr const char *UserFolderName = "Pelmora";

    // Uses the running application's folder; needs a QCoreApplication.
    static ProgramFolder locate(const QString &explicitHome = {});
    // The same with the executable's folder given, so tests can choose it.
    static ProgramFolder locate(const QString &explicitHome, const QString &executableDir);

    // The folder's absolute path, created if it was missing; throws
    // pelmora::Error when it cannot be created.
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;
    // The data folder a fresh settings row points at.
    QString defaultDataPath() const;

private:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}
    static QString userFolder();

    QString m_path;
};

} // namespace pelmora
