// The group assignments' logic on both engines: 新組確定, the cleaning duty
// exchange, the pupils of a class and the club members.
#include "EmptyRegister.h"
#include "RefusedUpdates.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "groups/ClassPupils.h"
#include "groups/CleaningDuties.h"
#include "groups/ClubMembers.h"
#include "groups/NewClassAssignment.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;

class TestGroupAssignments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }

    // "CLASS/NEWCLASS" of a pupil.
    QString classes(int id)
    {
        QSqlQuery q = s().exec(QStringLiteral("SELECT CLASS, NEWCLASS FROM student_mst WHERE STUDENT_ID = :ID"),
                               {{QStringLiteral(":ID"), id}});
        // Returns "CLASS/NEWCLASS", for example "1/3". A null NEWCLASS leaves nothing after the
        // slash. No row gives a null string.
        return nextRow(q) ? q.value(0).toString() + u'/' + q.value(1).toString() : QString();
    }
    QStringList duties(int group)
    {
        // Returns the group's name, teacher, meeting place and area, or an empty list when the
        // group is missing.
        QSqlQuery q = s().exec(QStringLiteral("SELECT HANNAME, TEACHER, SYUUGOU, BASYO FROM seisou_mst WHERE SEISOU_ID = :ID"),
                               {{QStringLiteral(":ID"), group}});
        if (!nextRow(q))
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    }
    int newClassPupil(int grade, const char *classCode, const char *newClass, int bangou, QDate moveOut = {})
    {
        QVariantMap more;
        // An empty newClass leaves NEWCLASS unset. The new pupil's id is returned.
        if (*newClass)
            more.insert(QStringLiteral("NEWCLASS"), QString::fromUtf8(newClass));
        return test::TestSchool(s()).pupil({.grade = grade, .classCode = QString::fromUtf8(classCode), .bangou = bangou,
                                            .moveOut = moveOut, .more = more});
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup() { m_session.reset(); }

    void newClassesMoveOnlyPupilsWithOne()
    {
        const int moves = newClassPupil(3, "1", "2", 1);
        const int stays = newClassPupil(3, "1", "", 2);
        const int left = newClassPupil(3, "2", "1", 3, QDate(2025, 3, 31));
        const int otherGrade = newClassPupil(4, "1", "3", 1);

        // Grade 3 has two pupils with a 新組: moves and left. The count is 2, and each pupil's 新組
        // becomes the class and is then cleared. Grade 4 is not touched.
        QCOMPARE(newClassAssignment::apply(s(), 3), 2);
        QCOMPARE(classes(moves), QStringLiteral("2/"));
        QCOMPARE(classes(stays), QStringLiteral("1/"));
        QCOMPARE(classes(left), QStringLiteral("1/"));   // left pupils are updated like the others
        QCOMPARE(classes(otherGrade), QStringLiteral("1/3"));
        // A second press finds no 新組 left and changes nothing.
        QCOMPARE(newClassAssignment::apply(s(), 3), 0);
        QCOMPARE(classes(moves), QStringLiteral("2/"));
    }

    void aRefusedRowStopsThePassAndKeepsTheRowsBefore()
    {
        const int first = newClassPupil(2, "1", "3", 1);
        const int refused = newClassPupil(2, "1", "3", 2);
        const int after = newClassPupil(2, "2", "4", 1);
        // The update of the second pupil is refused. The first pupil is already moved, and that
        // move is kept. The pupil after the refusal is not reached.
        test::refuseUpdatesOf(s(), refused);
        QVERIFY_THROWS_EXCEPTION(Error, newClassAssignment::apply(s(), 2));
        test::allowUpdates(s());
        QCOMPARE(classes(first), QStringLiteral("3/"));
        QCOMPARE(classes(refused), QStringLiteral("1/3"));
        QCOMPARE(classes(after), QStringLiteral("2/4"));
    }

    void gradeChoicesLeaveOutGradeNine()
    {
        test::TestSchool(s()).classRoom(2, QStringLiteral("1")).classRoom(1, QStringLiteral("1"))
            .classRoom(9, QStringLiteral("特1")).classRoom(2, QStringLiteral("2"));
        // Classes of grades 2, 1, 9 and 2 give the choices 1 and 2. Grade 9 is left out, and the
        // repeated grade 2 appears once, in ascending order.
        QCOMPARE(newClassAssignment::gradeChoices(s()), QList<int>({1, 2}));
        // A grade written as a kanji numeral is not accepted.
        QVERIFY_THROWS_EXCEPTION(Error, newClassAssignment::gradeOf(QStringLiteral("二")));
    }

    void classPupilsOfAGradeNineClassGoByCodeAlone()
    {
        test::TestSchool school(s());
        const int regular = school.pupil({.grade = 2, .classCode = QStringLiteral("1")});
        const int sameCode = school.pupil({.grade = 5, .classCode = QStringLiteral("1"), .moveOut = QDate(2025, 1, 1)});
        // Runs the condition's SQL and bound parameters against student_mst and returns the
        // matching ids in id order.
        const auto ids = [this](const SqlCondition &c) {
            QSqlQuery q = s().exec(QStringLiteral("SELECT STUDENT_ID FROM student_mst WHERE ") + c.sql
                                       + QStringLiteral(" ORDER BY STUDENT_ID"),
                                   c.params);
            QList<int> out;
            while (nextRow(q))
                out << q.value(0).toInt();
            return out;
        };
        // A regular class matches by grade and code, so only the grade-2 pupil is listed.
        QCOMPARE(ids(classPupils::of(2, QStringLiteral("1"))), QList<int>({regular}));
        // A grade-9 code that a regular class also has lists the pupils of
        // both; pupils who have left are listed too.
        QCOMPARE(ids(classPupils::of(9, QStringLiteral("1"))), QList<int>({regular, sameCode}));
    }

    void exchangeSwapsDutiesAndBack()
    {
        test::TestSchool school(s());
        school.staff(QStringLiteral("1"), QStringLiteral("横山 恵")).staff(QStringLiteral("2"), QStringLiteral("林 修"));
        const int a = school.cleaningGroup(QStringLiteral("1班"), QStringLiteral("1"), QStringLiteral("図書室前"),
                                           QStringLiteral("廊下"));
        const int b = school.cleaningGroup(QStringLiteral("2班"), QStringLiteral("2"), {}, QStringLiteral("音楽室"));
        const QStringList before{QStringLiteral("1班"), QStringLiteral("1"), QStringLiteral("図書室前"), QStringLiteral("廊下")};

        // The teacher, meeting place and area are swapped between the two groups, and true is
        // returned.
        QVERIFY(cleaningDuties::exchange(s(), a, b));
        // Names stay; the empty meeting place moved as empty.
        QCOMPARE(duties(a), QStringList({QStringLiteral("1班"), QStringLiteral("2"), QString(), QStringLiteral("音楽室")}));
        QCOMPARE(duties(b), QStringList({QStringLiteral("2班"), QStringLiteral("1"), QStringLiteral("図書室前"), QStringLiteral("廊下")}));
        // A second exchange restores both groups.
        QVERIFY(cleaningDuties::exchange(s(), a, b));
        QCOMPARE(duties(a), before);

        // The same group twice changes nothing.
        QVERIFY(!cleaningDuties::exchange(s(), a, a));
        QCOMPARE(duties(a), before);
    }

    void exchangeWithAGroupGoneChangesNeither()
    {
        test::TestSchool school(s());
        const int a = school.cleaningGroup(QStringLiteral("1班"), {}, QStringLiteral("玄関"));
        // The second id does not exist. The exchange throws, and the existing group keeps all four
        // values.
        QVERIFY_THROWS_EXCEPTION(Error, cleaningDuties::exchange(s(), a, a + 100));
        QCOMPARE(duties(a), QStringList({QStringLiteral("1班"), QString(), QStringLiteral("玄関"), QString()}));
    }

    void clubMembersAreEnrolledAndWithinTheGrades_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("names");
        // The elementary school lists grade 1 and grade 6. The junior high school drops the
        // grade-6 member. The left pupil and the other club's pupil never appear.
        QTest::newRow("elementary") << QStringLiteral("小学校") << QStringList({QStringLiteral("一年"), QStringLiteral("六年")});
        QTest::newRow("junior high") << QStringLiteral("中学校") << QStringList({QStringLiteral("一年")});
    }
    void clubMembersAreEnrolledAndWithinTheGrades()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, names);
        test::TestSchool school(s());
        const int club = school.club(QStringLiteral("野球部"));
        const int other = school.club(QStringLiteral("美術部"));
        school.pupil({.grade = 6, .mei = QStringLiteral("六年"), .clubId = club});
        school.pupil({.grade = 1, .mei = QStringLiteral("一年"), .clubId = club});
        school.pupil({.grade = 2, .mei = QStringLiteral("転出"), .moveOut = QDate::currentDate().addDays(-1), .clubId = club});
        school.pupil({.grade = 3, .mei = QStringLiteral("美術"), .clubId = other});
        QStringList got;
        for (const ClubMember &m : clubMembers::members(s(), club, kind))
            got << m.mei;
        QCOMPARE(got, names);
        // No club chosen (an empty club table): no members, no query.
        QVERIFY(clubMembers::members(s(), QVariant(), kind).isEmpty());
        // Looking up a club id that does not exist throws.
        QVERIFY_THROWS_EXCEPTION(Error, clubMembers::club(s(), other + 100));
    }
};

QTEST_GUILESS_MAIN(TestGroupAssignments)
#include "tst_group_assignments.moc"
