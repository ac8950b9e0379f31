#pragma once

#include "classwork/documents/DocumentCells.h"

#include <QString>

// The flow of a workbench document run (指導要録 form 1 and 2, 健康診断票,
// 児童調査票, 教科用図書給与証明): which message comes first, which pupils are
// filled, previewed or printed, and which questions the user is asked. The
// pupils, the filled sheet and the dialogs sit behind small interfaces, so
// the flow runs the same over the workbench and the spreadsheet engine as
// over the fakes of the tests.
namespace pelmora::documents {

enum class DocumentMode { Blank, CurrentPupil, WholeList };

// The papers a run prints (see DocumentCells.h).
using DocumentKind = SheetDocument;

// The pupils as the workbench lists them (class, sex filter, search, order).
class PupilCursor
{
public:
    virtual ~PupilCursor() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool atEnd() const = 0;
};

// The template workbook being filled.
class SheetTarget
{
public:
    virtual ~SheetTarget() = default;
    virtual void open() = 0;
    // Fills the data sheet for the cursor's current pupil and selects the
    // form sheet.
    virtual void fillCurrent() = 0;
    // Empties the data sheet and selects the form sheet.
    virtual void fillBlank() = 0;
    // Shows the form sheet and returns when the user closes the preview.
    virtual void preview() = 0;
    // Prints the form sheet to the chosen printer without a dialog.
    virtual void print() = 0;
    virtual void hide() = 0;
    // Discards the filled workbook. Also called after a failed step, so it
    // must do nothing harmful when open() did not succeed.
    virtual void close() = 0;
    // The one-PDF run: keeps the sheet as filled now, then writes all the
    // kept sheets together.
    virtual void keep() = 0;
    virtual void writeKept() = 0;
};

class RunDialog
{
public:
    virtual ~RunDialog() = default;
    virtual void inform(const QString &text) = 0;
    virtual bool ask(const QString &question) = 0;   // true for はい
};

// The message shown before a run of the kind; empty for the textbook
// certificate, which shows none.
QString runMessage(DocumentKind kind);
// The first question of a whole-list run before each later pupil.
QString continueQuestion(DocumentKind kind);
// Blank forms exist for 指導要録 only, the whole list for all but the
// textbook certificate, which is issued for the current pupil alone.
bool hasMode(DocumentKind kind, DocumentMode mode);

// Runs the document. A whole-list run previews the first pupil, then before
// each further one asks whether to go on (いいえ ends the run) and whether to
// print the rest at once (はい: no more questions), and prints it straight.
// Throws pelmora::Error for a mode the kind lacks and for an empty list
// (nothing opened); a failing step closes the workbook and passes its error on.
void runDocument(DocumentKind kind, DocumentMode mode, PupilCursor &pupils, SheetTarget &sheet, RunDialog &dialog);

// The whole list into one PDF, without message or questions: every pupil
// filled and kept, then all written at once. Returns how many pupils.
int runWholeListToPdf(DocumentKind kind, PupilCursor &pupils, SheetTarget &sheet);

} // namespace pelmora::documents
