#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace pelmora {

class DataSession;

// A statement a report runs once per class or row: prepared once per run,
// then run again with other bound values. Throws pelmora::Error with the
// engine's message in Japanese.
class PreparedQuery
{
public:
    PreparedQuery(DataSession &session, const QString &sql);

    // Binds the values (":NAME" → value) and runs the statement; the
    // returned query is before its first row.
    QSqlQuery &run(const QVariantMap &params);

private:
    DataSession &m_session;
    QSqlQuery m_query;
};

} // namespace pelmora
