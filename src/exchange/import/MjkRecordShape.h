#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace pelmora::exchange {

// The fields a step writes to its table, always the same and in the same
// order; a record of the step is a QVariantList in that order (null where
// the row has no value). The writer finds its statement and its rules by the
// shape, so nothing is looked up by name for each row.
class MjkRecordShape
{
public:
    // fields as the table spells them. Throws Error for an unknown table.
    MjkRecordShape(const QString &table, const QStringList &fields);

    const QString &table() const { return m_table; }
    const QStringList &fields() const { return m_fields; }
    int size() const { return int(m_fields.size()); }
    // The table's id column, empty when it has none.
    const QString &idColumn() const { return m_idColumn; }
    // The place of the id column among fields, -1 when the table hands the id out.
    int idPosition() const { return m_idPosition; }
    // The width of a field in CP932 bytes, 0 for none.
    int width(int position) const { return m_widths.at(position); }
    // value as the field at position stores it: cut to the field's width.
    QString stored(int position, const QString &value) const;

    QVariantList emptyRecord() const { return QVariantList(m_fields.size()); }

private:
    QString m_table;
    QStringList m_fields;
    QString m_idColumn;
    int m_idPosition = -1;
    QList<int> m_widths;
};

} // namespace pelmora::exchange
