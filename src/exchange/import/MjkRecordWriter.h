#pragma once

#include <QHash>
#include <QList>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <utility>

namespace pelmora {
class DataSession;
class FieldRules;
}

namespace pelmora::exchange {

// Adds the records of an import. Every row passes the field rules (widths,
// required fields, half-width addresses) and goes in through a prepared
// statement with bound values, in transactions of at most BatchMs (or
// BatchRows rows), so that a long import neither keeps other users of the
// database waiting longer than that nor pays a commit per row. commit() ends
// the open batch; after an error the rows added before it are kept by
// commitAfterError().
//
// A dry run writes nothing: it checks the rows the same way and hands out
// the ids the records would get.
class MjkRecordWriter
{
public:
    static constexpr int BatchRows = 10000;
    static constexpr int BatchMs = 750;   // well below the 1.5 s others wait for a lock

    MjkRecordWriter(DataSession &session, bool dryRun);
    ~MjkRecordWriter();   // rolls back a batch that was neither committed nor kept

    MjkRecordWriter(const MjkRecordWriter &) = delete;
    MjkRecordWriter &operator=(const MjkRecordWriter &) = delete;

    // Applies the rules to row (in place) and inserts it; returns its id: the
    // one given in row, else the one the table assigned. cut, when given,
    // receives the fields cut to their width. Throws pelmora::Error.
    int insert(const QString &table, QVariantMap &row, QStringList *cut = nullptr);
    // The same for a row that has passed rulesFor(table) already.
    int insertRuled(const QString &table, const QVariantMap &row);

    // The rules of a table, made once for the writer's life.
    const FieldRules &rulesFor(const QString &table);
    // value as the field stores it: cut to the field's width in CP932 bytes,
    // so that a value longer than its field is still recognised the next
    // time. The width is looked up once per field.
    QString storedText(const QString &table, const QString &field, const QString &value);

    void commit();
    // Rows of the table whose commit succeeded: what the database holds of
    // this writer's work, whatever failed later.
    int committed(const QString &table) const { return m_committed.value(table); }
    // After an error: keeps the rows the open batch added. The server ends a
    // transaction at its first failed statement, so there the batch is
    // written again, with the same ids, in a new one.
    void commitAfterError() noexcept;

private:
    struct Pending
    {
        QString table;
        QVariantMap row;   // with its id
    };

    QSqlQuery &statementFor(const QString &table, const QStringList &columns, bool returnsId);
    int insertNow(const QString &table, const QVariantMap &row);
    int dryRunId(const QString &table, const QString &idColumn);
    void begin();

    DataSession &m_session;
    bool m_dryRun;
    bool m_inTransaction = false;
    QElapsedTimer m_batchAge;
    QList<Pending> m_pending;
    QHash<QString, std::shared_ptr<FieldRules>> m_rules;
    QHash<std::pair<QString, QString>, int> m_widths;   // (table, field) → CP932 bytes
    QHash<QString, QSqlQuery> m_statements;
    QHash<QString, int> m_nextDryRunId;
    QHash<QString, int> m_committed;
};

} // namespace pelmora::exchange
