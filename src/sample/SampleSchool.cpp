/*
 * Builds a made-up school in memory and writes it to the tables. make draws households, then
 * pupils, from one generator seeded once, so the same arguments give the same school. It then
 * groups the pupils by grade, deals them into classes of at most 35 and numbers each class. store
 * writes households and then pupils through prepared statements, adds the staff and classes, and
 * commits everything as one transaction.
 */
#include "sample/SampleSchool.h"

#include "data/engine/DataSession.h"
#include "sample/SampleClasses.h"
#include "sample/SampleNames.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>

namespace pelmora::sample {

namespace {

// Seven-digit codes without a hyphen; each household draws one.
const char *ZipCodes[] = {"1000001", "1000004", "1010021", "1010031", "1010032", "1010044", "1010047",
                          "1010051", "1010052", "1010062", "1020071", "1020072", "1020073", "1020083"};

} // namespace

SampleSchool SampleSchool::make(int householdCount, int pupilCount, int topGrade, int year, quint32 seed)
{
    QRandomGenerator rng(seed);
    SampleSchool school;
    school.topGrade = topGrade;
    school.seed = seed;
    // Household ids run from 1 to householdCount; store writes them as PARENT_ID, and pupils refer
    // to them through HOGOSYA_ID.
    for (int h = 1; h <= householdCount; ++h) {
        const Name &family = pick(rng, familyNames());
        const Name &father = pick(rng, boyNames());
        const Name &mother = pick(rng, girlNames());
        SampleHousehold hh;
        hh.id = h;
        hh.sei = family.text();
        hh.seiYomi = family.reading();
        hh.father = father.text();
        hh.fatherYomi = father.reading();
        hh.mother = mother.text();
        hh.motherYomi = mother.reading();
        hh.zipcode = QString::fromLatin1(ZipCodes[rng.bounded(int(std::size(ZipCodes)))]);
        // bounded's upper bound is exclusive: chome 1–5, block 1–29, number 1–19.
        hh.address = QStringLiteral("%1丁目%2-%3").arg(rng.bounded(1, 6)).arg(rng.bounded(1, 30)).arg(rng.bounded(1, 20));
        // The last four digits are the household id zero-padded, so household 7 gets 0007; they
        // differ between households up to id 9999.
        hh.tel = QStringLiteral("03-%1-%2").arg(rng.bounded(1000, 9999)).arg(h % 10000, 4, 10, QLatin1Char('0'));
        school.households << hh;
    }

    for (int p = 0; p < pupilCount; ++p) {
        // Every household gets a child first; the rest go to households at random.
        const SampleHousehold &hh = school.households.at(p < householdCount ? p : rng.bounded(householdCount));
        SamplePupil pupil;
        pupil.householdId = hh.id;
        pupil.boy = rng.bounded(2) == 0;
        const Name &given = pupil.boy ? pick(rng, boyNames()) : pick(rng, girlNames());
        pupil.sei = hh.sei;
        pupil.seiYomi = hh.seiYomi;
        pupil.mei = given.text();
        pupil.meiYomi = given.reading();
        // Grade is drawn from 1 to topGrade inclusive.
        pupil.grade = rng.bounded(1, topGrade + 1);
        // The year the pupil entered: with year 2026 a third-grader gets 2024.
        pupil.nendo = year - pupil.grade + 1;
        // For year 2026, grade 1: the window starts on 2019-04-02 and adding 0 to 364 days reaches
        // at most 2020-03-31.
        const QDate first(year - 6 - pupil.grade, 4, 2);
        pupil.birthday = first.addDays(rng.bounded(365));
        school.pupils << pupil;
    }

    // Classes of at most 35 in each grade, numbered boys first by reading.
    QMap<int, QList<SamplePupil *>> byGrade;
    // These pointers point into school.pupils, so that list must not change while byGrade is in
    // use.
    for (SamplePupil &p : school.pupils)
        byGrade[p.grade] << &p;
    for (auto it = byGrade.begin(); it != byGrade.end(); ++it) {
        QList<SamplePupil *> &list = it.value();
        // The number of classes is rounded up: 70 pupils give 2 classes, 71 give 3.
        const int classes = int((list.size() + 34) / 35);
        for (int i = 0; i < list.size(); ++i)
            list[i]->classCode = QString::number(i % classes + 1);
        // Class codes compare as strings, so "10" sorts before "2"; each class's pupils still end
        // up together, which is all the numbering below needs.
        std::sort(list.begin(), list.end(), [](const SamplePupil *a, const SamplePupil *b) {
            if (a->classCode != b->classCode) return a->classCode < b->classCode;
            // When exactly one of the two is a boy, returning a->boy puts the boy first.
            if (a->boy != b->boy) return a->boy;
            return a->seiYomi + a->meiYomi < b->seiYomi + b->meiYomi;
        });
        QString current;
        int n = 0;
        for (SamplePupil *p : list) {
            // Numbering restarts at 1 each time the class code changes.
            n = p->classCode == current ? n + 1 : 1;
            current = p->classCode;
            p->bangou = n;
        }
    }
    return school;
}

void SampleSchool::store(DataSession &session) const
{
    Transaction t(session);
    QSqlDatabase db = session.database();

    QSqlQuery hq(db);
    hq.prepare(QStringLiteral("INSERT INTO parent_mst (PARENT_ID, HOGOSYA, HOGOSYA_YOMI, ZOKUGARA, SEI, FATHER, MOTHER, "
                              "SEI_YOMI, FATHER_YOMI, MOTHER_YOMI, ZIPCODE, ADDRESS, TEL1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SampleHousehold &h : households) {
        // Values are bound by position and must follow the column order of the INSERT. The
        // guardian is always the father, and HOGOSYA joins the family and father's names with an
        // ASCII space.
        for (const QVariant &v : {QVariant(h.id), QVariant(h.sei + QStringLiteral(" ") + h.father),
                                  QVariant(h.seiYomi + QStringLiteral(" ") + h.fatherYomi), QVariant(QStringLiteral("父")),
                                  QVariant(h.sei), QVariant(h.father), QVariant(h.mother), QVariant(h.seiYomi),
                                  QVariant(h.fatherYomi), QVariant(h.motherYomi), QVariant(h.zipcode),
                                  QVariant(h.address), QVariant(h.tel)})
            hq.addBindValue(v);
        session.exec(hq);
    }
    // Runs once, after every household row has been inserted with an explicit PARENT_ID.
    session.syncAutoIncrement(QStringLiteral("parent_mst"), QStringLiteral("PARENT_ID"));

    QSqlQuery pq(db);
    // STUDENT_ID is left to the engine; HOGOSYA_ID links each pupil to its household's PARENT_ID.
    pq.prepare(QStringLiteral("INSERT INTO student_mst (NENDO, GAKUNEN, CLASS, BANGOU, SEI, MEI, SEI_YOMI, MEI_YOMI, "
                              "BIRTHDAY, SEX, HOGOSYA_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SamplePupil &p : pupils) {
        for (const QVariant &v : {QVariant(p.nendo), QVariant(p.grade), QVariant(p.classCode), QVariant(p.bangou),
                                  QVariant(p.sei), QVariant(p.mei), QVariant(p.seiYomi), QVariant(p.meiYomi),
                                  QVariant(p.birthday), QVariant(p.boy), QVariant(p.householdId)})
            pq.addBindValue(v);
        session.exec(pq);
    }

    // Runs inside the same transaction, so staff and classes are committed together with the
    // pupils.
    addSchoolStaffAndClasses(session, topGrade, seed);
    t.commit();
}

} // namespace pelmora::sample
