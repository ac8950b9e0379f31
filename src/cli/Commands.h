#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelmora::cli {

class CliContext;

// One command of pelmora-cli. A new command is a handler in its own file and
// a row in the table of Commands.cpp.
struct Command
{
    QString name;
    QString arguments;   // shown after the name in the usage text
    QString summary;
    int (*run)(CliContext &context, const QStringList &args);
    QString (*usageDetail)() = nullptr;   // printed after the usage on a usage error
};

enum ExitCode { ExitOk = 0, ExitError = 1, ExitUsage = 2 };

const QList<Command> &commands();
const Command *findCommand(const QString &name);
QString usageText();

// A count right-aligned in six places, as the tool's tables print them.
QString column(qint64 count);

// Handlers.
int runStatus(CliContext &context, const QStringList &args);
int runSchema(CliContext &context, const QStringList &args);
int runAdvanceGrades(CliContext &context, const QStringList &args);
int runSiblings(CliContext &context, const QStringList &args);
int runDiplomaNumbers(CliContext &context, const QStringList &args);
int runReport(CliContext &context, const QStringList &args);
QString reportList();
int runImport(CliContext &context, const QStringList &args);
int runExport(CliContext &context, const QStringList &args);
int runTextbookFiles(CliContext &context, const QStringList &args);
int runSampleMjk(CliContext &context, const QStringList &args);
int runDemoSchool(CliContext &context, const QStringList &args);
int runBackup(CliContext &context, const QStringList &args);
int runRestore(CliContext &context, const QStringList &args);
int runRekey(CliContext &context, const QStringList &args);
int runNewClasses(CliContext &context, const QStringList &args);
int runClubExport(CliContext &context, const QStringList &args);
int runDocumentCommand(CliContext &context, const QStringList &args);
int runHealthRoster(CliContext &context, const QStringList &args);
int runServerInit(CliContext &context, const QStringList &args);
int runPhotoImport(CliContext &context, const QStringList &args);
QString photoImportDetail();

} // namespace pelmora::cli
