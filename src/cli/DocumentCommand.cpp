// pelmora-cli document youroku1|youroku2|kenshin|tyousa|textbook
//   (--pupil ID | --class GRADE-CLASS | --blank)
//   (--pdf FILE [--xlsx DIR] | --print [--printer NAME] [--print-copies N]):
// fills the spreadsheet template for a pupil, a class (one PDF, the engine
// started once) or blank, as the class workbench does, and writes the pages
// or prints them as the workbench's 印刷 does.
#include "classwork/documents/ClassPupilIds.h"
#include "classwork/documents/DocumentCells.h"
#include "classwork/documents/DocumentRun.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/DocumentCliTexts.h"
#include "cli/PrintOptions.h"
#include "common/Error.h"
#include "data/school/SchoolInfo.h"
#include "reports/selection/SelectionOptions.h"
#include "spreadsheet/WorkFolder.h"
#include "spreadsheet/windows/SheetPreview.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include <climits>

namespace pelmora::cli {

namespace {

// Each option name is written once here and used for the declaration, the has() checks and the
// value lookups, so all of them share one spelling.
const QString PupilOption = QStringLiteral("--pupil");
const QString ClassOption = QStringLiteral("--class");
const QString BlankOption = QStringLiteral("--blank");
const QString XlsxOption = QStringLiteral("--xlsx");

// Maps each command-line name to its SheetDocument; the order of this list is also the order in
// which the unknown-document message lists the names.
const QList<std::pair<QString, SheetDocument>> &documentNames()
{
    static const QList<std::pair<QString, SheetDocument>> names{
        {QStringLiteral("youroku1"), SheetDocument::Youroku1}, {QStringLiteral("youroku2"), SheetDocument::Youroku2},
        {QStringLiteral("kenshin"), SheetDocument::Kenshin},   {QStringLiteral("tyousa"), SheetDocument::Tyousa},
        {QStringLiteral("textbook"), SheetDocument::Textbook},
    };
    return names;
}

// Searches the table linearly; with no match it throws UsageError naming the given word and every
// known name, as in youroku1|youroku2|kenshin|tyousa|textbook.
SheetDocument documentOf(const QString &name)
{
    for (const auto &[known, document] : documentNames()) {
        if (known == name)
            return document;
    }
    QStringList known;
    for (const auto &entry : documentNames())
        known << entry.first;
    throw UsageError(QString::fromUtf8(documentCliTexts::UnknownDocument).arg(name, known.join(u'|')));
}

} // namespace

int runDocumentCommand(CliContext &context, const QStringList &args)
{
    // The document name must come before any option; an empty first argument, or one starting with
    // '-', counts as a missing name.
    const QString name = args.value(0);
    if (name.isEmpty() || name.startsWith(u'-'))
        throw UsageError(QString(cliTexts::MissingArgument).arg(QString::fromUtf8(documentCliTexts::DocumentCaption)));
    const SheetDocument document = documentOf(name);
    CliOptions declared;
    declared.number(PupilOption, 1, INT_MAX).value(ClassOption).flag(BlankOption).value(XlsxOption);
    // Only the arguments after the name are parsed, with the print options added to the declared
    // ones.
    const CliArguments given = printOptions::add(declared).parse(args.mid(1));
    printOptions::check(given);
    // The three presence flags are summed, so "--pupil 5 --blank" gives 2 and is refused, and
    // giving none of them gives 0 and is refused too.
    const int modes = int(given.has(PupilOption)) + int(given.has(ClassOption)) + int(given.has(BlankOption));
    if (modes != 1)
        throw UsageError(QString::fromUtf8(documentCliTexts::OneMode));
    const documents::DocumentKind kind = document;
    // Exactly one mode is set at this point, so the order of the tests does not change the result.
    const documents::DocumentMode mode = given.has(BlankOption) ? documents::DocumentMode::Blank
                                         : given.has(ClassOption) ? documents::DocumentMode::WholeList
                                                                  : documents::DocumentMode::CurrentPupil;
    // A document that lacks the chosen mode is refused before sign-in.
    if (!documents::hasMode(kind, mode))
        throw UsageError(QString::fromUtf8(documentCliTexts::NoSuchMode).arg(name));
    SelectionView view;
    if (given.has(ClassOption)) {
        try {
            // A GRADE-CLASS text that cannot be read is rethrown as UsageError, so it is reported
            // as a command-line mistake.
            view = selectionOptions::view({{ClassOption, given.value(ClassOption)}});
        } catch (const Error &e) {
            throw UsageError(e.message());
        }
    }
    // Printed pages are the same file, written into the work folder first.
    const std::unique_ptr<QPrinter> printer = given.has(printOptions::Print) ? printOptions::printer(given) : nullptr;
    std::unique_ptr<QTemporaryDir> printFolder;
    if (printer) {
        // The temporary folder is removed when the unique_ptr is destroyed on return, together
        // with the PDF written into it for printing.
        printFolder = std::make_unique<QTemporaryDir>(workFolder::pattern(QStringLiteral("print")));
        if (!printFolder->isValid())
            throw Error(QString::fromUtf8(cliTexts::NoPrintFolder).arg(QDir::toNativeSeparators(QDir::tempPath())),
                        Error::Kind::File);
    }
    // When printing, the PDF goes into the temporary folder under the document's name, for example
    // kenshin.pdf; otherwise it goes to the path given with --pdf.
    const QString pdf = printer ? printFolder->filePath(name + QStringLiteral(".pdf")) : given.value(printOptions::Pdf);

    context.signInAdministrator();
    DataSession &session = context.session();
    const SchoolInfo school = SchoolInfo::read(session);
    // The ids hold one pupil for --pupil and the class's pupils for --class; they stay empty for
    // --blank.
    QVariantList ids;
    if (given.has(PupilOption))
        ids << given.number(PupilOption, 0);
    else if (given.has(ClassOption))
        ids = documents::classPupilIds(session, view.grade, view.classCode);
    documents::PupilIdList pupils(ids);
    // The sheet asks the list for its current pupil through this lambda, so moving through the
    // list moves the sheet's target.
    documents::TemplateSheetTarget sheet(session, school, document, context.folder().path(),
                                         [&pupils] { return pupils.current(); }, {});
    sheet.setKeptOutput(pdf, given.value(XlsxOption));

    // A single pupil or a blank form reports 1; the whole-list run returns how many pupils it
    // wrote.
    int count = 1;
    if (mode == documents::DocumentMode::WholeList) {
        count = documents::runWholeListToPdf(kind, pupils, sheet);
    } else {
        // The single-sheet path runs in this order: select the first pupil, open, fill, keep the
        // output, write it, then close.
        pupils.first();
        sheet.open();
        if (mode == documents::DocumentMode::Blank)
            sheet.fillBlank();
        else
            sheet.fillCurrent();
        sheet.keep();
        sheet.writeKept();
        sheet.close();
    }
    // The session is closed before any printing, so the register is not held while the pages are
    // sent.
    session.close();
    if (printer) {
        const int pages = printSheetPages(pdf, name, printer.get());
        context.out() << printOptions::printedLine(name, *printer, pages) << '\n';
        return ExitOk;
    }
    context.out() << QString::fromUtf8(documentCliTexts::Written)
                         .arg(name, QString::number(count), QDir::toNativeSeparators(pdf))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
