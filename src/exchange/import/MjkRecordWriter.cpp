#include "exchange/import/MjkRecordWriter.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "data/rules/FieldRules.h"
#include "text/Cp932.h"
#include "data/engine/QueryRows.h"

#include <QSqlError>

namespace pelmora::exchange {

MjkRecordWriter::MjkRecordWriter(DataSession &session, bool dryRun)
    : m_session(session), m_dryRun(dryRun)
{
}

MjkRecordWriter::~MjkRecordWriter()
{
    m_statements.clear();
    if (m_inTransaction) {
        try {
            m_session.rollback();
        } catch (...) {
        }
    }
}

const FieldRules &MjkRecordWriter::rulesFor(const QString &table)
{
    auto it = m_rules.find(table);
    if (it == m_rules.end())
        it = m_rules.insert(table, std::make_shared<FieldRules>(table));
    return *it.value();
}

QString MjkRecordWriter::storedText(const QString &table, const QString &field, const QString &value)
{
    const std::pair<QString, QString> key(table, field);
    auto it = m_widths.constFind(key);
    if (it == m_widths.cend())
        it = m_widths.insert(key, rulesFor(table).table().field(field)->size);
    return text::cutToCp932Bytes(value, it.value());
}

QSqlQuery &MjkRecordWriter::statementFor(const QString &table, const QStringList &columns, bool returnsId)
{
    const QString idColumn = rulesFor(table).table().autoIncField();
    const QString key = table + u'(' + columns.join(u',') + (returnsId ? QStringLiteral(")R") : QStringLiteral(")"));
    auto it = m_statements.find(key);
    if (it != m_statements.end())
        return it.value();

    QStringList holders;
    for (qsizetype i = 0; i < columns.size(); ++i)
        holders << QStringLiteral("?");
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), holders.join(u','));
    if (returnsId)
        sql += QStringLiteral(" RETURNING ") + idColumn;
    QSqlQuery q(m_session.database());
    if (!q.prepare(sql))
        throw toError(q.lastError(), m_session.engine());
    return m_statements.insert(key, q).value();
}

void MjkRecordWriter::begin()
{
    if (m_inTransaction)
        return;
    m_session.beginTransaction();
    m_inTransaction = true;
    m_batchAge.start();
}

int MjkRecordWriter::insertNow(const QString &table, const QVariantMap &row)
{
    const QString idColumn = rulesFor(table).table().autoIncField();
    const bool givenId = !idColumn.isEmpty() && !row.value(idColumn).isNull();
    const bool returnsId = !givenId && !idColumn.isEmpty() && m_session.engine() == EngineType::Server;

    QStringList columns;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (it.key() != idColumn || givenId)
            columns << it.key();
    }
    QSqlQuery &q = statementFor(table, columns, returnsId);
    for (qsizetype i = 0; i < columns.size(); ++i)
        q.bindValue(int(i), row.value(columns.at(i)));
    m_session.exec(q);
    int id = 0;
    if (givenId)
        id = row.value(idColumn).toInt();
    else if (returnsId)
        id = nextRow(q) ? q.value(0).toInt() : 0;
    else if (!idColumn.isEmpty())
        id = q.lastInsertId().toInt();
    q.finish();
    return id;
}

int MjkRecordWriter::dryRunId(const QString &table, const QString &idColumn)
{
    auto it = m_nextDryRunId.find(table);
    if (it == m_nextDryRunId.end()) {
        const int last = m_session.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(idColumn, table)).toInt();
        it = m_nextDryRunId.insert(table, last + 1);
    }
    return it.value()++;
}

int MjkRecordWriter::insert(const QString &table, QVariantMap &row, QStringList *cut)
{
    rulesFor(table).apply(row, FieldRules::Post::Insert, cut);
    return insertRuled(table, row);
}

int MjkRecordWriter::insertRuled(const QString &table, const QVariantMap &row)
{
    const QString idColumn = rulesFor(table).table().autoIncField();

    if (m_dryRun) {
        if (idColumn.isEmpty())
            return 0;
        if (!row.value(idColumn).isNull())
            return row.value(idColumn).toInt();
        return dryRunId(table, idColumn);
    }

    if (m_inTransaction && (m_pending.size() >= BatchRows || m_batchAge.elapsed() >= BatchMs))
        commit();
    begin();
    const int id = insertNow(table, row);
    QVariantMap kept = row;
    if (!idColumn.isEmpty())
        kept.insert(idColumn, id);
    m_pending.append({table, kept});
    return id;
}

void MjkRecordWriter::commit()
{
    if (!m_inTransaction)
        return;
    m_session.commit();
    m_inTransaction = false;
    for (const Pending &p : std::as_const(m_pending))
        ++m_committed[p.table];
    m_pending.clear();
}

void MjkRecordWriter::commitAfterError() noexcept
{
    if (!m_inTransaction)
        return;
    try {
        if (m_session.engine() != EngineType::Server) {
            commit();
            return;
        }
        m_session.rollback();
        m_inTransaction = false;
        const QList<Pending> pending = std::exchange(m_pending, {});
        if (pending.isEmpty())
            return;
        begin();
        for (const Pending &p : pending)
            insertNow(p.table, p.row);
        m_pending = pending; // counted as committed by commit()
        commit();
    } catch (...) {
        // The error being reported matters more; the rows of this batch are lost.
        try {
            if (m_inTransaction)
                m_session.rollback();
        } catch (...) {
        }
        m_inTransaction = false;
        m_pending.clear();
    }
}

} // namespace pelmora::exchange
