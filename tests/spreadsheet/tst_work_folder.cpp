// The work folder of pupil data: owner-only with owner-only files, the
// engine's files too, and the leftovers of runs that no longer run removed
// while those of running ones stay. (Its removal on signals is shown with
// the command line in tst_document_cli.)
#include "StandInEngine.h"
#include "TemplateFixture.h"

#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/WorkFolder.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelmora;

namespace {

int modeOf(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForStarted();
    const qint64 pid = ended.processId();
    ended.waitForFinished();
    return pid;
}

} // namespace

class TestWorkFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownerOnly()
    {
        const QString folder = workFolder::path();
        QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("pelmora-%1-").arg(::getpid())));
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QCOMPARE(modeOf(folder), 0700);

        // A new workbook's draft goes through it and leaves nothing there.
        QTemporaryDir out;
        SpreadsheetBook book = ExcelNewBook();
        ExcelSetCell(book, 1, 1, QStringLiteral("山田　太郎"));
        ExcelSaveAs(book, out.filePath(QStringLiteral("members.xlsx")));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

        // What the engine writes there is the owner's alone.
        const QString form = QDir(folder).filePath(QStringLiteral("form.xlsx"));
        makeTemplate(form);
        test::StandInEngine standIn({});
        SpreadsheetEngine engine;
        engine.setProgram(standIn.program());
        const QStringList pdfs = engine.renderPdf({form}, QDir(folder).filePath(QStringLiteral("out")));
        QCOMPARE(modeOf(pdfs.value(0)), 0600);
        workFolder::keepPrivate(form);
        QCOMPARE(modeOf(form), 0600);
    }

    void leftoversOfEndedRunsGo()
    {
        QTemporaryDir temp;
        const QString ended = QStringLiteral("pelmora-%1-aB3xYz").arg(endedProcess());
        const QStringList kept{
            QStringLiteral("pelmora-%1-own").arg(::getpid()),     // this run
            QStringLiteral("pelmora-%1-parent").arg(::getppid()),  // a running one
            QStringLiteral("pelmora-cli-Q8xk2a"),                  // no process named
            QStringLiteral("other-%1-x").arg(endedProcess()),
        };
        for (const QString &name : kept + QStringList{ended, ended + QStringLiteral(".ending")}) {
            QVERIFY(QDir(temp.path()).mkpath(name + QStringLiteral("/document-1/profile")));
            QFile book(temp.filePath(name + QStringLiteral("/document-1/youroku1-001.xlsx")));
            QVERIFY(book.open(QIODevice::WriteOnly));
        }
        QFile file(temp.filePath(QStringLiteral("pelmora-%1-file").arg(endedProcess())));
        QVERIFY(file.open(QIODevice::WriteOnly));

        QCOMPARE(workFolder::removeLeftovers(temp.path()), 2);
        QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QStringList expected = kept + QStringList{QFileInfo(file).fileName()};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }
};

QTEST_GUILESS_MAIN(TestWorkFolder)
#include "tst_work_folder.moc"
