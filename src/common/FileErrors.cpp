#include "common/FileErrors.h"
#include "common/FileErrorsTexts.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace pelmora {

namespace {

QString native(const QFileInfo &info)
{
    return QDir::toNativeSeparators(info.filePath());
}

// The device keeps the system's text for the errno it failed with; compared
// with the same text for ENOSPC it tells a full disk in any language.
bool diskFull(const QFileDevice &file, int systemError)
{
    return systemError == ENOSPC
           || (file.error() != QFileDevice::NoError && file.errorString() == qt_error_string(ENOSPC));
}

// What the device's error kind tells when the file and folder look fine.
QString byErrorKind(const QFileDevice &file, FileUse use, int systemError)
{
    if (use == FileUse::Write && diskFull(file, systemError))
        return QString::fromUtf8(fileErrorsTexts::DiskFull);
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("ディスクの空き容量などシステムの資源が足りません");
    case QFileDevice::OpenError:
        return QStringLiteral("システムがファイルを開くことを拒みました");
    default:
        return use == FileUse::Read ? QStringLiteral("読み取り中に障害が起きました")
                                    : QStringLiteral("書き込み中に障害が起きました");
    }
}

QString readReason(const QFileDevice &file, const QFileInfo &info, const QFileInfo &folder)
{
    if (!info.exists())
        return folder.isDir() ? QStringLiteral("ファイルが見つかりません")
                              : QStringLiteral("フォルダ「%1」がありません").arg(native(folder));
    if (info.isDir())
        return QStringLiteral("ファイルではなくフォルダです");
    if (!info.isReadable())
        return QStringLiteral("ファイルを読む権限がありません");
    return byErrorKind(file, FileUse::Read, 0);
}

QString writeReason(const QFileDevice &file, const QFileInfo &info, const QFileInfo &folder, int systemError)
{
    if (!folder.isDir())
        return QStringLiteral("フォルダ「%1」がありません").arg(native(folder));
    if (info.isDir())
        return QStringLiteral("同じ名前のフォルダがあります");
    const QStorageInfo storage(folder.filePath());
    if (storage.isValid() && storage.isReadOnly())
        return QStringLiteral("書き込みのできないドライブです");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("ファイルに書き込む権限がありません");
    // The new content is written beside the file first, so the folder must
    // take a file even when the file itself exists.
    if (!folder.isWritable())
        return QStringLiteral("フォルダ「%1」に書き込む権限がありません").arg(native(folder));
    return byErrorKind(file, FileUse::Write, systemError);
}

} // namespace

QString fileErrorReason(const QFileDevice &file, FileUse use, int systemError)
{
    if (file.fileName().isEmpty())
        return QStringLiteral("ファイル名がありません");
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    return use == FileUse::Read ? readReason(file, info, folder) : writeReason(file, info, folder, systemError);
}

} // namespace pelmora
