#include "reports/selection/TickedPupils.h"

#include "reports/selection/SelectionTable.h"

namespace pelmora {

TickedPupils::TickedPupils(const SelectionTable &table) : m_rows(table.tickedRows())
{
    const QStringList &names = SelectionTable::columns();
    for (int i = 0; i < names.size(); ++i)
        m_columns.insert(names.at(i), i);
}

void TickedPupils::first()
{
    m_atEnd = m_rows.isEmpty();
    m_row = m_atEnd ? -1 : 0;
    if (!m_atEnd)
        notifyDataChanged();
}

void TickedPupils::next()
{
    if (m_atEnd)
        return;
    if (m_row + 1 >= count()) {
        m_atEnd = true;
        return;
    }
    ++m_row;
    notifyDataChanged();
}

QVariant TickedPupils::value(const QString &field) const
{
    const int column = m_columns.value(field.toUpper(), -1);
    if (m_row < 0 || column < 0)
        return QVariant();
    return m_rows.at(m_row).at(column);
}

} // namespace pelmora
