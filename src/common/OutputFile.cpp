#include "common/OutputFile.h"

#include "common/Error.h"
#include "common/FileErrors.h"
#include "common/FileErrorsTexts.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace pelmora {

OutputFile::OutputFile(const QString &path) : m_file(path)
{
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly))
        fail(fileErrorsTexts::CannotCreate, errno);
}

qint64 OutputFile::CountedSaveFile::writeData(const char *data, qint64 length)
{
    if (m_cutShort)
        return -1;   // the file has a hole already; nothing after it counts
    qint64 written = 0;
    while (written < length) {
        errno = 0;
        const qint64 n = QSaveFile::writeData(data + written, length - written);
        if (n <= 0) {
            // A short count without an error is a disk that filled during the write.
            m_cutShort = true;
            m_systemError = errno != 0 ? errno : ENOSPC;
            return written > 0 ? written : -1;
        }
        written += n;
    }
    return written;
}

void OutputFile::write(const QByteArray &bytes)
{
    if (m_file.write(bytes) != bytes.size() || m_file.cutShort())
        fail(fileErrorsTexts::CannotWrite, m_file.systemError());
}

void OutputFile::commit()
{
    if (m_file.cutShort())
        fail(fileErrorsTexts::CannotWrite, m_file.systemError());
    // The last buffered bytes are written here; QSaveFile would not count a
    // failure of its own final flush against the commit.
    errno = 0;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        fail(fileErrorsTexts::CannotWrite, errno);
    if (!m_file.commit())
        fail(fileErrorsTexts::CannotWrite, errno);
}

void OutputFile::copyWhole(const QString &source, const QString &target)
{
    QFile in(source);
    errno = 0;
    QByteArray bytes;
    const bool read = in.open(QIODevice::ReadOnly) && (bytes = in.readAll()).size() == in.size()
                      && in.error() == QFileDevice::NoError;
    if (!read)
        throw Error(QString::fromUtf8(fileErrorsTexts::CannotRead)
                        .arg(QDir::toNativeSeparators(source), fileErrorReason(in, FileUse::Read, errno)),
                    Error::Kind::File);
    OutputFile out(target);
    out.write(bytes);
    out.commit();
}

void OutputFile::fail(const char *text, int systemError)
{
    const QString reason = fileErrorReason(m_file, FileUse::Write, systemError);
    m_file.cancelWriting();
    throw Error(QString::fromUtf8(text).arg(QDir::toNativeSeparators(m_file.fileName()), reason), Error::Kind::File);
}

} // namespace pelmora
