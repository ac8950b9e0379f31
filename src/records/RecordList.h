#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace pelmora {

class DataSession;
class TableRows;

// A quick read-only list over a whole table: the key and the few fields a
// list shows (a pupil's 姓 and 名, a household's 保護者), so that the whole
// register opens at once; the record itself is read when it becomes current.
class RecordList : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString title;
    };

    // The table's primary key must be a single field; it is read besides the columns.
    RecordList(DataSession &session, const QString &table, const QList<Column> &columns, QObject *parent = nullptr);
    ~RecordList() override;

    QString keyField() const { return m_keyField; }

    // condition: fixed SQL with named parameters (no text a user typed);
    // order: field names, "SEX DESC" for descending. Both apply on reload().
    void setCondition(const QString &condition, const QVariantMap &params = {});
    void setOrder(const QStringList &order);

    void reload();   // throws pelmora::Error
    void clear();

    QVariant keyAt(int row) const;
    int rowOfKey(const QVariant &key) const;   // -1 when not listed

    // After a record was posted: reads its row again, appending it when it is new.
    // Returns its row. Throws pelmora::Error.
    int refreshKey(const QVariant &key);
    void removeKey(const QVariant &key);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QPointer<DataSession> m_session;
    QList<Column> m_columns;
    QString m_keyField;
    std::unique_ptr<TableRows> m_rows;
    int m_keyIndex = -1;
    QList<int> m_columnIndex;
    QString m_condition;
    QVariantMap m_params;
    QStringList m_order;
    QList<QVariantList> m_data;
    QHash<QString, int> m_byKey;   // key text → row, rebuilt on change
};

} // namespace pelmora
