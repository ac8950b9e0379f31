/*
 * Adds to a stored sample register the rows and columns that the printed forms read. These are
 * master rows, household contacts, sibling order and text, club membership, special-support
 * placements and leavers. addReportDetails runs the four steps in a fixed order inside one
 * transaction, drawing from one generator seeded by the caller, so the same seed on the same
 * register gives the same data. addContacts computes district and walking-group ids by arithmetic,
 * as if addMasters' rows were numbered from 1 in the order they are inserted. addSiblings and
 * addClubsAndLeavers read the pupils that are already stored and update them in place.
 */
#include "ReportSample.h"

#include "SampleSchool.h"

#include "data/engine/DataSession.h"
#include "text/Cp932.h"

#include <QDate>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>

namespace pelmora {

namespace {

// The sizes of these arrays drive the loops: 8 districts give 16 walking groups, and 5 clubs give
// club ids drawn from 1 to 5.
const char16_t *const Districts[] = {u"北町", u"南町", u"東町", u"西町", u"本町", u"新町", u"旭町", u"栄町"};
const char16_t *const Clubs[] = {u"サッカー少年団", u"野球少年団", u"ミニバスケット", u"剣道クラブ", u"水泳教室"};
const char16_t *const SecondLines[] = {u"コーポ桜 203号", u"グリーンハイツ 1-305", u"メゾン旭 12号室"};
const QString SupportClass = QStringLiteral("特1");

QString str(const char16_t *s)
{
    return QString::fromUtf16(s);
}

void addMasters(DataSession &session)
{
    // The school row is inserted only when the table is empty. The other masters are inserted on
    // every call.
    if (session.scalar(QStringLiteral("SELECT COUNT(*) FROM school_mst")).toInt() == 0)
        session.insert(QStringLiteral("school_mst"),
                       {{QStringLiteral("SCHOOL_ID"), 131016}, {QStringLiteral("SCHOOL_NAME"), QStringLiteral("千代田区立桜丘小学校")},
                        {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")}, {QStringLiteral("ADDRESS"), QStringLiteral("千代田1-1")},
                        {QStringLiteral("TEL"), QStringLiteral("03-3264-0001")}, {QStringLiteral("FAX"), QStringLiteral("03-3264-0002")},
                        {QStringLiteral("PRINCIPAL"), QStringLiteral("桜井 正")}, {QStringLiteral("KIND"), QStringLiteral("小学校")}});
    int order = 0;
    for (const char16_t *district : Districts) {
        // insert hands back the generated TIKU_ID, which ties each district's two walking groups
        // to it.
        const int id = session.insert(QStringLiteral("tiku_mst"), {{QStringLiteral("TIKU"), str(district)},
                                                                   {QStringLiteral("ORD"), ++order}},
                                      QStringLiteral("TIKU_ID")).toInt();
        // Two groups per district, each named after its district plus its number, with TOUKOU_HAN
        // "1班" or "2班".
        for (int group = 1; group <= 2; ++group)
            session.insert(QStringLiteral("toukou_mst"),
                           {{QStringLiteral("TOUKOU_TIKUID"), id},
                            {QStringLiteral("TOUKOU_TIKU"), str(district) + QString::number(group)},
                            {QStringLiteral("TOUKOU_HAN"), QStringLiteral("%1班").arg(group)}},
                           QStringLiteral("TOUKOU_ID"));
    }
    // The counter restarts, so the clubs get ORD 1 to 5 in array order.
    order = 0;
    for (const char16_t *club : Clubs)
        session.insert(QStringLiteral("club_mst"), {{QStringLiteral("CLUB"), str(club)}, {QStringLiteral("ORD"), ++order}},
                       QStringLiteral("CLUB_ID"));
    // A single grade-9 class holds the special-support pupils that addClubsAndLeavers moves there.
    session.insert(QStringLiteral("class_mst"),
                   {{QStringLiteral("GAKUNEN"), 9}, {QStringLiteral("CLASS"), SupportClass},
                    {QStringLiteral("CLASS_NAME"), QStringLiteral("なかよし学級")}},
                   QStringLiteral("CLASS_ID"));
}

void addContacts(DataSession &session, const SampleSchool &school, QRandomGenerator &rng)
{
    const int districts = int(std::size(Districts));
    for (const SampleHousehold &h : school.households) {
        // district is 0..7. TIKU is district + 1, and TOUKOU is district × 2 plus 1 or 2, since
        // bounded's upper bound is exclusive. For example, district 3 gives TIKU 4 and TOUKOU 7 or
        // 8, which are the two groups inserted for the fourth district.
        const int district = rng.bounded(districts);
        QVariantMap set{{QStringLiteral(":TIKU"), district + 1},
                        {QStringLiteral(":TOUKOU"), district * 2 + rng.bounded(1, 3)},
                        {QStringLiteral(":N1"), QStringLiteral("自宅")},
                        {QStringLiteral(":T2"), QStringLiteral("090-%1-%2").arg(rng.bounded(1000, 9999)).arg(rng.bounded(1000, 9999))},
                        {QStringLiteral(":N2"), QStringLiteral("母携帯")},
                        {QStringLiteral(":T3"), QStringLiteral("03-%1-%2").arg(rng.bounded(1000, 9999)).arg(rng.bounded(1000, 9999))},
                        {QStringLiteral(":N3"), QStringLiteral("父勤務先")},
                        {QStringLiteral(":A2"), rng.bounded(10) == 0 ? QVariant(str(SecondLines[rng.bounded(3)])) : QVariant()},
                        {QStringLiteral(":ID"), h.id}};
        session.exec(QStringLiteral("UPDATE parent_mst SET TIKU_ID = :TIKU, TOUKOU_ID = :TOUKOU, TEL1_NAME = :N1, "
                                    "TEL2 = :T2, TEL2_NAME = :N2, TEL3 = :T3, TEL3_NAME = :N3, ADDRESS2 = :A2 "
                                    "WHERE PARENT_ID = :ID"),
                     set);
    }
}

struct Pupil
{
    int id;
    QString entry; // as the sibling text names a pupil: "3-1 花子"
};

// Siblings as the year-end step sets them: eldest first within a household,
// the others listed youngest first, one a line, cut to the field's 30 bytes.
void addSiblings(DataSession &session)
{
    // QMap keys the pupils by HOGOSYA_ID. Rows come sorted by BIRTHDAY, so each household's list
    // runs from earliest birthday to latest.
    QMap<int, QList<Pupil>> households;
    QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID, HOGOSYA_ID, GAKUNEN, CLASS, MEI FROM student_mst "
                                              "ORDER BY HOGOSYA_ID, BIRTHDAY, STUDENT_ID"));
    while (q.next())
        households[q.value(1).toInt()].append(
            {q.value(0).toInt(), QStringLiteral("%1-%2 %3").arg(q.value(2).toInt()).arg(q.value(3).toString(), q.value(4).toString())});
    // BROTHER_ORDER is the pupil's position plus one, so the earliest-born is 1.
    for (const QList<Pupil> &pupils : households) {
        for (int i = 0; i < pupils.size(); ++i) {
            QStringList others;
            // Walking from the end lists the others youngest first. With siblings A (eldest), B
            // and C, B gets "C" then "A" and A gets "C" then "B", joined with CRLF and cut to 30
            // CP932 bytes. A pupil alone in a household gets NULL.
            for (int j = int(pupils.size()) - 1; j >= 0; --j) {
                if (j != i)
                    others << pupils.at(j).entry;
            }
            session.exec(QStringLiteral("UPDATE student_mst SET BROTHER_ORDER = :O, BROTHERS = :B WHERE STUDENT_ID = :ID"),
                         {{QStringLiteral(":O"), i + 1},
                          {QStringLiteral(":B"), others.isEmpty() ? QVariant()
                                                                  : QVariant(text::cutToCp932Bytes(others.join(QStringLiteral("\r\n")), 30))},
                          {QStringLiteral(":ID"), pupils.at(i).id}});
        }
    }
}

void addClubsAndLeavers(DataSession &session, QRandomGenerator &rng)
{
    // The ids are sorted by STUDENT_ID, so the index-based choices below fall on the same pupils
    // for the same register.
    QList<int> ids;
    QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID FROM student_mst ORDER BY STUDENT_ID"));
    while (q.next())
        ids << q.value(0).toInt();
    // For example, i = 75, 225 and 375 go to the support class and i = 125 and 625 move out. i =
    // 375 meets both rules, and the else makes it a support-class pupil only. The UPDATE copies
    // the old CLASS into KOURYU_CLASS before CLASS is overwritten.
    for (int i = 0; i < ids.size(); ++i) {
        const QVariantMap id{{QStringLiteral(":ID"), ids.at(i)}};
        // About two pupils in five get a club, with an id from 1 to 5. The first draw is made for
        // every pupil and the second only for those chosen.
        if (rng.bounded(5) < 2)
            session.exec(QStringLiteral("UPDATE student_mst SET CLUB_ID = :C WHERE STUDENT_ID = :ID"),
                         {{QStringLiteral(":C"), rng.bounded(1, int(std::size(Clubs)) + 1)}, {QStringLiteral(":ID"), ids.at(i)}});
        // Every 150th pupil belongs to the special-support class and joins
        // his regular class; every 250th has moved away.
        if (i % 150 == 75)
            session.exec(QStringLiteral("UPDATE student_mst SET KOURYU_CLASS = CLASS, CLASS = :S WHERE STUDENT_ID = :ID"),
                         {{QStringLiteral(":S"), SupportClass}, {QStringLiteral(":ID"), ids.at(i)}});
        else if (i % 250 == 125)
            session.exec(QStringLiteral("UPDATE student_mst SET MOVEOUT_DATE = :D WHERE STUDENT_ID = :ID"),
                         {{QStringLiteral(":D"), QDate(2025, 7, 31)}, {QStringLiteral(":ID"), ids.at(i)}});
    }
}

} // namespace

void addReportDetails(DataSession &session, const SampleSchool &school, quint32 seed)
{
    // One generator serves both random steps, so their calls share a single sequence fixed by the
    // seed.
    QRandomGenerator rng(seed);
    Transaction t(session);
    addMasters(session);
    addContacts(session, school, rng);
    addSiblings(session);
    addClubsAndLeavers(session, rng);
    t.commit();
}

} // namespace pelmora
