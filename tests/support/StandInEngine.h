#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace pelmora::test {

// A stand-in for soffice: a shell script that "renders" each .xlsx named on
// its command line by writing a one-page PDF of that base name into
// --outdir, and exits 0. It can write empty PDFs instead, or hang (a child
// sleeping, as the engine's own children would) before a given file. It
// notes its process id in pidFile() when it starts, the sleeping child's in
// sleeperFile().
class StandInEngine
{
public:
    struct Behaviour
    {
        bool emptyPdfs = false;
        int hangAt = 0;   // from 1; 0: never
    };

    explicit StandInEngine(Behaviour behaviour);

    QString program() const { return m_dir.filePath(QStringLiteral("soffice")); }
    QString pidFile() const { return m_dir.filePath(QStringLiteral("engine.pid")); }
    QString sleeperFile() const { return m_dir.filePath(QStringLiteral("sleeper.pid")); }
    // The process id noted in `file`; 0 before it is written.
    static qint64 pidIn(const QString &file);

private:
    QTemporaryDir m_dir;
};

// A readable PDF of `pages` blank A4 pages.
QByteArray blankPdf(int pages);
// A process that still runs (a zombie waiting to be reaped does not).
bool processRunning(qint64 pid);

} // namespace pelmora::test
