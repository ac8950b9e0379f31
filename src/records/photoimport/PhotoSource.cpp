/*
 * Lists the picture files of a folder tree or a zip archive once, at construction, and later reads
 * any listed file's bytes by index. Both listings skip hidden and __MACOSX entries, count
 * non-picture names as other files, and record refused files with a reason. They sort the accepted
 * names, so files() is in path order. A folder listing keeps a read location per file, and a zip
 * listing keeps each file's entry index and size in the private Zip. read() re-checks the limits;
 * for a zip it serialises access through the Zip's mutex, because one libzip handle is shared by
 * all callers.
 */
#include "records/photoimport/PhotoSource.h"
#include "records/photoimport/PhotoImportTexts.h"

#include "common/Error.h"
#include "common/FileErrors.h"
#include "text/Cp932.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>

#include <algorithm>

#include <zip.h>

namespace pelmora {

using namespace photoImportTexts;

namespace {

QString megabytes(qint64 bytes)
{
    // Whole megabytes, rounded down: 64 MiB gives "64".
    return QString::number(bytes / (1024 * 1024));
}

// Left out without a word: what a Mac or a file manager adds beside the pictures.
bool isLeftOut(const QString &relativePath)
{
    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    return std::any_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        // ".." is not treated as hidden, so a climbing name is never dropped here without a word.
        return (part.startsWith(u'.') && part != QLatin1String("..")) || part == QLatin1String("__MACOSX");
    });
}

// An entry name that would lead out of the zip's own tree if unpacked.
bool climbsOut(const QString &name)
{
    // A leading slash or backslash, or a drive letter such as "C:", makes the name absolute.
    if (name.startsWith(u'/') || name.startsWith(u'\\') || (name.size() > 1 && name.at(1) == u':'))
        return true;
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return parts.contains(QStringLiteral(".."));
}

// Zip entry names are UTF-8 when the zip says so or they read as such;
// Windows writes them in CP932.
QString entryName(zip_t *zip, zip_uint64_t index)
{
    const char *raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return {};
    const QByteArray bytes(raw);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    // The stateless decoder reports invalid UTF-8 through hasError, so a CP932 name is tried next;
    // Latin-1 accepts any bytes and is the last fallback.
    if (!utf8.hasError())
        return asUtf8;
    try {
        return text::decodeCp932(bytes);
    } catch (const Error &) {
        return QString::fromLatin1(bytes);
    }
}

// libzip's own texts are English: the reason is said by its kind.
QString zipReason(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
        return QString::fromUtf8(ReasonNotZip);
    case ZIP_ER_MEMORY:
        return QString::fromUtf8(ReasonZipMemory);
    default:
        return QString::fromUtf8(ReasonZipOpen);
    }
}

} // namespace

bool hasPictureSuffix(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png");
}

// The open zip: libzip reads one entry at a time, so readers take turns.
class PhotoSource::Zip
{
public:
    zip_t *handle = nullptr;
    QList<zip_uint64_t> entries;   // index of each of files()
    QList<qint64> sizes;
    mutable QMutex mutex;
    ~Zip()
    {
        // zip_discard closes the read-only archive without writing anything back.
        if (handle)
            zip_discard(handle);
    }
};

PhotoSource::PhotoSource(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(QString::fromUtf8(SourceMissing).arg(QDir::toNativeSeparators(path)), Error::Kind::File);
    if (info.isDir())
        listFolder();
    else if (info.isFile() && info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
        listZip();
    else
        throw Error(QString::fromUtf8(SourceNotZip).arg(QDir::toNativeSeparators(path)), Error::Kind::File);
}

PhotoSource::~PhotoSource() = default;

bool PhotoSource::isZip() const
{
    return m_zip != nullptr;
}

void PhotoSource::listFolder()
{
    // Using the canonical root makes the prefix test against a link's canonical target meaningful.
    const QString root = QFileInfo(m_path).canonicalFilePath();
    const QDir rootDir(root);
    struct Found
    {
        QString name, location;
    };
    QList<Found> found;
    int entries = 0;
    // Linked folders are not entered, so a link cannot make the walk go round.
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Every entry counts toward MaxFiles, including folders and left-out files, so a large
        // tree is refused whole.
        if (++entries > MaxFiles)
            throw Error(QString(TooManyFiles).arg(QDir::toNativeSeparators(m_path), QString::number(MaxFiles)),
                        Error::Kind::File);
        const QFileInfo file = it.fileInfo();
        const QString name = rootDir.relativeFilePath(file.filePath());
        if (file.isDir() || isLeftOut(name))
            continue;
        if (!hasPictureSuffix(name)) {
            ++m_otherFiles;
            continue;
        }
        QString location = file.filePath();
        if (file.isSymLink()) {
            const QString target = file.canonicalFilePath();
            // The root + '/' prefix rejects a sibling such as /photos2 when the root is /photos;
            // an empty target means a broken link.
            if (target.isEmpty() || !target.startsWith(root + u'/')) {
                m_passedOver.append({name, QString::fromUtf8(ReasonLinkOut)});
                continue;
            }
            location = target;
        }
        if (!QFileInfo(location).isFile()) {
            ++m_otherFiles;   // a device or a pipe
            continue;
        }
        if (QFileInfo(location).size() > MaxFileBytes) {
            m_passedOver.append({name, QString(ReasonFileTooLarge).arg(megabytes(MaxFileBytes))});
            continue;
        }
        found.append({name, location});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.name < b.name; });
    for (const Found &f : found) {
        m_files << f.name;
        m_locations << f.location;
    }
}

void PhotoSource::listZip()
{
    auto zip = std::make_unique<Zip>();
    int code = 0;
    // encodeName gives the path in the local file-system encoding that libzip's open expects.
    zip->handle = zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY, &code);
    if (!zip->handle)
        throw Error(QString(ZipUnreadable).arg(QDir::toNativeSeparators(m_path), zipReason(code)), Error::Kind::File);
    const zip_int64_t count = zip_get_num_entries(zip->handle, 0);
    // The archive's own entry count is used before any entry is examined, so folders and left-out
    // entries count too.
    if (count > MaxFiles)
        throw Error(QString(TooManyFiles).arg(QDir::toNativeSeparators(m_path), QString::number(MaxFiles)),
                    Error::Kind::File);
    struct Found
    {
        QString name;
        zip_uint64_t index;
        qint64 size;
    };
    QList<Found> found;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Without a known uncompressed size the entry cannot be bounded, so the whole zip is
        // refused as damaged.
        if (zip_stat_index(zip->handle, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw Error(QString(ZipUnreadable).arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(ReasonNotZip)),
                        Error::Kind::File);
        const QString name = entryName(zip->handle, zip_uint64_t(i));
        if (name.endsWith(u'/'))
            continue;
        // This check runs before the hidden-file check, so a climbing picture name is reported
        // rather than dropped; only picture names are reported.
        if (hasPictureSuffix(name) && climbsOut(name)) {
            m_passedOver.append({name, QString::fromUtf8(ReasonUnsafeName)});
            continue;
        }
        if (isLeftOut(name))
            continue;
        if (!hasPictureSuffix(name)) {
            ++m_otherFiles;
            continue;
        }
        if (st.size > zip_uint64_t(MaxFileBytes)) {
            m_passedOver.append({name, QString(ReasonFileTooLarge).arg(megabytes(MaxFileBytes))});
            continue;
        }
        // Only accepted pictures count toward MaxZipBytes: 200 entries of 50 MB each reach 10000
        // MB and exceed the 8192 MB limit.
        total += qint64(st.size);
        if (total > MaxZipBytes)
            throw Error(QString(ZipTooLarge).arg(QDir::toNativeSeparators(m_path), megabytes(MaxZipBytes)),
                        Error::Kind::File);
        found.append({name, zip_uint64_t(i), qint64(st.size)});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.name < b.name; });
    for (const Found &f : found) {
        m_files << f.name;
        zip->entries << f.index;
        zip->sizes << f.size;
    }
    // If anything above throws, the unique_ptr closes the handle.
    m_zip = std::move(zip);
}

QByteArray PhotoSource::read(int index) const
{
    const QString name = m_files.at(index);
    auto unreadable = [&name](const QString &reason) {
        return Error(QString(FileUnreadable).arg(name, reason), Error::Kind::File);
    };
    if (!m_zip) {
        QFile file(m_locations.at(index));
        if (!file.open(QIODevice::ReadOnly))
            throw unreadable(fileErrorReason(file, FileUse::Read));
        // Read no more than the limit, whatever the file grew to since it was listed.
        if (file.size() > MaxFileBytes)
            throw unreadable(QString(ReasonFileTooLarge).arg(megabytes(MaxFileBytes)));
        // Exactly the size seen after opening is read; a short read or a device error is reported
        // as unreadable.
        const QByteArray bytes = file.read(file.size());
        if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
            throw unreadable(fileErrorReason(file, FileUse::Read));
        return bytes;
    }
    // The lock covers opening, reading and closing the entry, since the shared handle serves one
    // entry at a time.
    const QMutexLocker lock(&m_zip->mutex);
    const qint64 size = m_zip->sizes.at(index);
    // The buffer is sized from the listed size, so an entry never fills more than MaxFileBytes.
    QByteArray bytes(size, Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(m_zip->handle, m_zip->entries.at(index), 0);
    if (!file)
        throw unreadable(QString::fromUtf8(ReasonZipDamaged));
    // The size the zip claims is all that is read; reading on to the end
    // lets libzip check the entry's checksum.
    const zip_int64_t got = zip_fread(file, bytes.data(), zip_uint64_t(size));
    char more = 0;
    // A one-byte read after the full size must return 0; more data means the entry is longer than
    // claimed, and -1 means libzip found an error such as a failed checksum.
    const zip_int64_t after = got == size ? zip_fread(file, &more, 1) : 0;
    zip_fclose(file);
    if (got != size || after != 0)
        throw unreadable(QString::fromUtf8(ReasonZipDamaged));
    return bytes;
}

} // namespace pelmora
