/*
 * Inserts the rows the year-end tests build on: one school, households and pupils, all through
 * DataSession::insert. A pupil points at its household through HOGOSYA_ID, so the id addHousehold
 * returns goes into PupilFixture::household before addPupil. It can also install or remove a
 * trigger that refuses updates of one pupil's row.
 */
#include "YearEndRows.h"

#include "data/engine/DataSession.h"

namespace pelmora::test {

// SCHOOL_ID and every column except KIND are fixed, so this is meant for one call per register.
// The caller chooses only the kind text.
void addSchool(DataSession &session, const QString &kind)
{
    session.insert(QStringLiteral("school_mst"),
                   {{QStringLiteral("SCHOOL_ID"), 131016}, {QStringLiteral("SCHOOL_NAME"), QStringLiteral("千代田小学校")},
                    {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")}, {QStringLiteral("ADDRESS"), QStringLiteral("千代田1-1")},
                    {QStringLiteral("TEL"), QStringLiteral("03-0000-0000")}, {QStringLiteral("FAX"), QStringLiteral("03-0000-0001")},
                    {QStringLiteral("PRINCIPAL"), QStringLiteral("校長")}, {QStringLiteral("KIND"), kind}});
}

int addHousehold(DataSession &session)
{
    // The third argument names the generated key column. Its value comes back as a QVariant and is
    // returned as the new household id.
    return session
        .insert(QStringLiteral("parent_mst"),
                {{QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")}, {QStringLiteral("SEI"), QStringLiteral("山田")}},
                QStringLiteral("PARENT_ID"))
        .toInt();
}

int addPupil(DataSession &session, const PupilFixture &p)
{
    // Only NENDO, GAKUNEN, CLASS, MEI, BIRTHDAY and HOGOSYA_ID come from the fixture. The other
    // columns take fixed values, such as BANGOU 7 and NEWCLASS "3".
    QVariantMap row{{QStringLiteral("NENDO"), p.nendo},
                    {QStringLiteral("GAKUNEN"), p.grade},
                    {QStringLiteral("CLASS"), p.classCode},
                    {QStringLiteral("SEI"), QStringLiteral("山田")},
                    {QStringLiteral("MEI"), p.mei},
                    {QStringLiteral("SEI_YOMI"), QStringLiteral("やまだ")},
                    {QStringLiteral("MEI_YOMI"), QStringLiteral("たろう")},
                    {QStringLiteral("BIRTHDAY"), p.birthday},
                    {QStringLiteral("SEX"), true},
                    {QStringLiteral("HOGOSYA_ID"), p.household},
                    {QStringLiteral("BANGOU"), 7},
                    {QStringLiteral("NEWCLASS"), QStringLiteral("3")}};
    // An invalid QDate or QVariant means unset, and the column is then left out of the INSERT. For
    // example, a fixture with no moveout date produces a row without MOVEOUT_DATE.
    if (p.moveout.isValid())
        row.insert(QStringLiteral("MOVEOUT_DATE"), p.moveout);
    if (p.birthOrder.isValid())
        row.insert(QStringLiteral("BIRTH_ORDER"), p.birthOrder);
    if (p.brotherOrder.isValid())
        row.insert(QStringLiteral("BROTHER_ORDER"), p.brotherOrder);
    if (p.brothers.isValid())
        row.insert(QStringLiteral("BROTHERS"), p.brothers);
    // Returns the generated STUDENT_ID, which tests use to find the row again.
    return session.insert(QStringLiteral("student_mst"), row, QStringLiteral("STUDENT_ID")).toInt();
}

// Splices the id into the trigger text. Call allowUpdates before refusing another pupil, because
// the trigger name is fixed.
void refuseUpdatesOf(DataSession &session, int studentId)
{
    // The id is a number of the test's own making.
    const QString id = QString::number(studentId);
    // The SQLite form raises ABORT inside the trigger body.
    if (session.engine() == EngineType::Local) {
        session.exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON student_mst WHEN OLD.STUDENT_ID = %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'row held by another user'); END")
                         .arg(id));
        return;
    }
    // PostgreSQL triggers call a function, so the function is (re)defined first.
    session.exec(QStringLiteral("CREATE OR REPLACE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN RAISE EXCEPTION 'row held by another user'; END $$"));
    session.exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON student_mst FOR EACH ROW "
                                "WHEN (OLD.STUDENT_ID = %1) EXECUTE FUNCTION test_refuse()")
                     .arg(id));
}

void allowUpdates(DataSession &session)
{
    // The PostgreSQL form must name the table. The function is left in place.
    session.exec(session.engine() == EngineType::Local ? QStringLiteral("DROP TRIGGER test_refuse")
                                                       : QStringLiteral("DROP TRIGGER test_refuse ON student_mst"));
}

} // namespace pelmora::test
