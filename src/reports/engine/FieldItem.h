#pragma once

#include "reports/engine/TextItem.h"

namespace pelmora {

class FieldSource;

// A text item that shows a field of the current record of its data source,
// read when the page is laid out.
class FieldItem : public TextItem
{
public:
    const FieldSource *dataSource() const { return m_source; }
    void setDataSource(const FieldSource *source) { m_source = source; }
    QString dataField() const { return m_field; }
    void setDataField(const QString &field) { m_field = field; }

    // How a field value reads on paper: dates as yyyy/MM/dd, null as nothing.
    static QString displayValue(const QVariant &value);

protected:
    QString displayText() const override;

private:
    const FieldSource *m_source = nullptr;
    QString m_field;
};

} // namespace pelmora
