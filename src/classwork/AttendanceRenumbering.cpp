#include "classwork/AttendanceRenumbering.h"
#include "data/datasets/DatasetModel.h"

namespace pelmora {

bool renumberAttendance(DatasetModel &model, int fromRow)
{
    if (fromRow < 0 || fromRow >= model.rowCount())
        return true;
    const QString field = QStringLiteral("BANGOU");
    const QVariant selected = model.value(fromRow, field);
    int number = selected.isNull() ? 0 : selected.toInt();
    for (int row = number > 0 ? fromRow + 1 : fromRow; row < model.rowCount(); ++row) {
        ++number;
        if (model.editRow() != row && model.value(row, field) == QVariant(number))
            continue;   // already so numbered: nothing to post
        if (!model.setValue(row, field, number) || !model.submit())
            return false;
    }
    return true;
}

} // namespace pelmora
