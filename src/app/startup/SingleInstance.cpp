#include "app/startup/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace pelmora {

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder)
{
    const QString dir = folder.isEmpty() ? runtimeFolder() : folder;
    QDir().mkpath(dir);
    m_path = QDir(dir).filePath(QString::fromLatin1(LockFileName));
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose process is gone is stale: the program runs all day,
    // so the age of the file says nothing.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryLock()
{
    return m_lock->isLocked() || m_lock->tryLock(0);
}

} // namespace pelmora
