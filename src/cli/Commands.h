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
};

enum ExitCode { ExitOk = 0, ExitError = 1, ExitUsage = 2 };

const QList<Command> &commands();
const Command *findCommand(const QString &name);
QString usageText();

// An option's whole number within [min, max] into out; false (out kept)
// for any other text.
bool readNumber(const QString &text, int min, int max, int &out);

// Handlers.
int runStatus(CliContext &context, const QStringList &args);
int runSchema(CliContext &context, const QStringList &args);
int runAdvanceGrades(CliContext &context, const QStringList &args);
int runSiblings(CliContext &context, const QStringList &args);
int runReport(CliContext &context, const QStringList &args);
int runImport(CliContext &context, const QStringList &args);
int runExport(CliContext &context, const QStringList &args);
int runTextbookFiles(CliContext &context, const QStringList &args);
int runSampleMjk(CliContext &context, const QStringList &args);
int runDemoSchool(CliContext &context, const QStringList &args);
int runBackup(CliContext &context, const QStringList &args);
int runRestore(CliContext &context, const QStringList &args);

} // namespace pelmora::cli
