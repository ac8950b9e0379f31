// Package parts in and out through libzip. Reading takes every part into
// memory (a template is small; a package that claims more is refused before
// anything is unpacked); writing goes to a private folder first and reaches
// the target through OutputFile.
#include "spreadsheet/XlsxPackage.h"
#include "spreadsheet/PdfCheck.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/WorkFolder.h"

#include "common/Error.h"
#include "common/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

namespace pelmora {

namespace {

constexpr zip_uint64_t MaxPackageBytes = 256ull * 1024 * 1024;
// Deflate level 1, the fastest level, passed to zip_set_file_compression for every part that write
// adds.
constexpr zip_uint32_t FastDeflate = 1;

// `text` takes the file's name as %1 and its absolute folder as %2, and `reason`, when given,
// fills the next placeholder; for "/home/a/t.xlsx" that is "t.xlsx" and "/home/a". It always
// throws an Error of kind File.
[[noreturn]] void refuse(const char *text, const QString &path, const QString &reason = {})
{
    const QFileInfo info(path);
    QString message = QString::fromUtf8(text).arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
    if (!reason.isEmpty())
        message = message.arg(reason);
    throw Error(message, Error::Kind::File);
}

// Used where zip_open failed and there is no zip_t to ask, so the code from its out parameter is
// turned into text through a local zip_error_t that is set up and released here.
QString zipReason(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return reason;
}

} // namespace

XlsxPackage XlsxPackage::read(const QString &path)
{
    // A missing path or a folder gets the missing-workbook message rather than libzip's open
    // error.
    if (!QFileInfo(path).isFile())
        refuse(spreadsheetTexts::WorkbookMissing, path);
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        refuse(spreadsheetTexts::WorkbookUnreadable, path, zipReason(code));
    XlsxPackage package;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    zip_uint64_t total = 0;
    QString fault;
    // The first fault ends the loop; the rest of the entries are not looked at.
    for (zip_int64_t i = 0; i < count && fault.isEmpty(); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The declared size sizes the buffer, so an entry whose size libzip cannot report counts
        // as unreadable.
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            fault = QString::fromLocal8Bit(zip_strerror(zip));
            break;
        }
        if (QByteArrayView(st.name).endsWith('/'))
            continue;   // a folder entry: the parts' names hold their folders
        total += st.size;
        if (total > MaxPackageBytes) {
            fault = QString::fromUtf8(spreadsheetTexts::PackageTooLarge);
            break;
        }
        // A read that returns fewer bytes than the declared size counts as a failure.
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!file || zip_fread(file, data.data(), st.size) != zip_int64_t(st.size))
            fault = QString::fromLocal8Bit(zip_strerror(zip));
        if (file)
            zip_fclose(file);
        package.m_parts.push_back({QString::fromUtf8(st.name), std::move(data)});
    }
    // The read-only archive is dropped without writing before any refuse below, since refuse
    // throws.
    zip_discard(zip);
    if (!fault.isEmpty())
        refuse(spreadsheetTexts::WorkbookUnreadable, path, fault);
    package.reindex();
    // A readable zip without this part is refused as not a workbook.
    if (!package.contains(QStringLiteral("xl/workbook.xml")))
        refuse(spreadsheetTexts::WorkbookUnreadable, path, QString::fromUtf8(spreadsheetTexts::NotAWorkbook));
    return package;
}

QByteArray XlsxPackage::part(const QString &name) const
{
    const auto it = m_index.constFind(name);
    // An unknown name gives an empty array, which looks like an empty part; contains tells them
    // apart.
    return it == m_index.cend() ? QByteArray() : m_parts[*it].data;
}

void XlsxPackage::setPart(const QString &name, const QByteArray &data)
{
    const auto it = m_index.constFind(name);
    // An existing part keeps its place in the stored order; a new one goes at the end, so no other
    // position moves and the index needs only the one insert.
    if (it != m_index.cend()) {
        m_parts[*it].data = data;
        return;
    }
    m_index.insert(name, m_parts.size());
    m_parts.push_back({name, data});
}

void XlsxPackage::removePart(const QString &name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.cend())
        return;
    // Erasing shifts every later part down by one, so the whole index is rebuilt; an unknown name
    // is a no-op.
    m_parts.erase(m_parts.begin() + qsizetype(*it));
    reindex();
}

void XlsxPackage::reindex()
{
    m_index.clear();
    for (size_t i = 0; i < m_parts.size(); ++i)
        m_index.insert(m_parts[i].name, i);
}

void XlsxPackage::write(const QString &path) const
{
    // The QTemporaryDir removes the draft and its folder when write returns or throws, after the
    // commit has copied it.
    QTemporaryDir work(workFolder::pattern(QStringLiteral("draft")));
    if (!work.isValid())
        throw draftNotWritten(QDir::tempPath(), work.errorString());
    const QString draft = work.filePath(QStringLiteral("book.xlsx"));
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(draft).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        throw draftNotWritten(work.path(), zipReason(code));
    for (const Part &p : m_parts) {
        // The buffers outlive zip_close, which is when libzip reads them.
        zip_source_t *source = zip_source_buffer(zip, p.data.constData(), zip_uint64_t(p.data.size()), 0);
        const zip_int64_t added = source ? zip_file_add(zip, p.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // A filled workbook is read once by the engine and goes: the
        // fastest deflate, not libzip's slowest, best one.
        if (added < 0 || zip_set_file_compression(zip, zip_uint64_t(added), ZIP_CM_DEFLATE, FastDeflate) != 0) {
            // A source that zip_file_add refused still belongs to the caller and is freed here;
            // once added, libzip owns it.
            if (source && added < 0)
                zip_source_free(source);
            const QString reason = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            throw draftNotWritten(work.path(), reason);
        }
    }
    // Nothing reaches the file until zip_close; when it fails the archive stays open and is
    // discarded.
    if (zip_close(zip) != 0) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        throw draftNotWritten(work.path(), reason);
    }
    // Owner-only before it is copied, as the draft holds pupil data.
    workFolder::keepPrivate(draft);
    commitWorkbookDraft(draft, path);
}

Error draftNotWritten(const QString &draftFolder, const QString &reason)
{
    // A full temporary folder is reported as such, whatever words the library gave.
    if (tempFolderFull(draftFolder))
        return Error(tempFolderFullMessage(), Error::Kind::File);
    return Error(QString(spreadsheetTexts::WorkbookNotWritten).arg(reason), Error::Kind::File);
}

void commitWorkbookDraft(const QString &draft, const QString &path)
{
    OutputFile::copyWhole(draft, path);
}

} // namespace pelmora
