#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace pelmora {

// One running copy per user session. The lock is a file in the user's
// runtime folder held until the process ends; a copy that crashed leaves a
// file whose process is gone, and the next start takes it over.
class SingleInstance
{
public:
    static constexpr const char *LockFileName = "pelmora.lock";

    // folder: where the lock lives; empty for the user's runtime folder.
    explicit SingleInstance(const QString &folder = {});
    ~SingleInstance();

    // True when no other copy holds the lock; this object then holds it.
    bool tryLock();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace pelmora
