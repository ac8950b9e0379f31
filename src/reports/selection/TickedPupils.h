#pragma once

#include "reports/common/QueryRecordSource.h"
#include "reports/engine/RecordSource.h"

namespace pelmora {

class SelectionTable;

// The pupils a selection report prints: the ticked rows of the selection's
// current view, in its order, copied when the report is made.
class TickedPupils : public QueryRecordSource
{
public:
    explicit TickedPupils(const SelectionTable &table);
};

// The one master record of a report whose details are all its data (the
// ticked pupils of a label sheet or the bus roster).
class SingleRecord : public RecordSource
{
public:
    void first() override
    {
        m_atEnd = false;
        notifyDataChanged();
    }
    void next() override { m_atEnd = true; }
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override { return false; }
    QVariant value(const QString &) const override { return QVariant(); }

private:
    bool m_atEnd = true;
};

} // namespace pelmora
