/*
 * Decides whether a loaded working table can be imported. The header must hold every required name
 * in any case, and then some row must hold a value; importCheckMessage gives the user's text for
 * the outcome.
 */
#include "exchange/MjkImportCheck.h"

#include "exchange/MjkColumns.h"
#include "exchange/MjkImportTable.h"

#include <algorithm>

namespace pelmora::exchange {

// An empty list gives false, since the required set always has eight names.
bool hasRequiredColumns(const QStringList &columnNames)
{
    return std::all_of(mjk::RequiredColumns.begin(), mjk::RequiredColumns.end(), [&](QStringView required) {
        return std::any_of(columnNames.cbegin(), columnNames.cend(), [&](const QString &name) {
            return required.compare(name, Qt::CaseInsensitive) == 0;
        });
    });
}

MjkImportCheck checkImportTable(const MjkImportTable &table)
{
    if (!hasRequiredColumns(table.columnNames()))
        return MjkImportCheck::NotAnImportFile;
    // Empty lines give empty rows; a file of nothing else has nothing to import.
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.hasAnyValue(row))
            return MjkImportCheck::Ready;
    }
    return MjkImportCheck::NoData;
}

QString importCheckMessage(MjkImportCheck check)
{
    switch (check) {
    case MjkImportCheck::Ready:
        return {};
    case MjkImportCheck::NotAnImportFile:
        return QStringLiteral("インポートできるファイルではないようです");
    case MjkImportCheck::NoData:
        return QStringLiteral("インポートできるデータがないようです");
    }
    // Reached only for a value outside the three named ones.
    return {};
}

} // namespace pelmora::exchange
