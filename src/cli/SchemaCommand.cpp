// pelmora-cli schema: creates missing data tables and upgrades old ones, as
// the start-up of the desktop program does, and reports every table.
#include "app/settings/DataPathCheck.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "data/safety/SafetyTexts.h"
#include "data/schema/SchemaRoutine.h"

#include <QDir>
#include <QHash>

namespace pelmora::cli {

namespace {

QString actionText(TableStatus::Action action)
{
    switch (action) {
    case TableStatus::Action::Created:
        return QStringLiteral("作成");
    case TableStatus::Action::Upgraded:
        return QStringLiteral("更新");
    case TableStatus::Action::Checked:
        break;
    }
    return QStringLiteral("確認");
}

} // namespace

int runSchema(CliContext &context, const QStringList &args)
{
    if (!args.isEmpty()) {
        context.err() << usageText();
        return ExitUsage;
    }
    const KihonRecord settings = context.signInAdministrator();
    QTextStream &out = context.out();

    if (settings.isLocal()) {
        // The administrator's command is the consent to create the folder.
        bool created = false;
        DatapathCheck(settings.dataPath, [&](const QString &) { created = true; return true; });
        if (created)
            out << QStringLiteral("データフォルダを作成しました: ") << QDir::toNativeSeparators(settings.dataPath) << '\n';
    }

    SchemaRoutine routine(context.session());
    const QList<TableStatus> statuses = routine.run();
    if (!routine.backupFile().isEmpty())
        out << QString::fromUtf8(safetyTexts::UpgradeBackupWritten).arg(QDir::toNativeSeparators(routine.backupFile()))
            << '\n';
    QHash<QString, int> rows;
    for (const auto &[table, count] : routine.rowCounts())
        rows.insert(table, count);

    for (const TableStatus &s : statuses) {
        out << QStringLiteral("%1  版%2  %3  %4件")
                   .arg(s.table, -16)
                   .arg(s.version)
                   .arg(actionText(s.action))
                   .arg(rows.value(s.table), 6)
            << '\n';
    }
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
