/*
 * Turns the rows of a bulk photo import plan into a three-column table for a view. setRows formats
 * each plan row once into display strings, and data and headerData answer only from those strings.
 * Each row also keeps whether its result is Store, so data can set the text colour of the result
 * cell for the rows that will not be stored.
 */
#include "records/windows/PhotoPlanModel.h"
#include "records/windows/TForm_PhotoImportTexts.h"

#include <QBrush>
#include <QColor>

namespace pelmora {

using namespace photoImportWindowTexts;

void PhotoPlanModel::setRows(const QList<PhotoPlanRow> &rows)
{
    // The whole list is replaced, so a model reset is used instead of row removals and inserts.
    beginResetModel();
    m_rows.clear();
    for (const PhotoPlanRow &row : rows) {
        const QString result = photoResultText(row.result);
        // An empty reason shows the result text alone; otherwise ResultWithReason gets the result
        // as %1 and the reason as %2.
        m_rows.append({row.file, row.pupil, row.reason.isEmpty() ? result : QString(ResultWithReason).arg(result, row.reason),
                       row.result == PhotoResult::Store});
    }
    endResetModel();
}

int PhotoPlanModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, so any valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PhotoPlanModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PhotoPlanModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or one past the last row answers nothing.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Shown &row = m_rows.at(index.row());
    // The tooltip gives the same text as the cell, so a text cut off by the column width can still
    // be read.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case File: return row.file;
        case Pupil: return row.pupil;
        case Result: return row.result;
        default: return {};
        }
    }
    // What will not be stored stands out.
    if (role == Qt::ForegroundRole && !row.stored && index.column() == Result)
        return QBrush(QColor(0xB0, 0x30, 0x00));
    return {};
}

QVariant PhotoPlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case File: return QString::fromUtf8(ColumnFile);
    case Pupil: return QString::fromUtf8(ColumnPupil);
    case Result: return QString::fromUtf8(ColumnResult);
    default: return {};
    }
}

} // namespace pelmora
