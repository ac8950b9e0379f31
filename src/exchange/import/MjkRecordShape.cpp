/*
 * Describes the fields a step writes to one table. The constructor looks the table up, refuses any
 * field it lacks, and records each text field's width and where the id column sits. stored() uses
 * those widths to cut text to what the column holds in CP932 bytes.
 */
#include "exchange/import/MjkRecordShape.h"

#include "common/Error.h"
#include "data/schema/DataTables.h"
#include "text/Cp932.h"

namespace pelmora::exchange {

MjkRecordShape::MjkRecordShape(const QString &table, const QStringList &fields)
    : m_table(table), m_fields(fields)
{
    const TableDef &def = dataTable(table);
    m_idColumn = def.autoIncField();
    for (qsizetype p = 0; p < fields.size(); ++p) {
        const FieldDef *f = def.field(fields.at(p));
        if (!f)
            throw Error(QStringLiteral("表 %1 に列 %2 はありません。").arg(table, fields.at(p)));
        // Non-text fields get width 0, so stored() passes their values through uncut.
        m_widths << (f->type == FieldType::Text ? f->size : 0);
        // The position is set only when the id column is among the fields. Otherwise it stays -1
        // and the table supplies the id.
        if (!m_idColumn.isEmpty() && f->name == m_idColumn)
            m_idPosition = int(p);
    }
}

QString MjkRecordShape::stored(int position, const QString &value) const
{
    const int width = m_widths.at(position);
    return width > 0 ? text::cutToCp932Bytes(value, width) : value;
}

} // namespace pelmora::exchange
