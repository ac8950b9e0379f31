/*
 * Presents SelectionTable as a flat Qt table: the display columns read the working table's fields
 * by name, and the tick column is the only checkable one. Calls that replace the table's rows are
 * wrapped in a model reset so views drop their old rows, while tick changes emit dataChanged on
 * the tick column alone.
 */
#include "reports/selection/SelectionModel.h"

#include "reports/selection/SelectionTexts.h"

namespace pelmora {

namespace {

// The working table's column behind each grid column but the tick.
const char *const FieldOf[] = {"GAKUNEN", "CLASS", "BANGOU", "SEI", "MEI", "HOGOSYA"};

} // namespace

SelectionModel::SelectionModel(QObject *parent) : QAbstractTableModel(parent) {}

void SelectionModel::build(DataSession &session, int topGrade, const QDate &day)
{
    beginResetModel();
    // endResetModel() is called before rethrowing, so a failed build still closes the reset begun
    // above.
    try {
        m_table.build(session, topGrade, day);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void SelectionModel::setView(const SelectionView &view)
{
    beginResetModel();
    m_table.setView(view);
    endResetModel();
}

void SelectionModel::tickAll(bool ticked)
{
    m_table.tickAll(ticked);
    // Nothing is emitted for an empty view, since there is no first or last row to name.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, TickColumn), index(rowCount() - 1, TickColumn), {Qt::CheckStateRole});
}

int SelectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.viewCount();
}

int SelectionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SelectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.column() == TickColumn) {
        if (role == Qt::CheckStateRole)
            return m_table.ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    return m_table.value(index.row(), QString::fromLatin1(FieldOf[index.column()]));
}

bool SelectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != TickColumn || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, including partially checked, clears the tick.
    m_table.setTicked(index.row(), value.toInt() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags SelectionModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == TickColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant SelectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The headings follow GridColumn order and end with the tick's heading at TickColumn.
    static const char *const Headings[] = {selectionTexts::GradeHeading, selectionTexts::ClassHeading,
                                           selectionTexts::NumberHeading, selectionTexts::SeiHeading,
                                           selectionTexts::MeiHeading, selectionTexts::GuardianHeading,
                                           selectionTexts::TickHeading};
    if (section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromUtf8(Headings[section]);
}

} // namespace pelmora
