/*
 * Times opening the pupil and household lists over the whole register, and reading the walking
 * groups with their leaders' names. Each case is the median of five runs, reported against a 300
 * ms target. Each timed body builds a RecordList, a DatasetModel for the record and a RecordCursor
 * that ties the two, sets the order and reloads through the cursor, so the list query and the
 * first record's read both fall inside the time. The walking-group case inserts its own 60 rows in
 * one transaction before timing and deletes every toukou_mst row afterwards.
 */
#include "RecordListBench.h"
#include "BenchReport.h"

#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/RecordSearch.h"

namespace pelmora::bench {

void runRecordLists(DataSession &session)
{
    // Both counts are read once, outside any timing; they only label the lines and spread the
    // group leaders over the register.
    const int pupilCount = session.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst")).toInt();
    const int householdCount = session.scalar(QStringLiteral("SELECT COUNT(*) FROM parent_mst")).toInt();

    // The list, model and cursor are built inside the lambda, so their construction is part of
    // each of the five timed runs.
    report(QStringLiteral("pupil list, %1 pupils, and the first pupil").arg(pupilCount), medianMs(5, [&] {
               RecordList list(session, QStringLiteral("student_mst"),
                               {{QStringLiteral("SEI"), QStringLiteral("姓")}, {QStringLiteral("MEI"), QStringLiteral("名")}});
               DatasetModel record(session, pupilRecordDefinition());
               RecordCursor cursor(&list, &record);
               // The order is set on the list before the cursor reloads it, so the timed read is
               // in reading order.
               list.setOrder(pupilOrder(PupilSortKey::Reading));
               cursor.reloadList();
           }), 300);

    report(QStringLiteral("household list, %1 households, the first one and its pupils").arg(householdCount),
           medianMs(5, [&] {
               RecordList list(session, QStringLiteral("parent_mst"), {{QStringLiteral("HOGOSYA"), QStringLiteral("保護者")}});
               DatasetModel record(session, householdRecordDefinition());
               DatasetModel pupils(session, pupilRecordDefinition());
               RecordCursor cursor(&list, &record);
               list.setOrder(guardianOrder());
               cursor.reloadList();
               // The household's pupils are chosen by the cursor's current key, so this only finds
               // them once reloadList has put the cursor on the first household.
               const SqlCondition of = pupilsOfHousehold(cursor.currentKey());
               pupils.setCondition(of.sql, of.params);
               pupils.reload();
           }), 300);

    // The walking-group editor names each group's leader from the pupils:
    // 60 groups led by pupils spread over the register, removed afterwards.
    {
        Transaction t(session);
        // Six groups per district: g = 1..6 gives district 1 with groups "1".."6", and g = 7
        // starts district 2. The leader is g × (pupilCount / 61); with 1200 pupils the quotient is
        // 19, giving leaders 19, 38, … 1140, and 60 × 19 stays below the count.
        for (int g = 1; g <= 60; ++g)
            session.insert(QStringLiteral("toukou_mst"),
                           {{QStringLiteral("TOUKOU_TIKUID"), (g - 1) / 6 + 1}, {QStringLiteral("TOUKOU_TIKU"), QStringLiteral("地区%1").arg((g - 1) / 6 + 1)},
                            {QStringLiteral("TOUKOU_HAN"), QString::number((g - 1) % 6 + 1)},
                            {QStringLiteral("HANTYO_ID"), g * (pupilCount / 61)}});
        t.commit();
    }
    report(QStringLiteral("60 walking groups with their leaders' names"), medianMs(5, [&] {
               // The model is built and reloaded inside the timing, so reading the 60 groups and
               // their leaders' names is what is measured.
               DatasetModel groups(session, QStringLiteral("TToukou"));
               groups.reload();
           }), 300);
    // Removes every row of toukou_mst, not only the 60 inserted above.
    session.exec(QStringLiteral("DELETE FROM toukou_mst"));
}

} // namespace pelmora::bench
