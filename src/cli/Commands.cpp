/*
 * Lists the commands of pelmora-cli and builds the usage text from them. commands() builds its
 * table once, on the first call, as a function-local static, and later calls return the same list.
 * findCommand() looks up a command name in that list for dispatch. usageText(), the manual page
 * and the bash completion all go through the same rows, so a row added here reaches all of them.
 */
#include "cli/Commands.h"
#include "cli/BackupTexts.h"
#include "cli/AdminPrompt.h"
#include "cli/CliTexts.h"
#include "cli/DocumentCliTexts.h"
#include "cli/GroupsCliTexts.h"
#include "cli/HealthRosterTexts.h"
#include "cli/PhotoImportCliTexts.h"
#include "cli/RekeyTexts.h"
#include "cli/ServerInitTexts.h"

namespace pelmora::cli {

const QList<Command> &commands()
{
    // The order of rows is the order of commands in the usage text, the manual page and the
    // completion list. Only report and photo-import give a usageDetail.
    static const QList<Command> table{
        {QStringLiteral("status"), {}, QString::fromUtf8(cliTexts::StatusSummary), runStatus},
        {QStringLiteral("schema"), {}, QString::fromUtf8(cliTexts::SchemaSummary), runSchema},
        {QStringLiteral("advance-grades"), QStringLiteral("YEAR"), QString::fromUtf8(cliTexts::AdvanceGradesSummary),
         runAdvanceGrades},
        {QStringLiteral("siblings"), {}, QString::fromUtf8(cliTexts::SiblingsSummary), runSiblings},
        {QStringLiteral("diploma-numbers"), QStringLiteral("START"), QString::fromUtf8(cliTexts::DiplomaNumbersSummary),
         runDiplomaNumbers},
        {QStringLiteral("report"), QStringLiteral("NAME (--pdf FILE | --print [--printer NAME] [--print-copies N])"),
         QString::fromUtf8(cliTexts::ReportSummary), runReport, reportList},
        {QStringLiteral("import"), QStringLiteral("FILE [--dry-run]"), QString::fromUtf8(cliTexts::ImportSummary),
         runImport},
        {QStringLiteral("export"), QStringLiteral("[--top-grade] [--out FILE]"),
         QString::fromUtf8(cliTexts::ExportSummary), runExport},
        {QStringLiteral("textbook-files"), QStringLiteral("DIR"), QString::fromUtf8(cliTexts::TextbookFilesSummary),
         runTextbookFiles},
        {QStringLiteral("sample-mjk"), QStringLiteral("--pupils N --out FILE [--top-grade 3|6] [--year YEAR] [--seed N]"),
         QString::fromUtf8(cliTexts::SampleMjkSummary), runSampleMjk},
        {QStringLiteral("demo-school"), QStringLiteral("[--pupils N] [--junior-high]"),
         QString::fromUtf8(cliTexts::DemoSchoolSummary), runDemoSchool},
        {QStringLiteral("backup"), QStringLiteral("[--out FILE]"), QString::fromUtf8(backupTexts::BackupSummary),
         runBackup},
        {QStringLiteral("restore"), QStringLiteral("FILE [--yes]"), QString::fromUtf8(backupTexts::RestoreSummary),
         runRestore},
        {QStringLiteral("rekey"), {}, QString::fromUtf8(rekeyTexts::Summary), runRekey},
        {QStringLiteral("server-init"), QString::fromUtf8(serverInitTexts::Usage),
         QString::fromUtf8(serverInitTexts::Summary), runServerInit},
        {QStringLiteral("new-classes"), QStringLiteral("GRADE"), QString::fromUtf8(groupsCliTexts::NewClassesSummary),
         runNewClasses},
        {QStringLiteral("club-export"), QStringLiteral("--club ID --out FILE.xlsx"),
         QString::fromUtf8(groupsCliTexts::ClubExportSummary), runClubExport},
        {QStringLiteral("health-roster"), QStringLiteral("association|motor [--grades 4,6] --out FILE.xlsx"),
         QString::fromUtf8(healthRosterCliTexts::Summary), runHealthRoster},
        {QStringLiteral("document"), QString::fromUtf8(documentCliTexts::Usage),
         QString::fromUtf8(documentCliTexts::Summary), runDocumentCommand},
        {QStringLiteral("photo-import"), QString::fromUtf8(photoImportCliTexts::Arguments),
         QString::fromUtf8(photoImportCliTexts::Summary), runPhotoImport, photoImportDetail},
    };
    return table;
}

const Command *findCommand(const QString &name)
{
    // Names must match exactly, and an unknown name returns nullptr for the caller to report.
    for (const Command &c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

QString column(qint64 count)
{
    // rightJustified pads but does not cut, so 1234567 stays seven characters wide and pushes its
    // row out of line.
    return QString::number(count).rightJustified(6);
}

QString usageText()
{
    // Fills UsageHead's %1 with the synopsis and %2 and %3 with the two --home texts.
    QString text = QString::fromUtf8(cliTexts::UsageHead)
                       .arg(QString::fromUtf8(cliTexts::UsageSynopsis), QString::fromUtf8(cliTexts::HomeOptionText),
                            QString::fromUtf8(cliTexts::HomeOptionDefault));
    for (const Command &c : commands()) {
        const QString head = c.arguments.isEmpty() ? c.name : c.name + QLatin1Char(' ') + c.arguments;
        // leftJustified pads names shorter than 8 characters and does not truncate longer ones.
        // For example, "status" becomes "status  " before the two spaces and the summary, while
        // "report NAME (...)" runs on.
        text += QStringLiteral("  %1  %2\n").arg(head.leftJustified(8), c.summary);
    }
    // The admin note comes after a blank line, with its %1 filled by the environment variable's
    // name.
    text += u'\n' + QString::fromUtf8(cliTexts::UsageAdminNote).arg(QLatin1String(AdminPasswordVariable)) + u'\n';
    return text;
}

} // namespace pelmora::cli
