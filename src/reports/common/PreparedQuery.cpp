/*
 * Prepares a statement once on the session's database, throwing when preparation fails, then binds
 * values and runs it through the session on each run().
 */
#include "reports/common/PreparedQuery.h"

#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"

namespace pelmora {

PreparedQuery::PreparedQuery(DataSession &session, const QString &sql)
    : m_session(session), m_query(session.database())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        throw toError(m_query.lastError(), session.engine());
}

QSqlQuery &PreparedQuery::run(const QVariantMap &params)
{
    // Keys without a leading colon get one, so "NEN" and ":NEN" bind the same placeholder.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        m_query.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    m_session.exec(m_query);
    return m_query;
}

} // namespace pelmora
