/*
 * Owns one SQLite handle to a backup file, opened read-only or created read-write, keyed when a
 * key is given, and confirmed by a first query; the destructor closes it.
 */
#include "data/safety/CipherFile.h"

#include <QFile>

#include <sqlite3.h>

namespace pelmora {

CipherFile::CipherFile(const QString &path, const QString &key, Mode mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags = mode == Mode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(name.constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return;
    const QByteArray k = key.toUtf8();
    // An empty key skips sqlite3_key, so the file is opened unkeyed.
    if (!k.isEmpty() && sqlite3_key(m_db, k.constData(), int(k.size())) != SQLITE_OK)
        return;
    // A wrong key or a file of another kind shows at the first read.
    m_ok = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

CipherFile::~CipherFile()
{
    close();
}

QString CipherFile::errorText() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

bool CipherFile::close()
{
    if (!m_db)
        return true;
    // On failure the handle is kept, so errorText still reads the message and a later close can
    // try again; the destructor ignores the result.
    if (sqlite3_close(m_db) != SQLITE_OK)
        return false;
    m_db = nullptr;
    return true;
}

} // namespace pelmora
