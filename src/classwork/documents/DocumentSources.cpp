/*
 * Gathers what a document needs about one pupil from the database: the pupil row, the household
 * row it points to, the place and district names, the walking-group caption and the class
 * teacher's name. After the pupil, each lookup copes with a missing key or row by leaving its
 * value empty, and only a missing pupil throws. Rows come back as maps keyed by upper-cased field
 * names, so every later read uses upper-case keys such as HOGOSYA_ID.
 */
#include "classwork/documents/DocumentCells.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/FieldFormats.h"

#include <QSqlRecord>

namespace pelmora {

namespace {

// The first row as field name (upper case, as both engines are asked) → value.
QVariantMap firstRow(DataSession &session, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = session.exec(sql, params);
    QVariantMap row;
    // No row gives an empty map, which the callers read as not found.
    if (!nextRow(q))
        return row;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toUpper(), q.value(i));
    return row;
}

// A text looked up by a key the record may lack: empty without the key.
QString lookup(DataSession &session, const QString &sql, const QVariant &key)
{
    // A null, invalid or empty key skips the query. For example, an empty household map has no
    // ZIPCODE, so the place name comes back empty without querying.
    if (key.isNull() || !key.isValid() || key.toString().isEmpty())
        return {};
    const QVariant v = session.scalar(sql, {{QStringLiteral(":KEY"), key}});
    return v.isNull() ? QString() : v.toString();
}

QString teacherName(DataSession &session, const QVariantMap &pupil)
{
    const QVariant classCode = pupil.value(QStringLiteral("CLASS"));
    if (classCode.isNull() || classCode.toString().isEmpty())
        return {};
    // A pupil of a special-support class keeps the real grade; that class
    // is the one of grade 9 with the pupil's class code.
    const QString sql = QStringLiteral("SELECT S.NAME FROM class_mst C\n"
                                       "JOIN staff_mst S ON S.STAFF_ID = C.TANNIN\n"
                                       "WHERE C.GAKUNEN = :GRADE AND C.CLASS = :CLASS");
    // The pupil's own grade is tried first, then grade 9, and a null grade is skipped. For
    // example, grade 3 class 2 with no teacher name for (3, 2) falls back to (9, 2).
    for (const QVariant &grade : {pupil.value(QStringLiteral("GAKUNEN")), QVariant(9)}) {
        if (grade.isNull())
            continue;
        const QVariant v = session.scalar(sql, {{QStringLiteral(":GRADE"), grade.toInt()},
                                                {QStringLiteral(":CLASS"), classCode.toString()}});
        if (!v.isNull())
            return v.toString();
    }
    return {};
}

} // namespace

DocumentSources loadDocumentSources(DataSession &session, const QVariant &pupilId, const SchoolInfo &school)
{
    DocumentSources s;
    s.school = school;
    s.today = QDate::currentDate();
    s.pupil = firstRow(session, QStringLiteral("SELECT * FROM student_mst WHERE STUDENT_ID = :ID"),
                       {{QStringLiteral(":ID"), pupilId.toInt()}});
    if (s.pupil.isEmpty())
        throw Error(QStringLiteral("児童生徒（ID %1）が見つかりません。").arg(pupilId.toString()));

    const QVariant householdId = s.pupil.value(QStringLiteral("HOGOSYA_ID"));
    // Without HOGOSYA_ID the household stays an empty map, so the lookups below get invalid keys
    // and return empty.
    if (!householdId.isNull())
        s.household = firstRow(session, QStringLiteral("SELECT * FROM parent_mst WHERE PARENT_ID = :ID"),
                               {{QStringLiteral(":ID"), householdId.toInt()}});

    s.placeName = lookup(session, QStringLiteral("SELECT ADDRESS FROM address_mst WHERE ZIPCODE = :KEY"),
                         s.household.value(QStringLiteral("ZIPCODE")));
    s.districtName = lookup(session, QStringLiteral("SELECT TIKU FROM tiku_mst WHERE TIKU_ID = :KEY"),
                            s.household.value(QStringLiteral("TIKU_ID")));
    const QVariant groupId = s.household.value(QStringLiteral("TOUKOU_ID"));
    if (!groupId.isNull()) {
        const QVariantMap group =
            firstRow(session, QStringLiteral("SELECT TOUKOU_TIKU, TOUKOU_HAN FROM toukou_mst WHERE TOUKOU_ID = :ID"),
                     {{QStringLiteral(":ID"), groupId.toInt()}});
        // A group id with no toukou_mst row leaves walkingGroup unset.
        if (!group.isEmpty())
            s.walkingGroup = walkingGroupCaption(group.value(QStringLiteral("TOUKOU_TIKU")),
                                                 group.value(QStringLiteral("TOUKOU_HAN")));
    }
    s.teacherName = teacherName(session, s.pupil);
    return s;
}

} // namespace pelmora
