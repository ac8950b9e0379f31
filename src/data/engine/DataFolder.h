#pragma once

#include <QString>

namespace pelmora::dataFolder {

// The local engine keeps its data in one folder that only the owner may use.
inline constexpr int OwnerOnlyFolderMode = 0700;

// True for file systems whose locking does not hold the shared memory the
// data file's write-ahead log relies on (NFS, SMB/CIFS, sshfs and other
// FUSE mounts); fsType is statfs()'s f_type.
bool isNetworkFileSystem(qint64 fsType);

// Throws pelmora::Error with a message saying what is wrong with the folder:
// missing, a file, read-only, or on a network file system.
void checkUsable(const QString &path);

// The message for a folder the program may not write, from errno of the
// failed check (EROFS: a read-only drive; otherwise no permission).
QString readOnlyMessage(const QString &path, int error);

// Creates the folder with every missing parent and makes it owner-only;
// false when it could not be created.
bool create(const QString &path);

// Creates the empty data file owner-only (0600) before the engine writes to
// it, so the data never lie in a file others could read. Nothing happens
// when it exists.
void createDataFile(const QString &file);

} // namespace pelmora::dataFolder
