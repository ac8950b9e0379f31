/*
 * Extends QTableView into an editing grid that appends, posts and drops rows itself, instead of
 * letting the view submit the model on every row change. currentChanged() drives this: on a row
 * change it calls leaveRow(), which reverts an appended row nobody edited and submits any other.
 * On refusal it moves back to that row on the next event-loop turn. m_appended and m_appendTouched
 * track the row this grid added, and m_returning suppresses leaveRow during the grid's own moves.
 * m_valueRefused and m_changingCurrent decide whether closeEditor() moves on after Enter.
 */
#include "widgets/DataGrid.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/Prompts.h"
#include "widgets/WidgetTexts.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace pelmora {

DataGrid::DataGrid(QWidget *parent) : QTableView(parent), m_delegate(new GridDelegate(this))
{
    setItemDelegate(m_delegate);
    setAlternatingRowColors(true);
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, alternateTint());
    setPalette(p);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Sets the default mode: cell selection and the editing triggers.
    setBrowseOnly(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
}

const QColor &DataGrid::alternateTint()
{
    static const QColor lightGreen(0xE6, 0xF7, 0xE6);
    return lightGreen;
}

void DataGrid::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    m_appended = QPersistentModelIndex();
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
            // Any change covering the appended row marks it edited, so it will be submitted
            // instead of dropped. For example, with from row 3, to row 5 and appended row 4, the
            // row is touched.
            if (m_appended.isValid() && m_appended.row() >= from.row() && m_appended.row() <= to.row())
                m_appendTouched = true;
        });
    if (auto *dataset = qobject_cast<DatasetModel *>(model))
        connect(dataset, &DatasetModel::refused, this, [this] { m_valueRefused = true; });
}

void DataGrid::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    // The view would submit the model on every row change; this grid posts
    // a row itself when it is left (or the cursor that owns the selection does).
    if (model())
        disconnect(this->selectionModel(), SIGNAL(currentRowChanged(QModelIndex,QModelIndex)), model(), SLOT(submit()));
}

void DataGrid::setColumnInputMode(int column, InputMode mode)
{
    m_delegate->setInputMode(column, mode);
}

void DataGrid::setLookupColumn(int column, GridDelegate::Choices choices)
{
    m_delegate->setLookup(column, std::move(choices));
}

void DataGrid::setBrowseOnly(bool on)
{
    m_browseOnly = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

int DataGrid::firstVisibleColumn() const
{
    return nextVisibleColumn(-1);
}

int DataGrid::nextVisibleColumn(int after) const
{
    if (!model())
        return -1;
    // In the order the columns are shown.
    const int from = after < 0 ? 0 : horizontalHeader()->visualIndex(after) + 1;
    for (int visual = from; visual < model()->columnCount(); ++visual) {
        const int logical = horizontalHeader()->logicalIndex(visual);
        if (!isColumnHidden(logical))
            return logical;
    }
    return -1;
}

int DataGrid::firstEditableColumn(int row) const
{
    for (int c = firstVisibleColumn(); c >= 0; c = nextVisibleColumn(c))
        if (model()->flags(model()->index(row, c)) & Qt::ItemIsEditable)
            return c;
    // With no editable column this returns the first shown one, or -1 when none is shown;
    // appendRow() clamps that to 0.
    return firstVisibleColumn();
}

bool DataGrid::isEmptyEditable() const
{
    return model() && !m_browseOnly && m_appendEnabled && model()->rowCount() == 0;
}

bool DataGrid::isUntouchedAppend(int row) const
{
    return m_appended.isValid() && m_appended.row() == row && !m_appendTouched;
}

bool DataGrid::appendRow()
{
    QAbstractItemModel *m = model();
    if (!m || m_browseOnly || !m_appendEnabled)
        return false;
    const int last = m->rowCount() - 1;
    // Only one untouched appended row at a time: a request while it sits at the end does nothing.
    if (last >= 0 && isUntouchedAppend(last))
        return false;   // the new row is still empty
    const int column = currentIndex().isValid() ? currentIndex().column() : -1;
    if (!m->insertRow(m->rowCount()))
        return false;   // the pending row was refused; the model said why
    const int row = m->rowCount() - 1;
    m_appended = QPersistentModelIndex(m->index(row, 0));
    m_appendTouched = false;
    // m_returning stops currentChanged() from running leaveRow() for the row being left, so this
    // move neither submits nor reverts the model.
    m_returning = true;
    // The first row of an empty grid starts where something can be typed.
    setCurrentIndex(m->index(row, column >= 0 ? column : qMax(0, firstEditableColumn(row))));
    m_returning = false;
    return true;
}

bool DataGrid::deleteCurrentRow()
{
    QAbstractItemModel *m = model();
    const QModelIndex current = currentIndex();
    if (!m || !current.isValid() || !m_deleteEnabled)
        return false;
    const int row = current.row();
    // An appended row nobody edited is dropped through revert() without asking.
    if (isUntouchedAppend(row)) {
        m->revert();
        return true;
    }
    if (!confirm(window(), QString(widgetTexts::GridDeleteQuestion)))
        return false;
    return m->removeRow(row);
}

void DataGrid::moveToNextColumn()
{
    QAbstractItemModel *m = model();
    const QModelIndex current = currentIndex();
    if (!m || !current.isValid())
        return;
    const int next = nextVisibleColumn(current.column());
    if (next >= 0) {
        setCurrentIndex(m->index(current.row(), next));
        return;
    }
    // Past the last shown column, the cursor wraps to the next row's first shown column, or a row
    // is appended at the end. appendRow() keeps the old column, so the second setCurrentIndex puts
    // the cursor back at the first shown one.
    if (current.row() + 1 < m->rowCount())
        setCurrentIndex(m->index(current.row() + 1, firstVisibleColumn()));
    else if (appendRow())
        setCurrentIndex(m->index(m->rowCount() - 1, firstVisibleColumn()));
}

void DataGrid::moveDown()
{
    QAbstractItemModel *m = model();
    const QModelIndex current = currentIndex();
    if (!m || !current.isValid() || m_enterDownColumn < 0)
        return;
    // On the last row the row stays and only the column changes to the Enter column.
    const int row = current.row() + 1 < m->rowCount() ? current.row() + 1 : current.row();
    setCurrentIndex(m->index(row, m_enterDownColumn));
}

void DataGrid::commitOpenEditor()
{
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        // Calls the base closeEditor directly with NoHint, bypassing this class's override, so no
        // Enter move follows.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::discardUntouchedRow()
{
    if (model() && m_appended.isValid() && !m_appendTouched) {
        m_appended = QPersistentModelIndex();
        model()->revert();
    }
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // Keypad digits carry KeypadModifier and still count as plain; Shift is allowed for typing so
    // capital letters can start a row.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const bool typing = plain || event->modifiers() == Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (plain && !m_browseOnly) {
            appendRow();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (event->modifiers() & Qt::ControlModifier) {
            deleteCurrentRow();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        // Past the last row, or into an empty grid: the new row.
        if (plain && model() && ((current.isValid() && current.row() == model()->rowCount() - 1) || isEmptyEditable())) {
            appendRow();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter stays in the grid: it must not press the window's default button.
        // From an open cell editor it arrives here as well; the editor's own
        // close (closeEditor) moves on then, once.
        if (state() != EditingState) {
            if (m_enterDownColumn >= 0)
                moveDown();
            else if (m_enterMovesNext)
                moveToNextColumn();
            else if (current.isValid())
                Q_EMIT activated(current);
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        if (model() && current.isValid() && state() != EditingState) {
            model()->revert();   // drops the row's pending edit, as leaving the cell editor does
            event->accept();
            return;
        }
        break;
    default:
        // Typing into an empty grid types into its first row.
        if (typing && isEmptyEditable() && !event->text().isEmpty() && event->text().at(0).isPrint())
            appendRow();
        break;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // Input-method composition, which produces no key text, starts the first row too.
    if (isEmptyEditable() && (!event->preeditString().isEmpty() || !event->commitString().isEmpty()))
        appendRow();
    QTableView::inputMethodEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    // The base handles the press first; appendRow() then makes a cell on the new row current.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEmptyEditable())
        appendRow();
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // On an empty grid this opens the editor on the new row itself and skips the base handler.
    if (event->button() == Qt::LeftButton && isEmptyEditable() && appendRow()) {
        edit(currentIndex());
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void DataGrid::commitData(QWidget *editor)
{
    // Cleared before each commit so closeEditor() sees only a refusal raised by this value.
    m_valueRefused = false;
    QTableView::commitData(editor);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter ends the cell edit; it does not post the row, which is posted
    // when the row is left or the window closes.
    const bool submit = hint == QAbstractItemDelegate::SubmitModelCache;
    // Checked before the base call, because that call removes the editor from the index.
    const bool open = editor && indexWidget(currentIndex()) == editor;
    QTableView::closeEditor(editor, submit ? QAbstractItemDelegate::NoHint : hint);
    // The view also closes the editor this way when the row changes; only
    // Enter moves on, and not past a value the model refused.
    if (!submit || !open || m_changingCurrent || m_valueRefused)
        return;
    if (m_enterDownColumn >= 0)
        moveDown();
    else if (m_enterMovesNext)
        moveToNextColumn();
}

void DataGrid::leaveRow(int row, const QModelIndex &current)
{
    QAbstractItemModel *m = model();
    // The untouched appended row is reverted rather than submitted, so it disappears.
    if (isUntouchedAppend(row)) {
        m_appended = QPersistentModelIndex();
        m->revert();
        return;
    }
    if (m->submit())
        return;
    // Refused: back to the row, still in edit, once the view has moved.
    const int column = current.isValid() ? current.column() : firstVisibleColumn();
    // Runs after the view has finished the current change; the row check skips rows that are gone
    // by then.
    QTimer::singleShot(0, this, [this, row, column] {
        if (!model() || row >= model()->rowCount())
            return;
        // m_returning keeps this move from leaving, and so submitting, the row the view had moved
        // to.
        m_returning = true;
        setCurrentIndex(model()->index(row, qMax(0, column)));
        m_returning = false;
    });
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Tells closeEditor() that an editor closed during the base call comes from a cell change, not
    // from Enter.
    m_changingCurrent = true;
    QTableView::currentChanged(current, previous);
    m_changingCurrent = false;
    if (current.isValid())
        applyInputMode(this, m_delegate->inputMode(current.column()));
    // Moves made by the grid itself, browse mode and the first current cell post nothing.
    if (m_returning || m_browseOnly || !model() || !previous.isValid())
        return;
    // Moving within one row posts nothing; losing the current index counts as leaving.
    if (!current.isValid() || current.row() != previous.row())
        leaveRow(previous.row(), current);
}

} // namespace pelmora
