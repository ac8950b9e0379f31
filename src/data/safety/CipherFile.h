#pragma once

#include <QString>

struct sqlite3;

namespace pelmora {

// A backup file of the local engine, opened on its own with the data key
// for the length of one copy or check. Unlike the data session it sets no
// journal mode, so opening a backup to read it does not change it.
class CipherFile
{
public:
    enum class Mode { Read, Create };

    // Throws nothing: ok() tells, errorText() says why not.
    CipherFile(const QString &path, const QString &key, Mode mode);
    ~CipherFile();
    CipherFile(const CipherFile &) = delete;
    CipherFile &operator=(const CipherFile &) = delete;

    bool ok() const { return m_ok; }
    sqlite3 *handle() const { return m_db; }
    QString errorText() const;

    // Closes now; false when the engine could not (its last error stays).
    bool close();

private:
    sqlite3 *m_db = nullptr;
    bool m_ok = false;
};

} // namespace pelmora
