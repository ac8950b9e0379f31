/*
 * Fills the clubs, cleaning groups and walking-group leaders of the demo school from the pupils
 * already written. Club and cleaning-group rows are added inside a transaction; then each pupil's
 * assignment goes through a PupilRowWriter as one row of values per pupil, in the eldest-first
 * order pupilRows returns. All three functions draw from the caller's generator, so their results
 * depend on the order they are called in.
 */
#include "sample/SampleGroups.h"

#include "data/datasets/TableRows.h"
#include "data/datasets/WalkingGroupLeaders.h"
#include "data/engine/DataSession.h"
#include "data/schema/DataTables.h"
#include "sample/SampleNames.h"
#include "sample/SampleRows.h"
#include "yearend/PupilRowWriter.h"
#include "data/engine/QueryRows.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>

namespace pelmora::sample {

namespace {

// Pupils per cleaning group, before the group count is clamped to the number of areas.
constexpr int CleaningGroupSize = 20;

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The pupils of grade minGrade and up, eldest grade first, class by class in
// attendance order, as rows for a writer of the given columns.
QList<PupilRow> pupilRows(DataSession &session, int minGrade)
{
    // GAKUNEN DESC puts the eldest first, which the cleaning roles rely on. Each row carries the
    // id, "SEI MEI", no values yet, and "grade-class" such as "5-2".
    QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID, SEI, MEI, GAKUNEN, CLASS FROM student_mst "
                                              "WHERE GAKUNEN >= :G ORDER BY GAKUNEN DESC, CLASS, BANGOU, STUDENT_ID"),
                               {{QStringLiteral(":G"), minGrade}});
    QList<PupilRow> rows;
    while (nextRow(q))
        rows.append({q.value(0).toInt(), q.value(1).toString() + u' ' + q.value(2).toString(), {},
                     q.value(3).toString() + u'-' + q.value(4).toString()});
    return rows;
}

void writePupils(DataSession &session, const QString &step, const QList<RowColumn> &columns, const QList<PupilRow> &rows)
{
    // Hands the caption and the column list to a writer, then writes all rows; each row's values
    // follow the order of the columns.
    PupilRowWriter writer(session, step);
    writer.setRowColumns(columns);
    writer.write(rows);
}

// The id of the cleaning role with this name, added when missing (the
// register is seeded with 班長 and 副班長).
int cleaningRole(DataSession &session, const QString &name)
{
    // Looks the name up first, so 班長 and 副班長 reuse the seeded rows and only the other roles are
    // added.
    const QVariant id = session.scalar(QStringLiteral("SELECT YAKU_ID FROM seisouyaku_mst WHERE SEISOUYAKU = :R"),
                                       {{QStringLiteral(":R"), name}});
    if (!id.isNull())
        return id.toInt();
    return addRow(session, QStringLiteral("seisouyaku_mst"), {{QStringLiteral("SEISOUYAKU"), name}},
                  QStringLiteral("YAKU_ID"))
        .toInt();
}

} // namespace

int addClubs(DataSession &session, int topGrade, QRandomGenerator &rng)
{
    const bool juniorHigh = topGrade == 3;
    QList<int> clubIds;
    {
        // ORD counts from 1 in the order clubs() lists them.
        Transaction t(session);
        for (const char16_t *club : clubs(juniorHigh))
            clubIds << addRow(session, QStringLiteral("club_mst"),
                              {{QStringLiteral("CLUB"), str(club)}, {QStringLiteral("ORD"), int(clubIds.size()) + 1}},
                              QStringLiteral("CLUB_ID"))
                           .toInt();
        t.commit();
    }

    QList<PupilRow> members;
    // Starts at grade 4 at an elementary school and grade 1 at a junior high. bounded(100) >= 88
    // skips about 12 pupils in 100; the rest get a club chosen uniformly.
    for (PupilRow &row : pupilRows(session, juniorHigh ? 1 : 4)) {
        if (rng.bounded(100) >= 88)
            continue;   // no club
        row.values = {clubIds.at(rng.bounded(int(clubIds.size())))};
        members << row;
    }
    writePupils(session, QStringLiteral("部活動等の割当"), {{QStringLiteral("CLUB_ID"), QStringLiteral("INTEGER")}}, members);
    return int(clubIds.size());
}

int addCleaningGroups(DataSession &session, QRandomGenerator &rng)
{
    QList<PupilRow> pupils = pupilRows(session, 1);
    const auto areas = cleaningAreas();
    // Twenty pupils per group, at least one group and at most one per area. 600 pupils give 30
    // groups, cut to the number of areas if there are fewer; fewer than 20 pupils still give one
    // group.
    const int groups = std::clamp(int(pupils.size()) / CleaningGroupSize, 1, int(areas.size()));
    QList<int> groupIds;
    QList<int> roles;
    {
        Transaction t(session);
        QStringList teacherIds;
        // Teachers come in CLASS_ID order, and group g takes teacher g modulo their count. Groups
        // get no teacher when no class has one.
        QSqlQuery q = session.exec(QStringLiteral("SELECT TANNIN FROM class_mst WHERE TANNIN IS NOT NULL ORDER BY CLASS_ID"));
        while (nextRow(q))
            teacherIds << q.value(0).toString();
        for (int g = 0; g < groups; ++g) {
            QVariantMap row{{QStringLiteral("HANNAME"), QStringLiteral("%1班").arg(g + 1)},
                            {QStringLiteral("SYUUGOU"), str(pick(rng, cleaningMeetingPoints()))},
                            {QStringLiteral("BASYO"), str(areas[g])}};
            if (!teacherIds.isEmpty())
                row.insert(QStringLiteral("TEACHER"), teacherIds.at(g % teacherIds.size()));
            groupIds << addRow(session, QStringLiteral("seisou_mst"), row, QStringLiteral("SEISOU_ID")).toInt();
        }
        // The role ids are collected in this fixed order, which the assignment below indexes: 0
        // and 1 lead, 2 and 3 alternate.
        for (const QString &role : {QStringLiteral("班長"), QStringLiteral("副班長"), QStringLiteral("ほうき係"),
                                    QStringLiteral("ぞうきん係")})
            roles << cleaningRole(session, role);
        t.commit();
    }

    // Eldest first: the first two a group gets lead it.
    for (qsizetype i = 0; i < pupils.size(); ++i) {
        // Pupils are dealt round-robin. With 10 groups, pupils 0–9 become 班長 of groups 0–9, pupils
        // 10–19 become 副班長, 20–29 ほうき係, 30–39 ぞうきん係, and 40–49 ほうき係 again.
        const qsizetype place = i / groups;
        const int role = place < 2 ? roles.at(place) : roles.at(2 + place % 2);
        pupils[i].values = {groupIds.at(i % groups), role};
    }
    writePupils(session, QStringLiteral("清掃班の割当"),
                {{QStringLiteral("SEISOU_ID"), QStringLiteral("INTEGER")}, {QStringLiteral("SEISOU_YAKU"), QStringLiteral("INTEGER")}},
                pupils);
    return groups;
}

int addWalkingGroupLeaders(DataSession &session, QRandomGenerator &rng)
{
    // Only these three columns are written through this view; rows are matched by TOUKOU_ID.
    const TableRows groups(session, dataTable(QStringLiteral("toukou_mst")),
                           {QStringLiteral("HANTYO_ID"), QStringLiteral("MEETINGPLACE"), QStringLiteral("MEETINGTIME")});
    QList<int> ids;
    // The ids are read in ascending order before the transaction opens.
    QSqlQuery q = session.exec(QStringLiteral("SELECT TOUKOU_ID FROM toukou_mst ORDER BY TOUKOU_ID"));
    while (nextRow(q))
        ids << q.value(0).toInt();

    int led = 0;
    Transaction t(session);
    for (int id : ids) {
        QVariantMap changed{{QStringLiteral("MEETINGPLACE"), str(pick(rng, meetingPlaces()))},
                            {QStringLiteral("MEETINGTIME"), QTime(7, 25 + 5 * rng.bounded(5))}};
        // The first candidate becomes the leader. A group with no candidate still gets its meeting
        // place and time, but no HANTYO_ID, and is not counted.
        const QList<LookupChoice> leaders = walkingGroupLeaderCandidates(session, id);
        if (!leaders.isEmpty()) {
            changed.insert(QStringLiteral("HANTYO_ID"), leaders.first().key);
            ++led;
        }
        groups.update({{QStringLiteral("TOUKOU_ID"), id}}, changed);
    }
    // All the groups' updates commit together.
    t.commit();
    return led;
}

} // namespace pelmora::sample
