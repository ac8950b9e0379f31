#pragma once

#include <QSaveFile>
#include <QString>

namespace pelmora {

// A file written whole or not at all. The bytes go to a temporary file
// beside the target, which takes the target's place only in commit(); until
// then a file of that name stays as it was, and an OutputFile destroyed
// without commit() leaves nothing behind. Every failure (creating, a write,
// the final flush, the replacement) throws pelmora::Error naming the file
// and the reason in Japanese, a full disk as such.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);

    QString path() const { return m_file.fileName(); }
    // For writers that take a device (the PDF writer). Such a writer may
    // ignore a short count; the device keeps it, and commit() refuses.
    QIODevice &device() { return m_file; }

    void write(const QByteArray &bytes);
    void commit();

    // `source` copied to `target` whole or not at all (a finished PDF or
    // workbook from a work folder put in its place). A source that cannot
    // be read whole throws, naming it; `target` then stays as it was.
    static void copyWhole(const QString &source, const QString &target);

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

private:
    // Counts every write, whoever makes it: QSaveFile takes a write that
    // stopped short on a full disk as done when the system reported no
    // error for the part written.
    class CountedSaveFile : public QSaveFile
    {
    public:
        using QSaveFile::QSaveFile;
        bool cutShort() const { return m_cutShort; }
        int systemError() const { return m_systemError; }

    protected:
        qint64 writeData(const char *data, qint64 length) override;

    private:
        bool m_cutShort = false;
        int m_systemError = 0;
    };

    [[noreturn]] void fail(const char *text, int systemError);

    CountedSaveFile m_file;
};

} // namespace pelmora
