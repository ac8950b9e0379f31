#pragma once

#include "records/RecordSearch.h"

class QWidget;

namespace pelmora {

class KeywordSearchBox;
class RecordCursor;

// The keyword search of the list windows (the guardian lists, the editor and
// the pupil search). What a search without hits does is each window's own.
namespace listSearch {

enum class NoHit {
    RestoreList,   // the whole list comes back without a word
    StayEmpty,     // the list stays empty; 絞込解除 brings it back
};

// Reads the list of `cursor` again: under keywordCondition(box.keyword())
// when `search`, else the whole list, in `order`; the box shows whether a
// search filters it. A pending edit is posted by the caller first. A failed
// read empties the list and is warned about over `window`; false then.
bool reload(RecordCursor &cursor, KeywordSearchBox &box, bool search,
            SqlCondition (*keywordCondition)(const QString &), const QStringList &order, NoHit noHit,
            QWidget *window);

} // namespace listSearch
} // namespace pelmora
