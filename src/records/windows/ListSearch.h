#pragma once

#include "records/RecordSearch.h"

namespace pelmora {

class KeywordSearchBox;
class RecordPane;

// The keyword search of the list windows (the guardian lists, the editor and
// the pupil search). What a search without hits does is each window's own.
namespace listSearch {

enum class NoHit {
    RestoreList,   // the whole list comes back without a word
    StayEmpty,     // the list stays empty; 絞込解除 brings it back
};

// Reads the records of `pane` again: under keywordCondition(box.keyword())
// when `search`, else all of them, in `order`; the box shows whether a
// search filters them. A pending edit is posted by the caller first. A
// failed read is warned about by the pane; false then.
bool reload(RecordPane &pane, KeywordSearchBox &box, bool search, SqlCondition (*keywordCondition)(const QString &),
            const QStringList &order, NoHit noHit);

} // namespace listSearch
} // namespace pelmora
