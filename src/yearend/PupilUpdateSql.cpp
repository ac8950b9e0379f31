/*
 * Builds and binds the batched UPDATE of student_mst for the two engines. SET lists the common
 * assignments first, then one assignment per row column. On the server one statement text fits
 * every batch size, because keys and values each travel as a single array literal. Locally the
 * text grows with the batch, so each size needs its own prepared statement, keyed by statementKey.
 * sql and bind must be given the same n.
 */
#include "yearend/PupilUpdateSql.h"

#include <QSqlQuery>
#include <QStringList>

namespace pelmora {

namespace {

// SQLite takes at most 999 placeholders in one statement; the rest of them
// are left for the common assignments.
constexpr qsizetype LocalRowPlaceholders = 900;
// Rows per UPDATE on the server: few statements, and still a status bar that moves.
constexpr qsizetype ServerBatch = 2000;

const QString IdsParam = QStringLiteral(":IDS");

// Per-row placeholders are numbered from 0 within the batch, not by list position, so a statement
// prepared for n rows fits any batch of n rows.
QString idParam(qsizetype k) { return QStringLiteral(":I%1").arg(k); }
QString valueParam(qsizetype k, qsizetype column) { return QStringLiteral(":V%1_%2").arg(k).arg(column); }
QString valuesParam(qsizetype column) { return QStringLiteral(":VALS%1").arg(column); }

} // namespace

PupilUpdateSql::PupilUpdateSql(EngineType engine, QString commonAssignments, QList<RowColumn> columns)
    : m_engine(engine), m_common(std::move(commonAssignments)), m_columns(std::move(columns))
{
}

qsizetype PupilUpdateSql::batchSize() const
{
    if (m_engine == EngineType::Server)
        return ServerBatch;
    // Each row uses one placeholder in the IN list and two per row column in the CASEs. With two
    // columns that is 5 per row, so 900 / 5 = 180 rows; with no columns, 900.
    return LocalRowPlaceholders / (1 + 2 * m_columns.size());
}

qsizetype PupilUpdateSql::statementKey(qsizetype n) const
{
    // Example: 450 local rows in batches of 180 run as 180, 180 and 90, so two statements are
    // prepared; the server shares key 0.
    return m_engine == EngineType::Server ? 0 : n;
}

QString PupilUpdateSql::sql(qsizetype n) const
{
    return m_engine == EngineType::Server ? serverSql() : localSql(n);
}

QString PupilUpdateSql::serverSql() const
{
    QStringList assignments;
    if (!m_common.isEmpty())
        assignments << m_common;
    QStringList arrays{QStringLiteral("CAST(%1 AS INTEGER[])").arg(IdsParam)};
    QStringList names{QStringLiteral("ID")};
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        assignments << QStringLiteral("%1 = V.VAL%2").arg(m_columns.at(c).name).arg(c);
        arrays << QStringLiteral("CAST(%1 AS %2[])").arg(valuesParam(c), m_columns.at(c).sqlType);
        names << QStringLiteral("VAL%1").arg(c);
    }
    // bind builds the arrays together, one element per row, so unnest gives one V row per pupil,
    // and the join matches it by key.
    return QStringLiteral("UPDATE student_mst SET %1 FROM unnest(%2) AS V (%3) WHERE student_mst.STUDENT_ID = V.ID")
        .arg(assignments.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
             names.join(QStringLiteral(", ")));
}

QString PupilUpdateSql::localSql(qsizetype n) const
{
    QStringList assignments;
    if (!m_common.isEmpty())
        assignments << m_common;
    for (qsizetype c = 0; c < m_columns.size(); ++c) {
        QString cases = m_columns.at(c).name + QStringLiteral(" = CASE STUDENT_ID");
        for (qsizetype k = 0; k < n; ++k)
            cases += QStringLiteral(" WHEN %1 THEN CAST(%2 AS %3)")
                         .arg(idParam(k), valueParam(k, c), m_columns.at(c).sqlType);
        assignments << cases + QStringLiteral(" END");
    }
    QStringList ids;
    for (qsizetype k = 0; k < n; ++k)
        ids << idParam(k);
    // The WHERE limits the update to the batch's keys. Each of those rows meets a WHEN, so the
    // CASE, which has no ELSE, never yields null for it.
    return QStringLiteral("UPDATE student_mst SET %1 WHERE STUDENT_ID IN (%2)")
        .arg(assignments.join(QStringLiteral(", ")), ids.join(QLatin1Char(',')));
}

void PupilUpdateSql::bind(QSqlQuery &update, const QList<PupilRow> &rows, qsizetype first, qsizetype n) const
{
    if (m_engine == EngineType::Server) {
        QVariantList ids;
        QList<QVariantList> values(m_columns.size());
        for (qsizetype k = first; k < first + n; ++k) {
            ids << rows.at(k).studentId;
            for (qsizetype c = 0; c < m_columns.size(); ++c)
                values[c] << rows.at(k).values.value(c);
        }
        update.bindValue(IdsParam, arrayLiteral(ids));
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            update.bindValue(valuesParam(c), arrayLiteral(values.at(c)));
        return;
    }
    for (qsizetype k = 0; k < n; ++k) {
        const PupilRow &row = rows.at(first + k);
        update.bindValue(idParam(k), row.studentId);
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            update.bindValue(valueParam(k, c), row.values.value(c));
    }
}

QString PupilUpdateSql::arrayLiteral(const QVariantList &values)
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        // Example: a"b is written as "a\"b", and an empty list gives {}.
        if (values.at(i).isNull()) {
            out += QStringLiteral("NULL");
            continue;
        }
        out += QLatin1Char('"');
        for (const QChar ch : values.at(i).toString()) {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += ch;
        }
        out += QLatin1Char('"');
    }
    return out + QLatin1Char('}');
}

} // namespace pelmora
