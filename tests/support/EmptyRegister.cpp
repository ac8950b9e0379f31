/*
 * Hands the caller a new DataSession on an empty database from freshDatabase and runs
 * SchemaRoutine over it. A thrown Error becomes false plus its message.
 */
#include "EmptyRegister.h"

#include "TestEngine.h"
#include "common/Error.h"
#include "data/schema/SchemaRoutine.h"

namespace pelmora::test {

bool openEmptyRegister(std::unique_ptr<DataSession> &session, const QTemporaryDir &dir, QString &error)
{
    session = std::make_unique<DataSession>();
    try {
        session->configure(freshDatabase(dir));
        SchemaRoutine(*session).run();
        return true;
    } catch (const Error &e) {
        error = e.message();
        return false;
    }
}

} // namespace pelmora::test
