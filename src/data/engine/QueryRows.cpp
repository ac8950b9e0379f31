#include "data/engine/QueryRows.h"

#include "data/engine/DbErrorTexts.h"
#include "data/engine/DbErrors.h"

#include <QSqlDriver>
#include <QSqlError>

namespace pelmora {

bool nextRow(QSqlQuery &query)
{
    if (query.next())
        return true;
    // exec() clears the error, so one set now was set while stepping.
    const QSqlError error = query.lastError();
    if (!error.isValid())
        return false;
    const bool server = query.driver() && query.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    const Error e = toError(error, server ? EngineType::Server : EngineType::Local);
    throw Error(QString::fromUtf8(dbErrorTexts::ReadStopped) + u'\n' + e.message(), e.kind());
}

} // namespace pelmora
