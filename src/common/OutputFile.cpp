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

void OutputFile::write(const QByteArray &bytes)
{
    // A short count without an error is a disk that filled during the write.
    errno = 0;
    if (m_file.write(bytes) != bytes.size())
        fail(fileErrorsTexts::CannotWrite, errno);
}

void OutputFile::commit()
{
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
