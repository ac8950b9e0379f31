#include "classwork/documents/TemplateSheetTarget.h"

#include "classwork/documents/DocumentRunTexts.h"
#include "common/Error.h"
#include "common/OutputFile.h"
#include "spreadsheet/EngineChild.h"
#include "spreadsheet/PdfCheck.h"
#include "spreadsheet/RunProgress.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/WorkFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace pelmora::documents {

namespace {

// The rising diagonal of a subject cell that gives no book; none on the others.
constexpr int DiagonalUp = 6;
constexpr int LineContinuous = 1;
constexpr int LineNone = -4142;

constexpr int JoinTimeLimitMs = 120000;
const char *const Joiner = "pdfunite";

// Several checked PDFs joined into one in the work folder; the joined file
// is checked to hold every page of its parts.
QString joinPdfs(const QStringList &pdfs, const QString &workFolder, RunProgress *progress)
{
    if (pdfs.size() == 1)
        return pdfs.first();
    int pages = 0;
    for (const QString &pdf : pdfs)
        pages += checkedPdfPages(pdf, QString::fromUtf8(engineTexts::EngineName));
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(Joiner));
    if (program.isEmpty())
        throw Error(QString::fromUtf8(documentRunTexts::JoinerMissing).arg(QString::fromLatin1(Joiner)), Error::Kind::File);
    if (progress)
        progress->show(QString::fromUtf8(documentRunTexts::Joining), int(pdfs.size()), int(pdfs.size()));
    const QString joined = QDir(workFolder).filePath(QStringLiteral("joined.pdf"));
    QProcess unite;
    engineChild::prepare(unite, false);
    unite.start(program, QStringList(pdfs) << joined);
    QElapsedTimer clock;
    clock.start();
    const auto stop = [&unite] {
        unite.kill();
        unite.waitForFinished(5000);
    };
    engineChild::waitFor(
        unite, progress,
        [&] {
            if (clock.elapsed() > JoinTimeLimitMs) {
                stop();
                throw Error(QString::fromUtf8(documentRunTexts::JoinTimeout).arg(JoinTimeLimitMs / 1000),
                            Error::Kind::File);
            }
        },
        stop);
    if (unite.error() == QProcess::FailedToStart)
        throw Error(QString::fromUtf8(documentRunTexts::JoinerMissing).arg(program), Error::Kind::File);
    if (unite.exitStatus() != QProcess::NormalExit || unite.exitCode() != 0) {
        if (tempFolderFull(workFolder))
            throw Error(tempFolderFullMessage(), Error::Kind::File);
        throw Error(QString::fromUtf8(documentRunTexts::JoinFailed)
                        .arg(QString::fromLocal8Bit(unite.readAllStandardError()).trimmed(), unite.errorString()),
                    Error::Kind::File);
    }
    workFolder::keepPrivate(joined);
    const int joinedPages = checkedPdfPages(joined, QString::fromLatin1(Joiner));
    if (joinedPages != pages)
        throw Error(QString::fromUtf8(documentRunTexts::JoinLostPages).arg(pages).arg(joinedPages), Error::Kind::File);
    return joined;
}

// The engine's report of one sheet told as the run's pupil it belongs to.
class OnePupilProgress : public RunProgress
{
public:
    OnePupilProgress(RunProgress &run, int done, int total) : m_run(run), m_done(done), m_total(total) {}
    void show(const QString &what, int, int) override { m_run.show(what, m_done, m_total); }
    bool stopRequested() override { return m_run.stopRequested(); }

private:
    RunProgress &m_run;
    int m_done;
    int m_total;
};

} // namespace

TemplateSheetTarget::TemplateSheetTarget(DataSession &session, const SchoolInfo &school, SheetDocument document,
                                         const QString &programFolder, std::function<QVariant()> currentPupil,
                                         Output output)
    : m_session(session), m_school(school), m_document(document), m_programFolder(programFolder),
      m_currentPupil(std::move(currentPupil)), m_output(std::move(output))
{
}

TemplateSheetTarget::~TemplateSheetTarget() = default;

void TemplateSheetTarget::setKeptOutput(const QString &pdfFile, const QString &workbookFolder)
{
    m_keptPdf = pdfFile;
    m_workbookFolder = workbookFolder;
}

void TemplateSheetTarget::setProgress(RunProgress *progress, int pupils)
{
    m_progress = progress;
    m_pupils = qMax(1, pupils);
}

void TemplateSheetTarget::stopIfAsked()
{
    if (m_progress && m_progress->stopRequested())
        throw RunCancelled();
}

QString TemplateSheetTarget::workPath() const
{
    return m_dir ? m_dir->path() : QString();
}

TemplateBook &TemplateSheetTarget::book()
{
    if (!m_book)
        open();
    return *m_book;
}

void TemplateSheetTarget::open()
{
    if (!m_dir)
        m_dir = std::make_unique<QTemporaryDir>(workFolder::pattern(QStringLiteral("document")));
    if (!m_dir->isValid()) {
        m_dir.reset();
        throw Error(QString::fromUtf8(documentRunTexts::NoWorkFolder), Error::Kind::File);
    }
    m_book = ExcelOpenBook(findTemplate(templateFileName(m_document), m_programFolder));
    m_firstOfRun = true;
}

void TemplateSheetTarget::writeColumn(const QList<QString> &values)
{
    ExcelSelectSheet(book(), dataSheetName());
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values.at(i).isNull())   // null: the template's row stays as it is
            ExcelSetCell(book(), int(i) + 1, 2, values.at(i));
    }
}

void TemplateSheetTarget::selectFormSheet()
{
    const QString form = formSheetName(m_document, m_school.kind);
    if (form.isEmpty())
        return;   // a school of neither kind: the data sheet stays
    ExcelSelectSheet(book(), form);
    if (m_document == SheetDocument::Textbook)
        strikeZeroSubjects();
}

// The subjects the pupil's grade gives no book in are struck through.
void TemplateSheetTarget::strikeZeroSubjects()
{
    // The counts are formulas: the first read has the engine calculate.
    std::optional<OnePupilProgress> progress;
    if (m_progress)
        progress.emplace(*m_progress, qMax(0, m_filled - 1), m_pupils);
    for (const auto &[row, column] : textbookDiagonalCells(book().activeSheet())) {
        ExcelSelectCell(book(), row, column);
        const QVariant value = ExcelGetCell(book(), row, column, progress ? &*progress : nullptr);
        ExcelSetBorder(book(), DiagonalUp, value.toString() == QLatin1String("0") ? LineContinuous : LineNone);
    }
}

void TemplateSheetTarget::fillCurrent()
{
    if (m_progress)
        m_progress->show(QString::fromUtf8(documentRunTexts::Filling), qMin(m_filled, m_pupils - 1), m_pupils);
    stopIfAsked();
    ++m_filled;
    const QVariant pupil = m_currentPupil();
    const DocumentSources sources = loadDocumentSources(m_session, pupil, m_school);
    writeColumn(dataColumn(m_document, sources, m_firstOfRun));
    m_firstOfRun = false;
    selectFormSheet();
}

void TemplateSheetTarget::fillBlank()
{
    writeColumn(blankDataColumn());
    selectFormSheet();
}

QString TemplateSheetTarget::saveActive(const QString &baseName, Sheets sheets)
{
    const QString path = QDir(workPath()).filePath(baseName + QStringLiteral(".xlsx"));
    try {
        // The engine gets the form and the DATA it reads, the other forms
        // of the template left out; a workbook for the user keeps them.
        if (sheets == Sheets::Printed)
            book().savePrinted(path, {dataSheetName()});
        else
            book().save(path, true);
    } catch (const Error &) {
        if (tempFolderFull(workPath()))
            throw Error(tempFolderFullMessage(), Error::Kind::File);
        throw;
    }
    workFolder::keepPrivate(path);
    return path;
}

QString TemplateSheetTarget::render()
{
    stopIfAsked();
    const QString saved = saveActive(QStringLiteral("sheet-%1").arg(++m_rendered), Sheets::Printed);
    if (!m_progress)
        return SpreadsheetEngine::instance().renderPdf({saved}, workPath()).value(0);
    OnePupilProgress progress(*m_progress, qMax(0, m_filled - 1), m_pupils);
    return SpreadsheetEngine::instance().renderPdf({saved}, workPath(), &progress).value(0);
}

void TemplateSheetTarget::preview()
{
    // A textbook certificate for a school of neither kind fills its data
    // sheet and is closed without a preview.
    if (m_document == SheetDocument::Textbook && formSheetName(m_document, m_school.kind).isEmpty())
        return;
    const QString pdf = render();
    if (m_output.preview)
        m_output.preview(pdf);
}

void TemplateSheetTarget::print()
{
    const QString pdf = render();
    if (m_output.print)
        m_output.print(pdf);
}

void TemplateSheetTarget::close()
{
    ExcelClose(m_book);
    // The filled workbooks and pages go now, not at the program's end.
    m_dir.reset();
}

void TemplateSheetTarget::keep()
{
    const QString name = QStringLiteral("%1-%2")
                             .arg(QFileInfo(templateFileName(m_document)).completeBaseName())
                             .arg(m_kept.size() + 1, 3, 10, QLatin1Char('0'));
    stopIfAsked();
    m_kept << saveActive(name, Sheets::Printed);
    m_keptNames << name;
    if (!m_workbookFolder.isEmpty())
        m_keptWhole << saveActive(name + QStringLiteral("-whole"), Sheets::Whole);
}

void TemplateSheetTarget::writeKept()
{
    // A run that kept sheets without saying where they go would lose them.
    if (m_keptPdf.isEmpty())
        throw Error(QString::fromUtf8(documentRunTexts::NoKeptOutput), Error::Kind::File);
    if (m_kept.isEmpty())
        return;
    // One engine start for every kept sheet.
    const QStringList pdfs = SpreadsheetEngine::instance().renderPdf(m_kept, workPath(), m_progress);
    const QString joined = joinPdfs(pdfs, workPath(), m_progress);
    stopIfAsked();
    // The PDF goes last: a workbook that cannot be written leaves the
    // previous PDF as it was.
    if (!m_workbookFolder.isEmpty()) {
        QDir().mkpath(m_workbookFolder);
        for (qsizetype i = 0; i < m_kept.size(); ++i)
            OutputFile::copyWhole(m_keptWhole.at(i),
                                  QDir(m_workbookFolder).filePath(m_keptNames.at(i) + QStringLiteral(".xlsx")));
    }
    OutputFile::copyWhole(joined, m_keptPdf);
}

} // namespace pelmora::documents
