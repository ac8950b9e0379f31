// pelmora-cli schema: creates missing data tables and upgrades old ones, as
// the start-up of the desktop program does, and reports every table.
#include "app/settings/DataPathCheck.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "data/safety/SafetyTexts.h"
#include "data/schema/SchemaRoutine.h"

#include <QDir>
#include <QHash>

namespace pelmora::cli {

namespace {

// Maps a table's action to its report word; Checked breaks out of the switch to the checked text,
// so every path returns a text.
QString actionText(TableStatus::Action action)
{
    switch (action) {
    case TableStatus::Action::Created:
        return QString::fromUtf8(cliTexts::TableCreated);
    case TableStatus::Action::Upgraded:
        return QString::fromUtf8(cliTexts::TableUpgraded);
    case TableStatus::Action::Checked:
        break;
    }
    return QString::fromUtf8(cliTexts::TableChecked);
}

} // namespace

// Signs in as administrator, makes sure a local data folder exists, runs the schema routine and
// prints one line per table with its version, action and row count.
int runSchema(CliContext &context, const QStringList &args)
{
    CliOptions().parse(args);
    const KihonRecord settings = context.signInAdministrator();
    QTextStream &out = context.out();

    // Only the local engine has a data folder; with a server engine this step is skipped.
    if (settings.isLocal()) {
        // The administrator's command is the consent to create the folder.
        bool created = false;
        // The callback is DatapathCheck's request to create a missing folder; returning true
        // grants it and the flag records that it was asked, so the message prints only when the
        // folder had to be made.
        DatapathCheck(settings.dataPath, [&](const QString &) { created = true; return true; });
        if (created)
            out << QString(cliTexts::DataFolderCreated).arg(QDir::toNativeSeparators(settings.dataPath)) << '\n';
    }

    SchemaRoutine routine(context.session());
    const QList<TableStatus> statuses = routine.run();
    // The routine's backup file name is empty unless it wrote a backup, so this line prints only
    // after an upgrade that made one.
    if (!routine.backupFile().isEmpty())
        out << QString::fromUtf8(safetyTexts::UpgradeBackupWritten).arg(QDir::toNativeSeparators(routine.backupFile()))
            << '\n';
    // Row counts are keyed by table name so each status line can find its count; a table with no
    // entry shows 0 through QHash::value's default.
    QHash<QString, int> rows;
    for (const auto &[table, count] : routine.rowCounts())
        rows.insert(table, count);

    for (const TableStatus &s : statuses) {
        out << QString(cliTexts::TableLine)
                   .arg(s.table.leftJustified(16), QString::number(s.version), actionText(s.action),
                        column(rows.value(s.table)))
            << '\n';
    }
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
