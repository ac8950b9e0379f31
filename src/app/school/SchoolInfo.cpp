/*
 * Reads the school's description from the first row of school_mst and derives the top grade from
 * the school kind.
 */
#include "app/school/SchoolInfo.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"

#include <QSqlQuery>

namespace pelmora {

int SchoolInfo::topGrade() const
{
    // A kind the idiom does not recognise falls back to six grades.
    return idioms::topGrade(kind).value_or(6);
}

SchoolInfo SchoolInfo::read(DataSession &session)
{
    SchoolInfo s;
    // Ordered by SCHOOL_ID, so when there are several rows the one with the lowest code is read.
    QSqlQuery q = session.exec(QStringLiteral(
        "SELECT SCHOOL_ID, KIND, SCHOOL_NAME, ZIPCODE, ADDRESS, TEL, FAX, BUNKOU_NAME, BUNKOU_ADDRESS, PRINCIPAL "
        "FROM school_mst ORDER BY SCHOOL_ID"));
    // An empty table returns the record as default-constructed, with present not set here.
    if (!q.next())
        return s;
    s.code = q.value(0).toInt();
    s.kind = q.value(1).toString();
    s.name = q.value(2).toString();
    s.zipcode = q.value(3).toString();
    s.address = q.value(4).toString();
    s.tel = q.value(5).toString();
    s.fax = q.value(6).toString();
    s.branchName = q.value(7).toString();
    s.branchAddress = q.value(8).toString();
    s.principal = q.value(9).toString();
    s.present = true;
    return s;
}

} // namespace pelmora
