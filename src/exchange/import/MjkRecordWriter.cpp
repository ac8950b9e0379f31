/*
 * Writes import records in time- and size-limited transactions. insert() applies the shape's field
 * rules, then insertRuled() either hands out ids without writing (dry run), executes at once
 * (local engine) or queues the record in m_pending (server). On the server, flush() sends runs of
 * one shape as cached multi-row statements of up to ServerChunkRows, falling back to
 * record-by-record sending under savepoints to find the refused record. m_pending, m_sent and
 * m_inTransaction are shared by every path: commit() flushes, commits and counts per table, and
 * commitAfterError() keeps a failed batch's earlier rows.
 */
#include "exchange/import/MjkRecordWriter.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "data/engine/QueryRows.h"
#include "data/rules/FieldRules.h"

#include <QSqlError>

#include <algorithm>

namespace pelmora::exchange {

namespace {

// The server gets the id column after the shape's fields when the ids come
// from the table's sequence.
bool takesServerId(const MjkRecordShape &shape)
{
    // The id comes from the sequence and is appended after the shape's fields, since the shape
    // does not list it.
    return shape.idPosition() < 0 && !shape.idColumn().isEmpty();
}

} // namespace

MjkRecordWriter::MjkRecordWriter(DataSession &session, bool dryRun)
    : m_session(session), m_dryRun(dryRun)
{
}

MjkRecordWriter::~MjkRecordWriter()
{
    m_statements.clear();
    if (m_inTransaction) {
        // A destructor must not throw, so a failed rollback is ignored.
        try {
            m_session.rollback();
        } catch (...) {
        }
    }
}

bool MjkRecordWriter::onServer() const
{
    return m_session.engine() == EngineType::Server;
}

const PositionalRules &MjkRecordWriter::rulesFor(const MjkRecordShape &shape)
{
    // Keyed by the shape's address, so each shape object must outlive the writer. The rules are
    // held through pointers because PositionalRules is built from the FieldRules and must keep
    // finding it after the map entry moves.
    auto it = m_rules.find(&shape);
    if (it == m_rules.end()) {
        Rules made;
        made.rules = std::make_unique<FieldRules>(shape.table());
        made.positional = std::make_unique<PositionalRules>(*made.rules, shape.fields());
        it = m_rules.emplace(&shape, std::move(made)).first;
    }
    return *it->second.positional;
}

QSqlQuery &MjkRecordWriter::statementFor(const MjkRecordShape &shape, int rows)
{
    // Keyed by row count as well: a full chunk of 250 and a 37-record tail use two different
    // prepared statements.
    const std::pair<const MjkRecordShape *, int> key(&shape, rows);
    auto it = m_statements.find(key);
    if (it != m_statements.end())
        return it->second;

    QStringList columns = shape.fields();
    if (onServer() && takesServerId(shape))
        columns << shape.idColumn();
    QStringList holders(columns.size(), QStringLiteral("?"));
    // For 3 columns and 2 rows this yields "INSERT INTO t (a,b,c) VALUES (?,?,?),(?,?,?)".
    const QString tuple = u'(' + holders.join(u',') + u')';
    QStringList tuples(rows, tuple);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(shape.table(), columns.join(u','), tuples.join(u','));
    QSqlQuery q(m_session.database());
    if (!q.prepare(sql))
        throw toError(q.lastError(), m_session.engine());
    return m_statements.emplace(key, std::move(q)).first->second;
}

void MjkRecordWriter::begin()
{
    // A call inside an open transaction does nothing, so the batch timer restarts only with a new
    // transaction.
    if (m_inTransaction)
        return;
    m_session.beginTransaction();
    m_inTransaction = true;
    m_batchAge.start();
}

int MjkRecordWriter::insertNow(const MjkRecordShape &shape, const QVariantList &values)
{
    QSqlQuery &q = statementFor(shape, 1);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    m_session.exec(q);
    int id = 0;
    // The id is the one carried in the values, else the one the engine assigned, else 0 for a
    // table without an id column.
    if (shape.idPosition() >= 0)
        id = values.at(shape.idPosition()).toInt();
    else if (!shape.idColumn().isEmpty())
        id = q.lastInsertId().toInt();
    q.finish();
    return id;
}

int MjkRecordWriter::nextServerId(const MjkRecordShape &shape)
{
    // Ids are fetched ServerChunkRows at a time and sorted, so records get ascending ids in the
    // order they are added.
    QList<int> &ids = m_serverIds[&shape];
    if (ids.isEmpty()) {
        // One round trip for a chunk's ids; ids the run does not use stay
        // unused, as after any rolled-back insert.
        QSqlQuery q = m_session.exec(
            QStringLiteral("SELECT nextval(CAST(pg_get_serial_sequence(:T, :C) AS regclass)) "
                           "FROM generate_series(1, CAST(:N AS INTEGER))"),
            {{QStringLiteral(":T"), shape.table().toLower()},
             {QStringLiteral(":C"), shape.idColumn().toLower()},
             {QStringLiteral(":N"), ServerChunkRows}});
        while (nextRow(q))
            ids << q.value(0).toInt();
        std::sort(ids.begin(), ids.end());
        if (ids.isEmpty())
            throw Error(QStringLiteral("表 %1 の ID を取得できません。").arg(shape.table()));
    }
    return ids.takeFirst();
}

int MjkRecordWriter::dryRunId(const MjkRecordShape &shape)
{
    auto it = m_nextDryRunId.find(shape.table());
    if (it == m_nextDryRunId.end()) {
        // The first call for a table reads its largest id, and later calls count up from it: with
        // MAX 41 the ids are 42, 43 and so on. The counter is keyed by table name, so shapes of
        // one table share it.
        const int last = m_session
                             .scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                         .arg(shape.idColumn(), shape.table()))
                             .toInt();
        it = m_nextDryRunId.insert(shape.table(), last + 1);
    }
    return it.value()++;
}

int MjkRecordWriter::insert(const MjkRecordShape &shape, QVariantList &values, QStringList *cut, int tag)
{
    rulesFor(shape).apply(values, FieldRules::Post::Insert, cut);
    return insertRuled(shape, values, tag);
}

int MjkRecordWriter::insertRuled(const MjkRecordShape &shape, const QVariantList &values, int tag)
{
    // Cleared on every call, so failedTag() only describes an error thrown from this call.
    m_failedTag = -1;
    const int idPosition = shape.idPosition();
    // A dry run opens no transaction and touches m_pending not at all.
    if (m_dryRun) {
        if (shape.idColumn().isEmpty())
            return 0;
        if (idPosition >= 0)
            return values.at(idPosition).toInt();
        return dryRunId(shape);
    }

    // The limits are checked before the new record, so a batch holding 10000 records is committed
    // and the new record starts the next one.
    if (m_inTransaction && (m_pending.size() >= BatchRows || m_batchAge.elapsed() >= BatchMs))
        commit();
    begin();
    // The local engine executes the record at once. It is still listed in m_pending so commit()
    // can count it, with m_sent covering it so flush() sends nothing.
    if (!onServer()) {
        const int id = insertNow(shape, values);
        m_pending.append({&shape, values, tag});
        m_sent = m_pending.size();
        return id;
    }

    // A chunk holds records of one shape.
    if (m_sent < m_pending.size() && m_pending.constLast().shape != &shape)
        flush();
    QVariantList row = values;
    int id = 0;
    // The sequence id goes on the copy only, so the caller's values keep the shape's own length.
    if (idPosition >= 0) {
        id = values.at(idPosition).toInt();
    } else if (takesServerId(shape)) {
        id = nextServerId(shape);
        row.append(id);
    }
    m_pending.append({&shape, row, tag});
    // A full chunk is sent at once, so at most ServerChunkRows records of one shape ever wait.
    if (m_pending.size() - m_sent >= ServerChunkRows)
        flush();
    return id;
}

void MjkRecordWriter::runSql(const char *sql)
{
    m_session.exec(QString::fromLatin1(sql));
}

void MjkRecordWriter::send(qsizetype from, qsizetype to)
{
    // Bind positions run on across records: with 18 fields, record two starts at position 18.
    QSqlQuery &q = statementFor(*m_pending.at(from).shape, int(to - from));
    int k = 0;
    for (qsizetype i = from; i < to; ++i) {
        for (const QVariant &v : m_pending.at(i).values)
            q.bindValue(k++, v);
    }
    m_session.exec(q);
    q.finish();
}

void MjkRecordWriter::sendChunk(qsizetype from, qsizetype to)
{
    // The savepoints keep the transaction usable after a refusal, so the
    // records before the one at fault stay in it.
    runSql("SAVEPOINT mjk_chunk");
    try {
        send(from, to);
        runSql("RELEASE SAVEPOINT mjk_chunk");
        return;
    } catch (const Error &) {
        // The chunk's partial effect is undone, then each record is sent on its own to find the
        // refused one.
        runSql("ROLLBACK TO SAVEPOINT mjk_chunk");
    }
    for (qsizetype i = from; i < to; ++i) {
        runSql("SAVEPOINT mjk_row");
        try {
            send(i, i + 1);
        } catch (const Error &) {
            runSql("ROLLBACK TO SAVEPOINT mjk_row");
            // The refused record and everything after it are dropped from m_pending, so a later
            // commit or resend never includes them.
            m_failedTag = m_pending.at(i).tag;
            m_pending.resize(i);   // the records after it were never written
            m_sent = i;
            throw;
        }
        runSql("RELEASE SAVEPOINT mjk_row");
    }
    // Each went in on its own: the chunk failed for no record's fault.
    runSql("RELEASE SAVEPOINT mjk_chunk");
}

void MjkRecordWriter::flush()
{
    m_failedTag = -1;
    // Runs of one shape are cut at ServerChunkRows. For example, 300 pupils followed by 10 other
    // records go as 250, 50 and 10.
    while (m_sent < m_pending.size()) {
        const MjkRecordShape *shape = m_pending.at(m_sent).shape;
        qsizetype to = m_sent;
        while (to < m_pending.size() && to - m_sent < ServerChunkRows && m_pending.at(to).shape == shape)
            ++to;
        sendChunk(m_sent, to);
        // m_sent advances only after a chunk succeeds. On a refusal, sendChunk() has already set
        // m_sent and trimmed m_pending.
        m_sent = to;
    }
}

void MjkRecordWriter::commit()
{
    if (!m_inTransaction)
        return;
    flush();
    m_session.commit();
    m_inTransaction = false;
    // Counted only after the commit returned, so committed() reflects what the database keeps.
    for (const Pending &p : std::as_const(m_pending))
        ++m_committed[p.shape->table()];
    m_pending.clear();
    m_sent = 0;
}

void MjkRecordWriter::commitAfterError() noexcept
{
    if (!m_inTransaction)
        return;
    try {
        // Locally the earlier records were executed in this still-usable transaction, so a plain
        // commit keeps them.
        if (!onServer()) {
            commit();
            return;
        }
        // The server's transaction is unusable after the failed statement. It is rolled back and
        // the kept records are resent in a new one, carrying the ids they were given, since
        // m_pending holds them with their ids.
        m_session.rollback();
        m_inTransaction = false;
        const QList<Pending> pending = std::exchange(m_pending, {});
        m_sent = 0;
        if (pending.isEmpty())
            return;
        begin();
        m_pending = pending;
        // No savepoints here: any failure falls to the catch below and the batch is dropped.
        for (qsizetype from = 0; from < m_pending.size();) {
            qsizetype to = from;
            while (to < m_pending.size() && to - from < ServerChunkRows && m_pending.at(to).shape == m_pending.at(from).shape)
                ++to;
            send(from, to);
            from = to;
        }
        m_sent = m_pending.size();
        commit();   // counts them as committed
    } catch (...) {
        // The error being reported matters more; the rows of this batch are lost.
        try {
            if (m_inTransaction)
                m_session.rollback();
        } catch (...) {
        }
        m_inTransaction = false;
        m_pending.clear();
        m_sent = 0;
    }
}

} // namespace pelmora::exchange
