#pragma once

#include "reports/engine/RecordSource.h"

#include <QHash>
#include <QPointer>

class QAbstractItemModel;

namespace pelmora {

// Walks the rows of a table model (a query model or an in-memory working
// table); fields are found by their column headings, ignoring case.
class ModelRecordSource : public RecordSource
{
public:
    explicit ModelRecordSource(QAbstractItemModel *model = nullptr);

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }
    int row() const { return m_row; }

    void first() override;
    void next() override;
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override;
    QVariant value(const QString &field) const override;

private:
    int rowCount() const;
    void mapColumns();

    QPointer<QAbstractItemModel> m_model;
    QHash<QString, int> m_columns; // lower-case heading → column
    int m_row = -1;
    bool m_atEnd = true;
};

} // namespace pelmora
