/*
 * Declares the table model of a bulk photo import pre-check, with Shown holding each plan row
 * already formatted for display.
 */
#pragma once

#include "records/photoimport/PhotoImportPlan.h"

#include <QAbstractTableModel>

namespace pelmora {

// The pre-check of a bulk photo import as a table: file, pupil, result.
class PhotoPlanModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // ColumnCount stays last, so it equals the number of columns that columnCount returns.
    enum Column { File, Pupil, Result, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<PhotoPlanRow> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Shown
    {
        QString file, pupil, result;
        // True only for rows whose result is Store; data colours the result cell of all other
        // rows.
        bool stored = false;
    };
    QList<Shown> m_rows;
};

} // namespace pelmora
