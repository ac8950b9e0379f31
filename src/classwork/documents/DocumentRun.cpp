/*
 * Drives a document run through the cursor, sheet and dialog interfaces: it checks that the kind
 * offers the mode, shows the kind's message, then opens the workbook and fills, previews, prints
 * or keeps pupils in order before closing it. Every step from open onward runs inside
 * closingOnFailure, so an error closes the workbook before it reaches the caller. The cursor's
 * position is shared state: the whole-list runs rewind it with first(), while a current-pupil run
 * uses wherever it stands.
 */
#include "classwork/documents/DocumentRun.h"
#include "classwork/documents/DocumentRunTexts.h"

#include "common/Error.h"

namespace pelmora::documents {

using namespace documentRunTexts;

QString runMessage(DocumentKind kind)
{
    // Textbook breaks out to the empty return, which informFirst takes as no message to show.
    switch (kind) {
    case DocumentKind::Youroku1: return QString::fromUtf8(PreviewForm1);
    case DocumentKind::Youroku2:
    case DocumentKind::Kenshin:
    case DocumentKind::Tyousa: return QString::fromUtf8(PreviewDuplex);
    case DocumentKind::Textbook: break;
    }
    return {};
}

QString continueQuestion(DocumentKind kind)
{
    const bool forms = kind == DocumentKind::Youroku1 || kind == DocumentKind::Youroku2;
    return QString::fromUtf8(forms ? ContinuePupils : ContinueChildren);
}

bool hasMode(DocumentKind kind, DocumentMode mode)
{
    switch (mode) {
    case DocumentMode::Blank: return kind == DocumentKind::Youroku1 || kind == DocumentKind::Youroku2;
    case DocumentMode::CurrentPupil: return true;
    case DocumentMode::WholeList: return kind != DocumentKind::Textbook;
    }
    // Reached only for a value outside the enumerators, which then counts as unsupported.
    return false;
}

namespace {

// Closes the workbook when a step fails, so no filled copy stays behind,
// and passes the step's error on.
template <typename F>
void closingOnFailure(SheetTarget &sheet, F &&steps)
{
    try {
        steps();
    } catch (...) {
        try {
            sheet.close();
        } catch (...) {
            // The step's own error is the one to tell.
        }
        // The rethrow passes on the step's exception of any type, so the caller sees the failure
        // and not the cleanup.
        throw;
    }
}

void informFirst(DocumentKind kind, RunDialog &dialog)
{
    const QString message = runMessage(kind);
    if (!message.isEmpty())
        dialog.inform(message);
}

void wholeList(DocumentKind kind, PupilCursor &pupils, SheetTarget &sheet, RunDialog &dialog)
{
    // The run starts from the first listed row, whatever pupil was current, so an empty list
    // throws before any message or workbook.
    pupils.first();
    if (pupils.atEnd())
        throw Error(QString::fromUtf8(NoPupils));
    informFirst(kind, dialog);
    closingOnFailure(sheet, [&] {
        sheet.open();
        // The first pupil is previewed, where the user checks the printer.
        sheet.fillCurrent();
        sheet.preview();
        sheet.hide();
        pupils.next();
        // This stays true until the user answers yes to printing all at once. For example, with
        // three pupils and yes to both questions, pupil 2 is asked about and printed, and pupil 3
        // is printed without a question.
        bool ask = true;
        while (!pupils.atEnd()) {
            if (ask) {
                // A no ends the loop but still reaches the close below.
                if (!dialog.ask(continueQuestion(kind)))
                    break;
                if (dialog.ask(QString::fromUtf8(PrintAllAtOnce)))
                    ask = false;
            }
            sheet.fillCurrent();
            sheet.print();
            sheet.hide();
            pupils.next();
        }
        // This close sits inside the guarded block, so if it throws, closingOnFailure calls close
        // once more before rethrowing.
        sheet.close();
    });
}

} // namespace

void runDocument(DocumentKind kind, DocumentMode mode, PupilCursor &pupils, SheetTarget &sheet, RunDialog &dialog)
{
    if (!hasMode(kind, mode))
        throw Error(QString::fromUtf8(NoSuchMode));
    // Returns early because wholeList rewinds the cursor and does its own empty check.
    if (mode == DocumentMode::WholeList) {
        wholeList(kind, pupils, sheet, dialog);
        return;
    }
    // A blank form needs no pupil, so only CurrentPupil rejects an empty list.
    if (mode == DocumentMode::CurrentPupil && pupils.atEnd())
        throw Error(QString::fromUtf8(NoPupils));
    informFirst(kind, dialog);
    closingOnFailure(sheet, [&] {
        sheet.open();
        if (mode == DocumentMode::Blank)
            sheet.fillBlank();
        else
            sheet.fillCurrent();
        sheet.preview();
        sheet.close();
    });
}

int runWholeListToPdf(DocumentKind kind, PupilCursor &pupils, SheetTarget &sheet)
{
    if (!hasMode(kind, DocumentMode::WholeList))
        throw Error(QString::fromUtf8(NoSuchMode));
    pupils.first();
    if (pupils.atEnd())
        throw Error(QString::fromUtf8(NoPupils));
    // Counts each kept sheet, so 30 pupils give 30 keeps, one writeKept and a return of 30. A
    // failing step throws instead, and no count is returned.
    int count = 0;
    closingOnFailure(sheet, [&] {
        sheet.open();
        for (; !pupils.atEnd(); pupils.next()) {
            sheet.fillCurrent();
            sheet.keep();
            ++count;
        }
        sheet.writeKept();
        sheet.close();
    });
    return count;
}

} // namespace pelmora::documents
