#pragma once

#include <QString>

class QFileDevice;

namespace pelmora {

enum class FileUse { Read, Write };

// Why a file could not be opened, read or written, said in Japanese for a
// message that already names the file and what failed ("ファイルが見つかりません").
// The system's own error text is English; the reason is worked out from the
// file and its folder as they are now, and from the device's error kind.
// systemError: errno of the call that failed, when the caller kept it; a
// full disk is named as such from it or from the device's error.
QString fileErrorReason(const QFileDevice &file, FileUse use, int systemError = 0);

} // namespace pelmora
