#pragma once

#include "classwork/documents/DocumentCells.h"
#include "classwork/documents/DocumentRun.h"
#include "data/school/SchoolInfo.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

namespace pelmora {

class DataSession;
class RunProgress;
class TemplateBook;

namespace documents {

// The template workbook behind a document run: the template of the document
// found in the program folder (a school's own first), its DATA sheet filled
// for the current pupil, the form sheet rendered to PDF by the spreadsheet
// engine. What becomes of a rendered page (a preview window, a printer, a
// file) is the caller's: the desktop shows and prints, the command line
// writes files. The filled workbooks and pages stay in the work folder (see
// spreadsheet/WorkFolder.h) and go with the target.
class TemplateSheetTarget : public SheetTarget
{
public:
    struct Output
    {
        // Shows the rendered pages; returns when the user is done with them.
        std::function<void(const QString &pdf)> preview;
        // Sends the rendered pages to the printer.
        std::function<void(const QString &pdf)> print;
    };

    TemplateSheetTarget(DataSession &session, const SchoolInfo &school, SheetDocument document,
                        const QString &programFolder, std::function<QVariant()> currentPupil, Output output);
    ~TemplateSheetTarget() override;

    // Where writeKept() puts the one PDF of the kept sheets; `workbookFolder`,
    // when not empty, also receives each kept workbook.
    void setKeptOutput(const QString &pdfFile, const QString &workbookFolder = {});
    // The sheets kept so far (their workbooks in a folder of the run).
    int keptCount() const { return int(m_kept.size()); }
    // Told of each pupil filled and each PDF rendered, `pupils` in all
    // (1 for a single sheet); may stop the run (RunCancelled) until the
    // kept sheets are being copied into place.
    void setProgress(RunProgress *progress, int pupils);

    void open() override;
    void fillCurrent() override;
    void fillBlank() override;
    void preview() override;
    void print() override;
    void hide() override {}
    void close() override;
    void keep() override;
    void writeKept() override;

private:
    TemplateBook &book();
    void writeColumn(const QList<QString> &values);
    void selectFormSheet();
    void strikeZeroSubjects();
    enum class Sheets { Printed, Whole };
    QString saveActive(const QString &baseName, Sheets sheets);
    QString render();
    QString workPath() const;
    void stopIfAsked();

    DataSession &m_session;
    SchoolInfo m_school;
    SheetDocument m_document;
    QString m_programFolder;
    std::function<QVariant()> m_currentPupil;
    Output m_output;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TemplateBook> m_book;
    bool m_firstOfRun = true;
    QStringList m_kept;
    QStringList m_keptNames;
    QStringList m_keptWhole;   // with every sheet, for the workbook folder
    QString m_keptPdf;
    QString m_workbookFolder;
    int m_rendered = 0;
    RunProgress *m_progress = nullptr;
    int m_pupils = 1;
    int m_filled = 0;
};

// The pupils of a run in the order a list gives their ids (the command
// line's class or pupil), as the cursor of a run.
class PupilIdList : public PupilCursor
{
public:
    explicit PupilIdList(QVariantList ids) : m_ids(std::move(ids)) {}
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool atEnd() const override { return m_row >= m_ids.size(); }
    QVariant current() const { return atEnd() ? QVariant() : m_ids.at(m_row); }

private:
    QVariantList m_ids;
    qsizetype m_row = 0;
};

} // namespace documents
} // namespace pelmora
