#pragma once

#include <QString>

namespace pelmora {

class DataSession;

// A backup of the whole register, written whole or not at all: into a
// temporary name beside the target, checked, made owner-only (0600) and
// renamed when complete.
//
// Local engine: the engine's online backup from the open session into a
// file encrypted with the same key ("….db"). Server: pg_dump in its custom
// format ("….dump"), its exit code checked and the archive read back.
class RegisterBackup
{
public:
    explicit RegisterBackup(DataSession &session) : m_session(session) {}

    // A backup for the step into the session's backup folder (created
    // owner-only when missing); afterwards only the newest of Pelmora's
    // backups there are kept, as many as the settings say. Returns the file.
    // Throws pelmora::Error with the reason (a full disk named as such).
    QString write(const QString &stepSlug);

    // A backup into the file the administrator named; a file already there
    // is replaced only once the new one is complete.
    void writeTo(const QString &file);

    // ".db" or ".dump": what a backup of this session's engine is called.
    QString suffix() const;

private:
    void writeLocal(const QString &partial);
    void writeServer(const QString &partial);

    DataSession &m_session;
};

} // namespace pelmora
