#include "records/windows/ListSearch.h"
#include "common/Error.h"
#include "records/RecordCursor.h"
#include "records/RecordList.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/Prompts.h"

namespace pelmora::listSearch {

bool reload(RecordCursor &cursor, KeywordSearchBox &box, bool search,
            SqlCondition (*keywordCondition)(const QString &), const QStringList &order, NoHit noHit,
            QWidget *window)
{
    RecordList &list = *cursor.list();
    const SqlCondition condition = search ? keywordCondition(box.keyword()) : SqlCondition{};
    list.setCondition(condition.sql, condition.params);
    list.setOrder(order);
    try {
        cursor.reloadList();
    } catch (const Error &e) {
        list.clear();
        warn(window, e.message());
        return false;
    }
    box.setFiltered(search);
    if (search && noHit == NoHit::RestoreList && list.rowCount() == 0)
        return reload(cursor, box, false, keywordCondition, order, noHit, window);
    return true;
}

} // namespace pelmora::listSearch
