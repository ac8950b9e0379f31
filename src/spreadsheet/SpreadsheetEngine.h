#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace pelmora {

// The calculating and rendering engine behind the spreadsheet documents:
// LibreOffice Calc run headless, one process per call, with a profile of
// its own kept for the life of this program (removed when it ends) and a
// font set-up that maps the templates' Mincho names to the installed
// Mincho fonts. A call that runs longer than the time limit is ended with
// every process it started. Failures throw pelmora::Error with a Japanese
// message: the engine missing (and what to install), the engine failing
// (its exit and what it said), the time limit.
class SpreadsheetEngine
{
public:
    // The engine of this program. PELMORA_SPREADSHEET_ENGINE, when set,
    // names the program to run instead of soffice/libreoffice.
    static SpreadsheetEngine &instance();

    SpreadsheetEngine();
    ~SpreadsheetEngine();

    // Another program (tests point it at one that does not exist); empty:
    // look for soffice, then libreoffice, on the PATH.
    void setProgram(const QString &program);
    // For one file; each further file of a call adds a quarter of it.
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // The program that would run; throws when there is none.
    QString program() const;

    // Renders each workbook to a PDF of the same base name in `outDir`, all
    // in one engine start; returns the PDF paths in the order given. The
    // base names must differ.
    QStringList renderPdf(const QStringList &workbooks, const QString &outDir);
    // A copy of `workbook` with every formula calculated, in `outDir`.
    QString recalculate(const QString &workbook, const QString &outDir);

    // The fontconfig file the engine runs with.
    QString fontConfigFile() const;

private:
    QStringList convert(const QStringList &files, const QString &filter, const QString &extension, const QString &outDir);
    void prepareProfile();

    struct Private;
    std::unique_ptr<Private> d;
    QString m_program;
    int m_timeLimit = 120000;
};

} // namespace pelmora
