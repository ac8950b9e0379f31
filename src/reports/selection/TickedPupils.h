#pragma once

#include "reports/engine/RecordSource.h"

#include <QHash>
#include <QList>
#include <QVariantList>

namespace pelmora {

class SelectionTable;

// The pupils a selection report prints: the ticked rows of the selection's
// current view, in its order, copied when the report is made.
class TickedPupils : public RecordSource
{
public:
    explicit TickedPupils(const SelectionTable &table);

    int count() const { return int(m_rows.size()); }

    void first() override;
    void next() override;
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override { return m_rows.isEmpty(); }
    QVariant value(const QString &field) const override;

private:
    QHash<QString, int> m_columns; // upper-case name → column
    QList<QVariantList> m_rows;
    int m_row = -1;
    bool m_atEnd = true;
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
