#pragma once

#include "data/datasets/DatasetDef.h"
#include "data/datasets/LookupTable.h"
#include "data/datasets/TableRows.h"
#include "data/rules/FieldRules.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <memory>

namespace pelmora {

class DataSession;
class Error;

// The rows of one dataset for a window to show and edit. Columns are the
// dataset's columns in its order: fields, lookups (show the looked-up text,
// edit and store the key; a key with no row shows empty) and calculated
// columns (read-only). Header titles are the column labels.
//
// Editing works like a form: the first change to a row puts it in edit (or
// insertRow() adds a row in insert); submit() posts it through FieldRules and
// the engine, revert() drops the change. One row is in edit at a time:
// changing another row, inserting or submitting posts the pending one first.
// A refused post (a required field, a duplicate key, an engine error) or a
// refused value (text that is no number) keeps the row in edit, sets
// lastErrorMessage() and emits refused(), so a window can show the Japanese
// message and let the user correct the row or drop the edit. A post or
// delete that finds the record changed or deleted by another user since it
// was read is refused the same way and marks conflictRow(): reloadRow() then
// shows what is stored now. revert() always
// emits reverted(), even with nothing pending: forms then drop what they hold.
//
// TypedWidthRole gives the CP932 bytes a user may type into a column (0: no
// limit), so edits and cell editors stop at what the field can hold.
//
// The model lets go of its rows when the session closes and reads them again
// on reload().
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { TypedWidthRole = Qt::UserRole + 1 };

    DatasetModel(DataSession &session, const DatasetDef &definition, QObject *parent = nullptr);
    DatasetModel(DataSession &session, const QString &datasetName, QObject *parent = nullptr);
    ~DatasetModel() override;

    const DatasetDef &definition() const { return m_def; }
    int columnOf(const QString &name) const { return m_def.columnIndex(name); }

    // Which rows and in which order; both apply from the next reload().
    // condition: fixed SQL text with named parameters for the values (never
    // text a user typed), e.g. "GAKUNEN = :G AND CLASS = :C".
    void setCondition(const QString &condition, const QVariantMap &params = {});
    void setOrder(const QStringList &fields);

    // Reads the rows and the lookups again (opening the session when needed);
    // a pending edit is dropped. Throws pelmora::Error.
    void reload();
    bool isLoaded() const { return m_loaded; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // By column name: a field's value, a lookup's text, a calculated value.
    QVariant value(int row, const QString &name) const;
    bool setValue(int row, const QString &name, const QVariant &value);
    int findRow(const QString &field, const QVariant &value) const;   // -1 when none
    QList<LookupChoice> lookupChoices(const QString &lookupColumn) const;
    int typedWidth(int column) const;   // TypedWidthRole

    bool isEditing() const { return m_editRow >= 0; }
    bool isInserting() const { return m_editRow >= 0 && m_inserting; }
    int editRow() const { return m_editRow; }

    // Posts the pending row; throws pelmora::Error when it is refused.
    void submitOrThrow();
    QString lastErrorMessage() const { return m_lastError; }

    // The row of the last refusal when another user had changed or deleted
    // its record (Error::Kind::Conflict); -1 otherwise.
    int conflictRow() const { return m_conflictRow; }
    // Reads one row again as it is stored, dropping its pending edit; a
    // record that is gone leaves the model. Throws pelmora::Error.
    void reloadRow(int row);

public Q_SLOTS:
    bool submit() override;
    void revert() override;

Q_SIGNALS:
    void refused(const QString &message);
    // The pending edit of `row` was dropped (-1: there was none); for a new
    // row this comes before the row is removed.
    void reverted(int row);

private:
    void release();
    void post();
    bool beginEdit(int row);
    bool fail(const QString &message, int conflictRow = -1);
    bool fail(const Error &error, int row);
    const QVariantList &rowValues(int row) const;
    QVariant fieldValue(const QVariantList &values, const QString &field) const;
    QVariant columnValue(int row, int column, int role) const;
    bool isEditable(int column) const;

    QPointer<DataSession> m_session;
    DatasetDef m_def;
    FieldRules m_rules;
    std::unique_ptr<TableRows> m_rows;
    QList<int> m_columnField;             // column → index in m_rows->fields(), or -1
    QHash<int, LookupTable> m_lookups;    // column → its lookup rows

    QString m_condition;
    QVariantMap m_params;
    QStringList m_order;

    QList<QVariantList> m_data;
    int m_editRow = -1;
    bool m_inserting = false;
    QVariantList m_editValues;
    bool m_loaded = false;
    QString m_lastError;
    int m_conflictRow = -1;
};

} // namespace pelmora
