#pragma once

#include "records/RecordList.h"
#include "records/RecordSearch.h"
#include "widgets/DataNavigator.h"

#include <QObject>
#include <functional>

class QAbstractItemModel;
class QItemSelectionModel;
class QWidget;

namespace pelmora {

class DataGrid;
class DataSession;
class DatasetModel;
class ModelCursor;
class NavigationTarget;
class RecordCursor;
class RecordForm;
struct DatasetDef;

// One set of records a record window shows: the rows, the current one and
// a form over it; the window adds the browse grid and the navigator where
// it shows them. Whatever refuses (a post, a value, a move, a read) is
// warned about over the window, once, after the step that refused has
// finished, so the message never interrupts the step itself. Leaving a
// record writes the form first; Esc in the form cancels through the cursor.
class RecordPane : public QObject
{
    Q_OBJECT
public:
    DatasetModel *model() const { return m_model; }   // the rows the form edits
    RecordForm *form() const { return m_form; }
    DataGrid *grid() const { return m_grid; }               // null until addGrid()
    DataNavigator *navigator() const { return m_navigator; }   // null until addNavigator()
    NavigationTarget *target() const { return m_target; }
    // The row of model() the form shows; -1 when none.
    virtual int formRow() const = 0;
    // Reads the records under `condition` in `order`; the first becomes
    // current (none when nothing is found). A failed read is warned about:
    // false then.
    virtual bool load(const SqlCondition &condition, const QStringList &order) = 0;

    // A browse grid (whole rows, nothing edited in place, no Ctrl+Del) over
    // the rows, moving the current record; the last column takes the room left.
    DataGrid *addGrid(QWidget *parent);
    DataNavigator *addNavigator(DataNavigator::Buttons buttons, QWidget *parent);

    // Leaving the current record also does `also` (posting a detail first);
    // the record stays when it fails.
    void setLeaveAlso(std::function<bool()> also);
    // Writes the form and posts a pending record; false when refused.
    bool post();
    // Drops a record inserted and never typed into (before a close).
    void dropUntouchedInsert();
    // Shows the current record again, after a step that changed its row
    // where the current one does not move (a post, a cancel, a refresh).
    void showCurrent();

Q_SIGNALS:
    // Another record (or none) is current; the form already shows it.
    void currentChanged();

protected:
    RecordPane(DataSession &session, const DatasetDef &definition, QWidget *window);
    // Called by the subclass once its cursor exists; makes the form.
    void setCursor(NavigationTarget *target, QAbstractItemModel *rows, QItemSelectionModel *selection);
    void tell(const QString &message) const;
    void tellRefusedPost(const QString &message);
    virtual bool isUntouchedInsert() const = 0;

    QWidget *m_window;
    DatasetModel *m_model;
    RecordForm *m_form = nullptr;

private:
    NavigationTarget *m_target = nullptr;
    QAbstractItemModel *m_rows = nullptr;   // what a grid shows
    QItemSelectionModel *m_selection = nullptr;
    DataGrid *m_grid = nullptr;
    DataNavigator *m_navigator = nullptr;
};

// Records read whole into the model, the current one a row of it: the
// pupils of a household, a household of a pupil, the classes of a school.
class ModelPane : public RecordPane
{
public:
    ModelPane(DataSession &session, const DatasetDef &definition, QWidget *window);

    ModelCursor *cursor() const { return m_cursor; }
    int formRow() const override;

    bool load(const SqlCondition &condition, const QStringList &order) override
    {
        return load(condition, order, Current::First);
    }
    // As load(), or with no row current at all (a list only shown).
    enum class Current { First, NoCurrent };
    bool load(const SqlCondition &condition, const QStringList &order, Current current);

protected:
    bool isUntouchedInsert() const override;

private:
    ModelCursor *m_cursor;
};

// A quick list of a whole table (the key and a name or two) whose current
// record is read into the model when it becomes current: the households
// and pupils of the whole register.
class ListPane : public RecordPane
{
public:
    ListPane(DataSession &session, const QString &table, const QList<RecordList::Column> &columns,
             const DatasetDef &record, QWidget *window);

    RecordList *list() const { return m_list; }
    RecordCursor *cursor() const { return m_cursor; }
    int formRow() const override;
    bool load(const SqlCondition &condition, const QStringList &order) override;

protected:
    bool isUntouchedInsert() const override;

private:
    RecordList *m_list;
    RecordCursor *m_cursor;
};

} // namespace pelmora
