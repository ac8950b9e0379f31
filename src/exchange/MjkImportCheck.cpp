#include "exchange/MjkImportCheck.h"

#include "exchange/MjkColumns.h"
#include "exchange/MjkImportTable.h"

namespace pelmora::exchange {

MjkImportCheck checkImportTable(const MjkImportTable &table)
{
    for (QStringView name : mjk::RequiredColumns) {
        if (!table.hasColumn(name))
            return MjkImportCheck::NotAnImportFile;
    }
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
    return {};
}

} // namespace pelmora::exchange
