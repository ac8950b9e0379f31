#pragma once

#include <QString>

#include <functional>

namespace pelmora {

class DataSession;

// Stores the data key and the pending key in the settings, together.
using StoreKeys = std::function<void(const QString &dataKey, const QString &pendingKey)>;

// Changes the local data file's key: the register lock and a backup first
// (BulkStep), then the new key is stored as pending beside the old one, the
// file is encrypted with the new key in place, and only then is the new key
// stored as the data key. Killed at any point, some stored key opens the
// file, and the next opening settles which (openWithPendingKey). Returns the
// backup, which opens with the old key.
//
// Refused before anything changes for a server, for an empty key, while
// another step holds the register and while another connection has the file
// open. When the final store throws, the file already has the new key: the
// error says so, that it is pending in the settings, and names the backup.
QString rekeyRegister(DataSession &session, const QString &newKey, const StoreKeys &storeKeys);

} // namespace pelmora
