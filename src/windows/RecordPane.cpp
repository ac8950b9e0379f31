/*
 * Ties a record window's dataset model to a cursor, a form and an optional grid and navigator.
 * Each subclass constructor makes its cursor and then calls setCursor, which makes the form and
 * installs the leave check. ModelPane's current record is a row of the model; ListPane's is read
 * into the model from a list. Every leave of a record commits the form first, and model refusals
 * are shown later through a queued connection.
 */
#include "windows/RecordPane.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/ModelCursor.h"
#include "records/RecordCursor.h"
#include "widgets/DataGrid.h"
#include "widgets/Prompts.h"
#include "widgets/RefusedPost.h"
#include "widgets/RecordForm.h"

#include <QHeaderView>

namespace pelmora {

RecordPane::RecordPane(DataSession &session, const DatasetDef &definition, QWidget *window)
    : QObject(window), m_window(window), m_model(new DatasetModel(session, definition, this))
{
    // Queued: the model refuses inside a step (a move, a close) that must
    // finish before a message box takes the focus.
    connect(m_model, &DatasetModel::refused, this, &RecordPane::tellRefusedPost, Qt::QueuedConnection);
}

void RecordPane::setCursor(NavigationTarget *target, QAbstractItemModel *rows, QItemSelectionModel *selection)
{
    m_target = target;
    m_rows = rows;
    m_selection = selection;
    // The form is made here, not in the constructor, so m_form stays null until a subclass calls
    // setCursor; showCurrent, post and the leave check rely on it.
    m_form = new RecordForm(m_model, this);
    connect(m_target, &NavigationTarget::failed, this, &RecordPane::tell);
    m_form->setCancelTarget(m_target);
    // Installs the plain leave check, the form's commit only, until a window adds its own step.
    setLeaveAlso({});
}

void RecordPane::tell(const QString &message) const
{
    pelmora::warn(m_window, message);
}

// A post another user got in before asks whether to read the record again;
// after a reload the list follows (the record may be gone).
void RecordPane::tellRefusedPost(const QString &message)
{
    // Only after a reload does the list refresh, because the reloaded record may have left the
    // model.
    if (showRefusedPost(m_window, *m_model, message) && m_target)
        m_target->refresh();
}

void RecordPane::showCurrent()
{
    m_form->setRow(formRow());
    Q_EMIT currentChanged();
}

DataGrid *RecordPane::addGrid(QWidget *parent)
{
    m_grid = new DataGrid(parent);
    m_grid->setBrowseOnly(true);
    m_grid->setDeleteEnabled(false);
    m_grid->setModel(m_rows);
    m_grid->setSelectionModel(m_selection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    return m_grid;
}

DataNavigator *RecordPane::addNavigator(DataNavigator::Buttons buttons, QWidget *parent)
{
    m_navigator = new DataNavigator(buttons, parent);
    m_navigator->setTarget(m_target);
    return m_navigator;
}

void RecordPane::setLeaveAlso(std::function<bool()> also)
{
    // `also` runs only when the form committed; an empty function counts as success.
    m_target->setInputCommit([this, also = std::move(also)] { return m_form->commit() && (!also || also()); });
}

bool RecordPane::post()
{
    // A refused form value stops before posting; with no edit pending, the form commit alone is
    // the result.
    return m_form->commit() && (!m_model->isEditing() || m_target->post());
}

void RecordPane::dropUntouchedInsert()
{
    // The form is committed before the check, so a value still in an edit is in the row when the
    // insert is judged; a refused commit keeps the insert.
    if (m_form->commit() && isUntouchedInsert())
        m_target->cancel();
}

ModelPane::ModelPane(DataSession &session, const DatasetDef &definition, QWidget *window)
    : RecordPane(session, definition, window), m_cursor(new ModelCursor(m_model, this))
{
    setCursor(m_cursor, m_model, m_cursor->selection());
    connect(m_cursor->selection(), &QItemSelectionModel::currentRowChanged, this, &ModelPane::showCurrent);
}

int ModelPane::formRow() const
{
    return m_cursor->current();
}

bool ModelPane::isUntouchedInsert() const
{
    return m_cursor->isUntouchedInsert();
}

bool ModelPane::load(const SqlCondition &condition, const QStringList &order, Current current)
{
    m_model->setCondition(condition.sql, condition.params);
    m_model->setOrder(order);
    // A failed read is warned about, but the current row is still set below, so the form matches
    // whatever the model holds.
    bool read = true;
    try {
        m_model->reload();
    } catch (const Error &e) {
        tell(e.message());
        read = false;
    }
    // Moving to the first row shows it; an empty list moves nowhere.
    if (current == Current::First)
        m_cursor->toFirst();
    // With NoCurrent, or when toFirst found no row to move to, the form is set here instead of
    // through the selection signal.
    if (current == Current::NoCurrent || m_model->rowCount() == 0)
        showCurrent();
    return read;
}

ListPane::ListPane(DataSession &session, const QString &table, const QList<RecordList::Column> &columns,
                   const DatasetDef &record, QWidget *window)
    : RecordPane(session, record, window), m_list(new RecordList(session, table, columns, this)),
      m_cursor(new RecordCursor(m_list, m_model, this))
{
    setCursor(m_cursor, m_list, m_cursor->selection());
    connect(m_cursor, &RecordCursor::recordChanged, this, &ListPane::showCurrent);
}

int ListPane::formRow() const
{
    return m_cursor->recordRow();
}

bool ListPane::load(const SqlCondition &condition, const QStringList &order)
{
    m_list->setCondition(condition.sql, condition.params);
    m_list->setOrder(order);
    try {
        m_cursor->reloadList();
    } catch (const Error &e) {
        // The list is emptied on failure, so it shows no rows after a failed read.
        m_list->clear();
        tell(e.message());
        return false;
    }
    return true;
}

bool ListPane::isUntouchedInsert() const
{
    return m_cursor->isUntouchedInsert();
}

} // namespace pelmora
