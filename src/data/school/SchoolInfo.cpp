/*
 * Reads the lowest-SCHOOL_ID row of school_mst into a SchoolInfo, copying only non-null columns so
 * values already held survive a partly filled row. read starts from defaults, while GetSchoolInfo
 * can refresh an existing object in place. topGrade maps the kind to the top grade.
 */
#include "data/school/SchoolInfo.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora {

namespace {

// The ORDER BY fixes which row counts as first if the table holds more than one; the column order
// here is the index order GetSchoolInfo reads.
const QString SelectFirstRow = QStringLiteral(
    "SELECT SCHOOL_ID, KIND, SCHOOL_NAME, ZIPCODE, ADDRESS, TEL, FAX, BUNKOU_NAME, BUNKOU_ADDRESS, PRINCIPAL "
    "FROM school_mst ORDER BY SCHOOL_ID");

void take(const QSqlQuery &q, int column, QString &value)
{
    const QVariant v = q.value(column);
    if (!v.isNull())
        value = v.toString();
}

} // namespace

int SchoolInfo::topGrade() const
{
    // An empty optional falls back to 6.
    return idioms::topGrade(kind).value_or(6);
}

SchoolInfo SchoolInfo::read(DataSession &session)
{
    SchoolInfo s;
    s.GetSchoolInfo(session);
    return s;
}

void SchoolInfo::GetSchoolInfo(DataSession &session)
{
    QSqlQuery q = session.exec(SelectFirstRow);
    // With no row, present is left untouched, so a fresh object from read keeps present == false.
    if (!nextRow(q))
        return;
    if (!q.value(0).isNull())
        code = q.value(0).toInt();
    take(q, 1, kind);
    take(q, 2, name);
    take(q, 3, zipcode);
    take(q, 4, address);
    take(q, 5, tel);
    take(q, 6, fax);
    take(q, 7, branchName);
    take(q, 8, branchAddress);
    take(q, 9, principal);
    // present turns true once a row exists, even when every column in it was null.
    present = true;
}

} // namespace pelmora
