#pragma once

#include "widgets/GridDelegate.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace pelmora {

// The editable data grid over a model (a DatasetModel as a rule): cells are
// edited in place; moving down past the last row or Insert appends a new row
// (left again untouched, it goes away). An empty grid gets its first row the
// same way, and also by typing into it or clicking it. Leaving a row posts
// it (model submit()), and a refused row stays current and in edit while the
// model says why. Ctrl+Del deletes the current row after a confirmation.
// Alternate rows are tinted light green. Per column: an input mode, a
// drop-down of names for a lookup column that stores the key, hidden columns
// (QTableView's own). Enter moves to the next shown column where the window
// asks for it, and from the last one to the next row; or, where a window
// fills one column down the rows, to that column of the next row.
//
// As a browse grid (setBrowseOnly) it selects whole rows and edits nothing;
// Ctrl+Del still deletes with the confirmation.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;

    void setColumnInputMode(int column, InputMode mode);
    void setLookupColumn(int column, GridDelegate::Choices choices);
    void setEnterMovesToNextColumn(bool on) { m_enterMovesNext = on; }
    bool enterMovesToNextColumn() const { return m_enterMovesNext; }
    // Enter goes to `column` of the next row (and stays on the last); -1 off.
    void setEnterMovesDownIn(int column) { m_enterDownColumn = column; }
    // Whether ↓, Insert, typing or a click may start a new row.
    void setAppendEnabled(bool on) { m_appendEnabled = on; }
    void setBrowseOnly(bool on);
    void setDeleteEnabled(bool on) { m_deleteEnabled = on; }

    // The actions of the keys, for windows and tests alike.
    bool appendRow();
    bool deleteCurrentRow();   // asks for confirmation first
    void moveToNextColumn();
    void moveDown();   // to the Enter column of the next row
    // Writes what is typed in an open cell editor into the model and closes it.
    void commitOpenEditor();
    // Drops a row this grid appended that was left empty (nothing to post).
    void discardUntouchedRow();

    static const QColor &alternateTint();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void commitData(QWidget *editor) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int firstVisibleColumn() const;
    int nextVisibleColumn(int after) const;
    int firstEditableColumn(int row) const;
    bool isEmptyEditable() const;   // no rows, and rows can be added
    bool isUntouchedAppend(int row) const;
    void leaveRow(int row, const QModelIndex &current);

    GridDelegate *m_delegate;
    bool m_enterMovesNext = false;
    int m_enterDownColumn = -1;
    bool m_appendEnabled = true;
    bool m_browseOnly = false;
    bool m_deleteEnabled = true;
    bool m_returning = false;
    bool m_changingCurrent = false;
    bool m_valueRefused = false;   // by the model, since the last cell commit
    QPersistentModelIndex m_appended;   // a row this grid appended
    bool m_appendTouched = false;
};

} // namespace pelmora
