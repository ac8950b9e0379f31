#include "data/engine/LocalPageCache.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"

namespace pelmora {

LocalPageCache::LocalPageCache(DataSession &session, int kib) : m_session(session)
{
    if (session.engine() != EngineType::Local)
        return;
    m_previous = session.scalar(QStringLiteral("PRAGMA cache_size"));
    session.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
}

LocalPageCache::~LocalPageCache()
{
    if (m_previous.isNull())
        return;
    try {
        m_session.exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_previous.toLongLong()));
    } catch (const Error &) {
        // The session has gone; a new one starts with the default.
    }
}

} // namespace pelmora
