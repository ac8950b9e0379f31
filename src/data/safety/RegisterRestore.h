#pragma once

#include <QHash>
#include <QString>

namespace pelmora {

class DataSession;

// Puts a backup of RegisterBackup back as the register. The file must be a
// backup of this session's engine (".db" or ".dump"), open with the data key
// (local) and hold no table of a newer layout than this program knows; else
// nothing changes. The restore runs as a bulk step: under the register lock
// and after a backup of the register it replaces.
//
// Local engine: the engine's online backup from the file into the open data
// file, so the write-ahead log and other connections stay consistent.
// Server: pg_restore --clean --if-exists in one transaction: all or nothing.
class RegisterRestore
{
public:
    RegisterRestore(DataSession &session, QString file);

    // Checks the file without changing anything; throws pelmora::Error.
    void check();
    // check(), then the restore. Returns the backup of the replaced register.
    QString run();

    // Layout versions by lower-case table name as the backup records them.
    QHash<QString, int> layoutVersions();

private:
    QHash<QString, int> localLayout();
    QHash<QString, int> serverLayout();
    void restoreLocal();
    void restoreServer();

    DataSession &m_session;
    QString m_file;
};

} // namespace pelmora
