/*
 * Reloads a list pane, filtered by keyword or not. With RestoreList, a filtered load that finds
 * nothing is followed by one unfiltered load.
 */
#include "records/windows/ListSearch.h"
#include "common/NavigationTarget.h"
#include "widgets/KeywordSearchBox.h"
#include "windows/RecordPane.h"

namespace pelmora::listSearch {

bool reload(RecordPane &pane, KeywordSearchBox &box, bool search, SqlCondition (*keywordCondition)(const QString &),
            const QStringList &order, NoHit noHit)
{
    const SqlCondition condition = search ? keywordCondition(box.keyword()) : SqlCondition{};
    if (!pane.load(condition, order))
        return false;
    box.setFiltered(search);
    // The recursive call passes search as false, so it loads at most once more.
    if (search && noHit == NoHit::RestoreList && pane.target()->count() == 0)
        return reload(pane, box, false, keywordCondition, order, noHit);
    return true;
}

} // namespace pelmora::listSearch
