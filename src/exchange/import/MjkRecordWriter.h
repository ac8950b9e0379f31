#pragma once

#include "exchange/import/MjkRecordShape.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>
#include <utility>

namespace pelmora {
class DataSession;
class FieldRules;
class PositionalRules;
}

namespace pelmora::exchange {

// Adds the records of an import. Every record passes the field rules (widths,
// required fields, half-width addresses) and goes in through a prepared
// statement with bound values, in transactions of at most BatchMs (or
// BatchRows rows), so that a long import neither keeps other users of the
// database waiting longer than that nor pays a commit per row. commit() ends
// the open batch; after an error the rows added before it are kept by
// commitAfterError().
//
// The local engine writes each record at once. The server, a round trip
// away, gets them ServerChunkRows at a time in one multi-row INSERT, with ids
// taken from the table's sequence beforehand; a chunk the server refuses is
// sent again record by record, so the record at fault is found, the ones
// before it stay, and failedTag() names it.
//
// A dry run writes nothing: it checks the rows the same way and hands out
// the ids the records would get.
class MjkRecordWriter
{
public:
    static constexpr int BatchRows = 10000;
    static constexpr int BatchMs = 750;   // well below the 1.5 s others wait for a lock
    static constexpr int ServerChunkRows = 250;

    MjkRecordWriter(DataSession &session, bool dryRun);
    ~MjkRecordWriter();   // rolls back a batch that was neither committed nor kept

    MjkRecordWriter(const MjkRecordWriter &) = delete;
    MjkRecordWriter &operator=(const MjkRecordWriter &) = delete;

    // Applies the rules to values (in place, in the shape's order) and adds
    // the record; returns its id: the one given in values, else the one the
    // table assigns. cut, when given, receives the fields cut to their width.
    // tag is the caller's mark of the record for failedTag(). Throws
    // pelmora::Error; on the server that may be the refusal of a record added
    // earlier.
    int insert(const MjkRecordShape &shape, QVariantList &values, QStringList *cut = nullptr, int tag = -1);
    // The same for a record that has passed rulesFor(shape) already.
    int insertRuled(const MjkRecordShape &shape, const QVariantList &values, int tag = -1);

    // The rules of a shape, made once for the writer's life.
    const PositionalRules &rulesFor(const MjkRecordShape &shape);

    // Sends the records still waiting (server). Throws like insert().
    void flush();
    // The tag of the record whose refusal the last Error was, -1 when that
    // error was not a refusal of a record sent later than it was added.
    int failedTag() const { return m_failedTag; }

    void commit();
    // Rows of the table whose commit succeeded: what the database holds of
    // this writer's work, whatever failed later.
    int committed(const QString &table) const { return m_committed.value(table); }
    // After an error: keeps the rows the open batch added (records still
    // waiting are sent first). The server ends a transaction at its first
    // failed statement, so there the batch is written again, with the same
    // ids, in a new one.
    void commitAfterError() noexcept;

private:
    struct Pending
    {
        const MjkRecordShape *shape;
        QVariantList values;   // on the server with the id last when the shape has no id column
        int tag;
    };
    struct Rules
    {
        std::unique_ptr<FieldRules> rules;
        std::unique_ptr<PositionalRules> positional;
    };

    bool onServer() const;
    // The statement that inserts rows records of the shape at once.
    QSqlQuery &statementFor(const MjkRecordShape &shape, int rows);
    int insertNow(const MjkRecordShape &shape, const QVariantList &values);
    int nextServerId(const MjkRecordShape &shape);
    // Sends pending records [from, to) of one shape in one statement.
    void send(qsizetype from, qsizetype to);
    // Sends a chunk under a savepoint; when the server refuses it, record by
    // record up to the one at fault, which it throws for.
    void sendChunk(qsizetype from, qsizetype to);
    void runSql(const char *sql);
    int dryRunId(const MjkRecordShape &shape);
    void begin();

    DataSession &m_session;
    bool m_dryRun;
    bool m_inTransaction = false;
    int m_failedTag = -1;
    QElapsedTimer m_batchAge;
    QList<Pending> m_pending;   // added in the open batch
    qsizetype m_sent = 0;       // of m_pending, those the server has (the rest wait for flush())
    std::map<const MjkRecordShape *, Rules> m_rules;
    std::map<std::pair<const MjkRecordShape *, int>, QSqlQuery> m_statements;   // by shape and rows
    QHash<const MjkRecordShape *, QList<int>> m_serverIds;   // taken from the sequence, not yet used
    QHash<QString, int> m_nextDryRunId;
    QHash<QString, int> m_committed;
};

} // namespace pelmora::exchange
