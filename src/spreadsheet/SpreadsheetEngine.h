#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pelmora {

class RunProgress;

// The calculating and rendering engine behind the spreadsheet documents:
// LibreOffice Calc run headless with the user's kept profile (see
// EngineProfile.h) and a font set-up that maps the templates' Mincho names
// to the installed Mincho fonts. Cold, each call is one process; resident
// (the desktop program), one engine started at the first call serves every
// later one (see ResidentEngine.h): one that died is started again once,
// after that the calls go cold and the notice says so. Each file of a call
// has the time limit: a file not done within it ends the call with every
// process it started. Every PDF is checked before it is returned.
// Failures throw pelmora::Error with a Japanese message: the engine missing
// (and what to install), the engine failing (its exit and what it said),
// the file past the time limit, an empty or broken PDF, a full temporary
// folder.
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
    // For each file of a call, the engine's start counted with the first.
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // Resident: the engine started at the first call stays for the later
    // ones until endResident() (or this object's end).
    void setResident(bool resident);
    bool isResident() const { return m_resident; }
    // Told when the resident engine is given up (the desktop's status bar).
    void setNotice(std::function<void(const QString &)> notice);
    void endResident();

    // The program that would run; throws when there is none.
    QString program() const;

    // Renders each workbook to a PDF of the same base name in `outDir`, all
    // in one engine start; returns the PDF paths in the order given, each
    // read and holding at least one page. The base names must differ.
    // `progress`, when given, hears of each PDF done and may stop the run
    // (RunCancelled).
    QStringList renderPdf(const QStringList &workbooks, const QString &outDir, RunProgress *progress = nullptr);
    // A copy of `workbook` with every formula calculated, in `outDir`.
    QString recalculate(const QString &workbook, const QString &outDir, RunProgress *progress = nullptr);

    // The fontconfig file the engine runs with.
    QString fontConfigFile() const;

private:
    QStringList convert(const QStringList &files, const QString &filter, const QString &extension, const QString &outDir,
                        RunProgress *progress);
    void prepareFolder();
    QString tempFolder() const;
    int convertResident(const QStringList &files, const QStringList &outputs, const QString &filter,
                        const QString &rendering, RunProgress *progress);
    void convertCold(const QStringList &files, const QStringList &outputs, const QString &filter,
                     const QString &rendering, RunProgress *progress);
    [[noreturn]] void throwTimeLimit(const QStringList &files, int done) const;

    struct Private;
    std::unique_ptr<Private> d;
    QString m_program;
    int m_timeLimit = 60000;
    bool m_resident = false;
};

} // namespace pelmora
