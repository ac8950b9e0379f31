/*
 * Presents one dataset as a table model. reload() reads the rows through TableRows with the
 * current condition and order, and loads one lookup table for each lookup column. At most one row
 * is in edit. Its values are held apart in m_editValues, and rowValues() shows them in place of
 * the stored row. setData() or insertRows() starts an edit, post() writes it, and revert() or
 * reloadRow() drops it. Refusals set m_lastError and m_conflictRow and emit refused(). When the
 * session closes, release() empties the model until the next reload().
 */
#include "data/datasets/DatasetModel.h"
#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/engine/DataSession.h"
#include "data/rules/DuplicateKeys.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/FieldValues.h"
#include "data/rules/PostalCode.h"
#include "data/schema/DataTables.h"

namespace pelmora {

namespace {

// Built fresh each time, so callers can throw it or report only its message.
Error noSession()
{
    return Error(QStringLiteral("データベースに接続されていません。"), Error::Kind::Connection);
}

} // namespace

// dataset() throws for a name the catalog lacks, so no model is built for it.
DatasetModel::DatasetModel(DataSession &session, const QString &datasetName, QObject *parent)
    : DatasetModel(session, dataset(datasetName), parent)
{
}

DatasetModel::DatasetModel(DataSession &session, const DatasetDef &definition, QObject *parent)
    : QAbstractTableModel(parent), m_session(&session), m_def(definition), m_rules(definition.table),
      m_order(definition.orderBy)
{
    // Besides the shown fields the model reads the keys of its lookups and
    // the sources of its calculated columns (and the table's primary key).
    QStringList fields = m_def.fieldNames();
    // Adds a field only once, comparing without case, so a key that is also shown is not read
    // twice.
    auto need = [&fields](const QString &f) {
        if (!fields.contains(f, Qt::CaseInsensitive))
            fields << f;
    };
    // Field columns give the rules their label and extra required flag; lookups need their key
    // field, calculated columns their sources.
    for (const ColumnDef &c : std::as_const(m_def.columns)) {
        if (c.kind == ColumnKind::Field) {
            m_rules.setLabel(c.name, c.label);
            if (c.required)
                m_rules.setRequired(c.name);
        } else if (c.kind == ColumnKind::Lookup) {
            need(c.lookup.keyField);
        } else {
            for (const QString &f : c.sourceFields)
                need(f);
        }
    }
    m_rows = std::make_unique<TableRows>(session, dataTable(m_def.table), fields);
    // Maps each column to its slot in the rows read, -1 for lookup and calculated columns: columns
    // [SEISOUHAN lookup, SEI] give [-1, index of SEI].
    for (const ColumnDef &c : std::as_const(m_def.columns))
        m_columnField << (c.kind == ColumnKind::Field ? m_rows->fieldIndex(c.name) : -1);

    connect(&session, &DataSession::closing, this, &DatasetModel::release);
}

DatasetModel::~DatasetModel() = default;

// Takes effect at the next reload(); the rows shown stay as they are until then.
void DatasetModel::setCondition(const QString &condition, const QVariantMap &params)
{
    m_condition = condition;
    m_params = params;
}

void DatasetModel::setOrder(const QStringList &fields)
{
    m_order = fields;
}

void DatasetModel::reload()
{
    if (!m_session)
        throw noSession();
    // Rows and lookups are read before the reset begins, so a query that throws leaves the model
    // and its views as they were.
    QList<QVariantList> rows = m_rows->select(m_condition, m_params, m_order);
    QHash<int, LookupTable> lookups;
    for (int c = 0; c < m_def.columns.size(); ++c)
        if (m_def.columns[c].kind == ColumnKind::Lookup)
            lookups[c].load(*m_session, m_def.columns[c].lookup, m_def.table);

    beginResetModel();
    m_data = std::move(rows);
    m_lookups = std::move(lookups);
    // A pending edit is dropped unwritten.
    m_editRow = -1;
    m_inserting = false;
    m_editValues.clear();
    m_loaded = true;
    m_conflictRow = -1;
    endResetModel();
}

// Like reload() without reading, and m_loaded is false afterwards.
void DatasetModel::release()
{
    beginResetModel();
    m_data.clear();
    m_lookups.clear();
    m_editRow = -1;
    m_inserting = false;
    m_editValues.clear();
    m_loaded = false;
    m_conflictRow = -1;
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_data.size());
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_def.columns.size());
}

const QVariantList &DatasetModel::rowValues(int row) const
{
    // The row in edit shows what the user typed, not what is stored.
    return row == m_editRow ? m_editValues : m_data[row];
}

QVariant DatasetModel::fieldValue(const QVariantList &values, const QString &field) const
{
    // A field that was not read has index -1, and value() then gives a null QVariant.
    return values.value(m_rows->fieldIndex(field));
}

QVariant DatasetModel::columnValue(int row, int column, int role) const
{
    const ColumnDef &c = m_def.columns[column];
    const QVariantList &values = rowValues(row);
    switch (c.kind) {
    case ColumnKind::Field: {
        const QVariant v = values.value(m_columnField[column]);
        if (role == Qt::DisplayRole && c.format == DisplayFormat::HourMinute)
            return meetingTimeText(v);
        return v;
    }
    case ColumnKind::Lookup: {
        const QVariant key = fieldValue(values, c.lookup.keyField);
        // The edit role gives the stored key, so an editor picks a key; the display role gives the
        // caption, or null when no lookup table is loaded.
        if (role == Qt::EditRole)
            return key;
        const auto it = m_lookups.constFind(column);
        return it == m_lookups.cend() ? QVariant() : it->caption(key);
    }
    case ColumnKind::Calculated: {
        QVariantList sources;
        for (const QString &f : c.sourceFields)
            sources << fieldValue(values, f);
        // Sources are passed in the order sourceFields names them; without a formula the column
        // shows nothing.
        return c.formula ? c.formula(sources) : QVariant();
    }
    }
    return {};
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    // Rows or columns out of range, for instance after a reset, give an empty value instead of
    // reading past the lists.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return m_def.columns[index.column()].centred ? QVariant(int(Qt::AlignCenter)) : QVariant();
    if (role == TypedWidthRole)
        return typedWidth(index.column());
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return columnValue(index.row(), index.column(), role);
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_def.columns[section].label;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section == m_editRow && m_inserting)
        return QStringLiteral("*");
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The column's own size overrides the table's before the width is worked out; non-field columns,
// and names the table lacks, give 0.
int DatasetModel::typedWidth(int column) const
{
    if (column < 0 || column >= columnCount() || m_def.columns[column].kind != ColumnKind::Field)
        return 0;
    const ColumnDef &c = m_def.columns[column];
    const FieldDef *f = m_rows->table().field(c.name);
    if (!f)
        return 0;
    FieldDef sized = *f;
    if (c.size > 0)
        sized.size = c.size;
    return pelmora::typedWidth(sized);
}

bool DatasetModel::isEditable(int column) const
{
    const ColumnDef &c = m_def.columns[column];
    // Lookup columns stay editable unless marked read-only; an edit there stores the key.
    return !m_def.readOnly && !c.readOnly && c.kind != ColumnKind::Calculated;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (isEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// Records the message and conflict row, emits refused(), and returns false so callers can return
// its result.
bool DatasetModel::fail(const QString &message, int conflictRow)
{
    m_lastError = message;
    m_conflictRow = conflictRow;
    Q_EMIT refused(message);
    return false;
}

bool DatasetModel::fail(const Error &error, int row)
{
    // Only a Conflict error keeps the row, so a view can offer to reload it.
    return fail(error.message(), error.kind() == Error::Kind::Conflict ? row : -1);
}

bool DatasetModel::beginEdit(int row)
{
    // Moving to another row first posts the pending one; if that is refused, the earlier row stays
    // in edit and this one does not start.
    if (m_editRow == row)
        return true;
    if (m_editRow >= 0 && !submit())
        return false;
    m_editRow = row;
    m_inserting = false;
    // The edit starts from a copy of the stored values.
    m_editValues = m_data[row];
    return true;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !isEditable(index.column()))
        return false;
    const ColumnDef &c = m_def.columns[index.column()];
    // A lookup stores its key: the value given is the key chosen.
    const QString field = c.kind == ColumnKind::Lookup ? c.lookup.keyField : c.name;
    const int fi = m_rows->fieldIndex(field);
    // For fi of -1 the name is empty, no field is found, and the edit is refused.
    const FieldDef *def = m_rows->table().field(m_rows->fields().value(fi));
    if (fi < 0 || !def)
        return false;

    const int row = index.row();
    QVariant v;
    try {
        // Converts the typed value to the field's type; a refusal throws with the column's label.
        v = toFieldValue(*def, value, m_rules.label(field));
        // The place name of a code typed with its hyphen shows at once.
        if (isPostalCode(*def) && !v.isNull())
            v = postalCodeDigits(v.toString());
    } catch (const Error &e) {
        // The row the user typed into is in edit from now on, so that Cancel
        // is offered and gives its stored values back.
        const bool started = m_editRow != row;
        if (!beginEdit(row))
            return false;
        if (started)
            Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
        return fail(e.message());
    }
    // Compared against the pending values when the row is in edit, so typing the same value again
    // starts no edit.
    if (rowValues(row).value(fi) == v)
        return true;
    if (!beginEdit(row))
        return false;
    m_editValues[fi] = v;
    Q_EMIT dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

bool DatasetModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Only one row at a time, at a position from 0 to rowCount().
    if (parent.isValid() || count != 1 || row < 0 || row > rowCount() || m_def.readOnly)
        return false;
    if (m_editRow >= 0 && !submit())
        return false;
    beginInsertRows({}, row, row);
    // A new row starts with a null value for every field read; nothing is stored until post().
    m_data.insert(row, QVariantList(m_rows->fields().size()));
    m_editRow = row;
    m_inserting = true;
    m_editValues = m_data[row];
    endInsertRows();
    return true;
}

bool DatasetModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // A new row that was never stored needs no session.
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount() || m_def.readOnly)
        return false;
    if (!m_session)
        return fail(noSession().message());
    // From the last row back, so the rows still to remove keep their indices; after a refusal the
    // later rows are already gone and the earlier ones remain.
    for (int r = row + count - 1; r >= row; --r) {
        // A new row never stored is only taken out of the list.
        if (!(r == m_editRow && m_inserting)) {
            try {
                m_rows->remove(m_rows->keyOf(m_data[r]));
            } catch (const Error &e) {
                return fail(e, r);
            }
        }
        // The row's pending edit goes before the views hear of the removal:
        // a view moving off the row would post it (a new row never stored
        // would be stored, an incomplete one refused).
        if (r == m_editRow) {
            m_editRow = -1;
            m_inserting = false;
            m_editValues.clear();
        }
        beginRemoveRows({}, r, r);
        m_data.removeAt(r);
        // Keeps the edit on the same record when a row above it goes.
        if (m_editRow > r)
            --m_editRow;
        endRemoveRows();
    }
    return true;
}

void DatasetModel::post()
{
    // With no row in edit there is nothing to write.
    if (m_editRow < 0)
        return;
    if (!m_session)
        throw noSession();
    const int row = m_editRow;
    const QStringList &fields = m_rows->fields();
    QVariantMap values;
    for (int i = 0; i < fields.size(); ++i)
        values.insert(fields[i], m_editValues[i]);

    // The rules work on a copy: a refused row stays as the user typed it, so
    // a class name filled in from grade and class does not outlive a change
    // of the class.
    m_rules.apply(values, m_inserting ? FieldRules::Post::Insert : FieldRules::Post::Update);

    // The key of the record as it was read, taken before the edit is written, so a changed key
    // field still finds the record.
    const QVariantMap ownKey = m_inserting ? QVariantMap() : m_rows->keyOf(m_data[row]);
    QVariantMap key;
    try {
        if (m_inserting) {
            // The engine's own ids come back in the key returned.
            key = m_rows->insert(values);
        } else {
            QVariantMap changed;
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                const int i = m_rows->fieldIndex(it.key());
                // A field the rules add that the model does not read has no slot, and always
                // counts as changed.
                if (i < 0 || !(m_data[row][i] == it.value()))
                    changed.insert(it.key(), it.value());
            }
            // Written only if the record still holds what was read: another
            // user's change in between is not overwritten. Pictures are not
            // compared: they are stored by their own path (the photo panel).
            QVariantMap read;
            for (int i = 0; i < fields.size(); ++i)
                if (m_rows->table().field(fields[i])->type != FieldType::Blob)
                    read.insert(fields[i], m_data[row][i]);
            m_rows->update(ownKey, changed, read);
            // The key comes from the new values, so a key field changed by this edit is used for
            // the read-back.
            for (const QString &k : m_rows->table().primaryKey)
                key.insert(k, values.value(k));
        }
    } catch (const Error &e) {
        // A constraint error that is a duplicate key becomes a message naming the duplicate; any
        // other error is rethrown unchanged, with the edit still pending.
        if (e.kind() == Error::Kind::Constraint) {
            const QString duplicate = duplicateKeyMessage(*m_session, m_rules, values, ownKey);
            if (!duplicate.isEmpty())
                throw Error(duplicate, Error::Kind::Constraint);
        }
        throw;
    }

    QVariantList stored;
    for (const QString &f : fields)
        stored << (key.contains(f) ? key.value(f) : values.value(f));
    m_data[row] = stored;
    m_editRow = -1;
    m_inserting = false;
    m_editValues.clear();
    m_lastError.clear();
    m_conflictRow = -1;
    try {
        // Read back what the engine stored (its ids, its defaults).
        if (const auto fresh = m_rows->selectByKey(key))
            m_data[row] = *fresh;
        // A lookup of referred rows only may now need a row it has not read.
        for (auto it = m_lookups.begin(); it != m_lookups.end(); ++it)
            if (m_def.columns[it.key()].lookup.referencedOnly)
                it->load(*m_session, m_def.columns[it.key()].lookup, m_def.table);
    } catch (const Error &) {
        // The row is stored; the next reload shows it as the engine keeps it.
    }
    // The vertical header loses the * that marked a new row.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

bool DatasetModel::submit()
{
    try {
        post();
        return true;
    } catch (const Error &e) {
        // The edit stays pending, so the user can correct it or cancel.
        return fail(e, m_editRow);
    }
}

void DatasetModel::submitOrThrow()
{
    try {
        post();
    } catch (const Error &e) {
        m_lastError = e.message();
        // Recorded like fail() does, but refused() is not emitted: the caller handles the thrown
        // error.
        m_conflictRow = e.kind() == Error::Kind::Conflict ? m_editRow : -1;
        throw;
    }
}

void DatasetModel::reloadRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (!m_session)
        throw noSession();
    const bool editing = row == m_editRow;
    std::optional<QVariantList> fresh;
    // A new row never stored has nothing to read, so it is removed below; so is a stored row the
    // engine no longer has.
    if (!(editing && m_inserting))
        fresh = m_rows->selectByKey(m_rows->keyOf(m_data[row]));
    if (editing) {
        m_editRow = -1;
        m_inserting = false;
        m_editValues.clear();
    }
    m_conflictRow = -1;
    if (fresh)
        m_data[row] = *fresh;
    // Emitted before a removal, so forms drop what they hold of the row while it still exists.
    Q_EMIT reverted(editing ? row : -1);
    if (!fresh) {
        beginRemoveRows({}, row, row);
        m_data.removeAt(row);
        endRemoveRows();
        return;
    }
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

void DatasetModel::revert()
{
    const int row = m_editRow;
    const bool inserted = m_inserting;
    m_editRow = -1;
    m_inserting = false;
    m_editValues.clear();
    // Forms show the stored values again before a new row goes away, so
    // nothing they still hold is written into it while it is removed.
    Q_EMIT reverted(row);
    // With no edit, reverted(-1) has still been sent.
    if (row < 0)
        return;
    if (inserted) {
        beginRemoveRows({}, row, row);
        m_data.removeAt(row);
        endRemoveRows();
    } else {
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

QVariant DatasetModel::value(int row, const QString &name) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const int column = columnOf(name);
    if (column >= 0)
        return columnValue(row, column, m_def.columns[column].kind == ColumnKind::Field ? Qt::EditRole : Qt::DisplayRole);
    return fieldValue(rowValues(row), name);
}

bool DatasetModel::setValue(int row, const QString &name, const QVariant &value)
{
    const int column = columnOf(name);
    // Only columns can be set, and they go through setData() with the same conversion and edit
    // rules.
    if (column < 0)
        return fail(QStringLiteral("データセット %1 に項目 %2 はありません。").arg(m_def.name, name));
    return setData(index(row, column), value);
}

int DatasetModel::findRow(const QString &field, const QVariant &value) const
{
    // The first match wins; a lookup column compares its caption, not its key.
    for (int r = 0; r < rowCount(); ++r)
        if (DatasetModel::value(r, field) == value)
            return r;
    return -1;
}

QList<LookupChoice> DatasetModel::lookupChoices(const QString &lookupColumn) const
{
    const auto it = m_lookups.constFind(columnOf(lookupColumn));
    // An unknown name or a column without a lookup table gives an empty list.
    return it == m_lookups.cend() ? QList<LookupChoice>() : it->choices();
}

} // namespace pelmora
