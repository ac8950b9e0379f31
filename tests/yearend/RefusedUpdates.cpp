/*
 * Installs and removes a BEFORE UPDATE trigger named test_refuse on student_mst that aborts any
 * update of one pupil's row. It uses the trigger dialect of whichever engine the session runs on.
 * Tests use it to make a run meet a refused row.
 */
#include "RefusedUpdates.h"

#include "data/engine/DataSession.h"

namespace pelmora::test {

// The trigger name is fixed. A second call before allowUpdates would create a trigger with a name
// that already exists on student_mst, which both engines reject.
void refuseUpdatesOf(DataSession &session, int studentId)
{
    // The id is a number of the test's own making.
    const QString id = QString::number(studentId);
    // The SQLite form puts the WHEN test and RAISE(ABORT) in the trigger body itself.
    if (session.engine() == EngineType::Local) {
        session.exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON student_mst WHEN OLD.STUDENT_ID = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'row held by another user'); END")
                         .arg(id));
        return;
    }
    // PostgreSQL triggers must call a function, so the function is defined first. CREATE OR
    // REPLACE lets later tests define it again.
    session.exec(QStringLiteral("CREATE OR REPLACE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN RAISE EXCEPTION 'row held by another user'; END $$"));
    // FOR EACH ROW is what lets the WHEN clause read OLD.
    session.exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON student_mst FOR EACH ROW "
                                "WHEN (OLD.STUDENT_ID = %1) EXECUTE FUNCTION test_refuse()")
                     .arg(id));
}

void allowUpdates(DataSession &session)
{
    // PostgreSQL needs the table named in DROP TRIGGER. The function stays defined and is replaced
    // on the next refusal.
    session.exec(session.engine() == EngineType::Local ? QStringLiteral("DROP TRIGGER test_refuse")
                                                       : QStringLiteral("DROP TRIGGER test_refuse ON student_mst"));
}

} // namespace pelmora::test
