#pragma once

#include <QString>

class QFileDevice;

namespace pelmora {

enum class FileUse { Read, Write };

// Why a file could not be opened, read or written, said in Japanese for a
// message that already names the file and what failed ("ファイルが見つかりません").
// The system's own error text is English; the reason is worked out from the
// file and its folder as they are now, and from the device's error kind.
QString fileErrorReason(const QFileDevice &file, FileUse use);

} // namespace pelmora
