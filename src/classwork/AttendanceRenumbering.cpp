#include "classwork/AttendanceRenumbering.h"
#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"

namespace pelmora {

bool renumberAttendance(DataSession &session, DatasetModel &model, int fromRow)
{
    if (fromRow < 0 || fromRow >= model.rowCount())
        return true;
    const QString field = QStringLiteral("BANGOU");
    const QVariant selected = model.value(fromRow, field);
    int number = selected.isNull() ? 0 : selected.toInt();

    Transaction transaction(session);
    bool refused = false;
    for (int row = number > 0 ? fromRow + 1 : fromRow; row < model.rowCount() && !refused; ++row) {
        ++number;
        if (model.editRow() != row && model.value(row, field) == QVariant(number))
            continue;   // already so numbered: nothing to post
        // A failed statement would end a server's transaction: the
        // savepoint keeps the numbers posted before it.
        session.exec(QStringLiteral("SAVEPOINT pelmora_renumber"));
        refused = !model.setValue(row, field, number) || !model.submit();
        session.exec(refused ? QStringLiteral("ROLLBACK TO SAVEPOINT pelmora_renumber")
                             : QStringLiteral("RELEASE SAVEPOINT pelmora_renumber"));
    }
    transaction.commit();
    return !refused;
}

} // namespace pelmora
