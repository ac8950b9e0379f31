#include "common/FileErrors.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

namespace pelmora {

namespace {

QString native(const QFileInfo &info)
{
    return QDir::toNativeSeparators(info.filePath());
}

// What the device's error kind tells when the file and folder look fine.
QString byErrorKind(const QFileDevice &file, FileUse use)
{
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
    return byErrorKind(file, FileUse::Read);
}

QString writeReason(const QFileDevice &file, const QFileInfo &info, const QFileInfo &folder)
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
    if (!info.exists() && !folder.isWritable())
        return QStringLiteral("フォルダ「%1」に書き込む権限がありません").arg(native(folder));
    return byErrorKind(file, FileUse::Write);
}

} // namespace

QString fileErrorReason(const QFileDevice &file, FileUse use)
{
    if (file.fileName().isEmpty())
        return QStringLiteral("ファイル名がありません");
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    return use == FileUse::Read ? readReason(file, info, folder) : writeReason(file, info, folder);
}

} // namespace pelmora
