#pragma once

#include <QString>

#include <functional>

namespace pelmora {

class DataSession;

// Changes the local data file's key: the register lock and a backup first
// (BulkStep), then the file is encrypted with the new key in place, and only
// then is the new key stored by storeKey (the settings). Returns the backup,
// which opens with the old key.
//
// Refused before anything changes for a server, for an empty key, while
// another step holds the register and while another connection has the file
// open. When storeKey throws, the file already has the new key: the error
// says so, how to recover, and names the backup.
QString rekeyRegister(DataSession &session, const QString &newKey,
                      const std::function<void(const QString &newKey)> &storeKey);

} // namespace pelmora
