/*
 * Supplies a field item's printed text: the named field's value from its data source, with dates
 * as yyyy/MM/dd and null as empty.
 */
#include "reports/engine/FieldItem.h"

#include "reports/engine/RecordSource.h"

#include <QDate>

namespace pelmora {

QString FieldItem::displayValue(const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    return value.toString();
}

QString FieldItem::displayText() const
{
    // Without a source or a field name, the item's own text prints.
    if (!m_source || m_field.isEmpty())
        return text();
    return displayValue(m_source->value(m_field));
}

} // namespace pelmora
