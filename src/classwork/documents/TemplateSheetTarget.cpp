#include "classwork/documents/TemplateSheetTarget.h"

#include "classwork/documents/DocumentRunTexts.h"
#include "common/Error.h"
#include "common/OutputFile.h"
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pelmora::documents {

namespace {

// The rising diagonal of a subject cell that gives no book; none on the others.
constexpr int DiagonalUp = 6;
constexpr int LineContinuous = 1;
constexpr int LineNone = -4142;

// Several PDFs joined into one, written whole or not at all.
void joinPdfs(const QStringList &pdfs, const QString &target, const QString &workFolder)
{
    QString joined = pdfs.value(0);
    if (pdfs.size() > 1) {
        joined = QDir(workFolder).filePath(QStringLiteral("joined.pdf"));
        QProcess unite;
        unite.start(QStringLiteral("pdfunite"), QStringList(pdfs) << joined);
        if (!unite.waitForFinished(120000) || unite.exitStatus() != QProcess::NormalExit || unite.exitCode() != 0)
            throw Error(QString::fromUtf8(documentRunTexts::JoinFailed)
                            .arg(QString::fromLocal8Bit(unite.readAllStandardError()).trimmed(), unite.errorString()),
                        Error::Kind::File);
    }
    OutputFile::copyWhole(joined, target);
}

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

TemplateBook &TemplateSheetTarget::book()
{
    if (!m_book)
        open();
    return *m_book;
}

void TemplateSheetTarget::open()
{
    if (!m_dir.isValid())
        throw Error(QString::fromUtf8(documentRunTexts::NoWorkFolder), Error::Kind::File);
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
    for (const auto &[row, column] : textbookDiagonalCells(book().activeSheet())) {
        ExcelSelectCell(book(), row, column);
        const QVariant value = ExcelGetCell(book(), row, column);
        ExcelSetBorder(book(), DiagonalUp, value.toString() == QLatin1String("0") ? LineContinuous : LineNone);
    }
}

void TemplateSheetTarget::fillCurrent()
{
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

QString TemplateSheetTarget::saveActive(const QString &baseName)
{
    const QString path = m_dir.filePath(baseName + QStringLiteral(".xlsx"));
    book().save(path, true);
    return path;
}

QString TemplateSheetTarget::render()
{
    const QString saved = saveActive(QStringLiteral("sheet-%1").arg(++m_rendered));
    return SpreadsheetEngine::instance().renderPdf({saved}, m_dir.path()).value(0);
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
}

void TemplateSheetTarget::keep()
{
    const QString name = QStringLiteral("%1-%2")
                             .arg(QFileInfo(templateFileName(m_document)).completeBaseName())
                             .arg(m_kept.size() + 1, 3, 10, QLatin1Char('0'));
    m_kept << saveActive(name);
    m_keptNames << name;
}

void TemplateSheetTarget::writeKept()
{
    // A run that kept sheets without saying where they go would lose them.
    if (m_keptPdf.isEmpty())
        throw Error(QString::fromUtf8(documentRunTexts::NoKeptOutput), Error::Kind::File);
    if (m_kept.isEmpty())
        return;
    // One engine start for every kept sheet.
    const QStringList pdfs = SpreadsheetEngine::instance().renderPdf(m_kept, m_dir.path());
    joinPdfs(pdfs, m_keptPdf, m_dir.path());
    if (!m_workbookFolder.isEmpty()) {
        QDir().mkpath(m_workbookFolder);
        for (qsizetype i = 0; i < m_kept.size(); ++i)
            OutputFile::copyWhole(m_kept.at(i),
                                  QDir(m_workbookFolder).filePath(m_keptNames.at(i) + QStringLiteral(".xlsx")));
    }
}

} // namespace pelmora::documents
