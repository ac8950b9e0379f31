// The demo school on both engines: a complete register on an empty one, with
// the counts asked for, and a register that is not empty refused untouched.
#include "EmptyRegister.h"

#include "data/school/MasterData.h"
#include "data/school/SchoolInfo.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "records/PhotoFit.h"
#include "sample/DemoSchool.h"
#include "sample/SampleClasses.h"

#include <QImage>
#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::sample;

// Each test opens a fresh empty register in init and drops it in cleanup, so no rows carry over
// between tests or data rows.
class TestDemoSchool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }

    // Runs a one-value query with named parameters and reads the result as an int.
    int count(const QString &sql, const QVariantMap &params = {}) { return s().scalar(sql, params).toInt(); }

    // Every class (the special-support class by its code alone) numbers its
    // pupils 1 to n.
    void verifyAttendanceNumbers()
    {
        // Keyed by grade and class code, except the special-support class, which is keyed by its
        // code alone because its pupils span grades.
        QMap<QString, QList<int>> classes;
        QSqlQuery q = s().exec(QStringLiteral("SELECT GAKUNEN, CLASS, BANGOU FROM student_mst"));
        while (q.next()) {
            const QString code = q.value(1).toString();
            classes[code == SupportClass ? code : q.value(0).toString() + u'-' + code] << q.value(2).toInt();
        }
        // After sorting, the numbers must run 1, 2, … n; a gap or a repeat fails, reporting the
        // class key.
        for (auto it = classes.begin(); it != classes.end(); ++it) {
            QList<int> numbers = it.value();
            std::sort(numbers.begin(), numbers.end());
            for (int i = 0; i < numbers.size(); ++i)
                QVERIFY2(numbers.at(i) == i + 1, qPrintable(it.key()));
        }
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        // openEmptyRegister sets m_session; on failure its error text becomes the failure message.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup() { m_session.reset(); }

    void fillsAnEmptyRegister_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<bool>("juniorHigh");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("firstClubGrade");
        // The elementary row has 40 pupils and clubs from grade 4; the junior-high row has 25
        // pupils and clubs from grade 1.
        QTest::newRow("小学校") << 40 << false << QStringLiteral("小学校") << 4;
        QTest::newRow("中学校") << 25 << true << QStringLiteral("中学校") << 1;
    }
    void fillsAnEmptyRegister()
    {
        QFETCH(int, pupils);
        QFETCH(bool, juniorHigh);
        QFETCH(QString, kind);
        QFETCH(int, firstClubGrade);
        // The counts returned by run are what the queries below are compared against.
        const DemoSchoolResult r = DemoSchool(s(), {pupils, juniorHigh, 2026, 11}).run();

        // The user tab opens: school, staff and class each have a row.
        QVERIFY(masterDataReady(s()));
        const SchoolInfo school = SchoolInfo::read(s());
        QCOMPARE(school.kind, kind);
        QVERIFY(!school.principal.isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM staff_mst")), r.staff);

        QCOMPARE(r.pupils, pupils);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst")), pupils);
        // No pupil is placed above the school's top grade.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE GAKUNEN > :G"),
                       {{QStringLiteral(":G"), school.topGrade()}}),
                 0);
        // Every pupil has both readings filled in.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE SEI_YOMI = '' OR MEI_YOMI = ''")), 0);
        // One parent row for each household the run reports.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM parent_mst")), r.households);

        // Every pupil is in a class with a teacher on the staff; one class of
        // grade 9 holds the special-support pupils, who keep their class.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst S WHERE NOT EXISTS (SELECT 1 FROM class_mst C "
                                      "WHERE C.CLASS = S.CLASS AND (C.GAKUNEN = S.GAKUNEN OR C.GAKUNEN = 9))")),
                 0);
        // Every class's TANNIN names a staff row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_mst C WHERE NOT EXISTS "
                                      "(SELECT 1 FROM staff_mst T WHERE T.STAFF_ID = C.TANNIN)")),
                 0);
        // Exactly one grade-9 class has FUKUTAN1 set.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM class_mst WHERE GAKUNEN = 9 AND FUKUTAN1 IS NOT NULL")), 1);
        QVERIFY(r.supportPupils > 0);
        // Each pupil of the support class has KOURYU_CLASS set, and their count matches the run's
        // supportPupils.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE CLASS = :S AND KOURYU_CLASS IS NOT NULL"),
                       {{QStringLiteral(":S"), SupportClass}}),
                 r.supportPupils);
        verifyAttendanceNumbers();

        // Walking groups are numbered, and each is led by a pupil of its own households.
        QVERIFY(r.walkingGroups > 0);
        // Each TOUKOU_HAN must parse as an integer; a failure reports the value.
        QSqlQuery groups = s().exec(QStringLiteral("SELECT TOUKOU_HAN FROM toukou_mst"));
        while (groups.next()) {
            bool number = false;
            groups.value(0).toString().toInt(&number);
            QVERIFY2(number, qPrintable(groups.value(0).toString()));
        }
        QCOMPARE(r.leaders, r.walkingGroups);
        // The join keeps a group only if its leader's household belongs to that group and a
        // meeting time is set; matching the group count means every group passes.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM toukou_mst T JOIN student_mst S ON S.STUDENT_ID = T.HANTYO_ID "
                                      "JOIN parent_mst P ON P.PARENT_ID = S.HOGOSYA_ID AND P.TOUKOU_ID = T.TOUKOU_ID "
                                      "WHERE T.MEETINGTIME IS NOT NULL")),
                 r.walkingGroups);

        // Every pupil cleans with a role; clubs from their first grade on; PTA roles held.
        QVERIFY(r.cleaningGroups > 0);
        // No pupil lacks a cleaning group or a cleaning role.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE SEISOU_ID IS NULL OR SEISOU_YAKU IS NULL")), 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE CLUB_ID IS NOT NULL")) > 0);
        // No club is given below the first club grade of the data row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE CLUB_ID IS NOT NULL AND GAKUNEN < :G"),
                       {{QStringLiteral(":G"), firstClubGrade}}),
                 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE YAKUIN_ID IS NOT NULL")) > 0);

        // Siblings: one eldest in every household, and some pupils with siblings.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE BROTHER_ORDER = 1")),
                 count(QStringLiteral("SELECT COUNT(DISTINCT HOGOSYA_ID) FROM student_mst")));
        QVERIFY(r.withSiblings > 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE BROTHERS IS NOT NULL")), r.withSiblings);

        // Photos for some pupils, readable as pictures.
        QVERIFY(r.photos > 0 && r.photos < pupils);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE PHOTO IS NOT NULL")), r.photos);
        // The lowest STUDENT_ID with a photo is picked, and its stored bytes must decode as an
        // image.
        const QVariant withPhoto = s().scalar(QStringLiteral("SELECT MIN(STUDENT_ID) FROM student_mst WHERE PHOTO IS NOT NULL"));
        QVERIFY(!QImage::fromData(readPupilPhoto(s(), withPhoto)).isNull());
    }

    void refusesARegisterThatIsNotEmpty_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("named");
        // Each row names how to fill the register and the entry filledTables must then list for
        // it.
        QTest::newRow("demo school") << QStringLiteral("demo") << QStringLiteral("児童生徒 30件");
        QTest::newRow("one staff member") << QStringLiteral("staff_mst") << QStringLiteral("職員 1件");
        QTest::newRow("one class") << QStringLiteral("class_mst") << QStringLiteral("学級 1件");
    }
    void refusesARegisterThatIsNotEmpty()
    {
        QFETCH(QString, fill);
        QFETCH(QString, named);
        QVERIFY(filledTables(s()).isEmpty());   // the seeded rows do not count
        // demo runs the whole demo school; the other two insert a single row into the named table.
        if (fill == QLatin1String("demo"))
            DemoSchool(s(), {30, false, 2026, 5}).run();
        else if (fill == QLatin1String("staff_mst"))
            s().insert(fill, {{QStringLiteral("STAFF_ID"), QStringLiteral("000001")}, {QStringLiteral("NAME"), QStringLiteral("職員")}});
        else
            s().insert(fill, {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("1")}},
                       QStringLiteral("CLASS_ID"));
        // Snapshot of the filled tables before the second run, compared again after the refusal.
        const QStringList before = filledTables(s());
        QVERIFY(before.contains(named));

        try {
            // A second run must throw Error before writing; reaching QFAIL means it filled the
            // register.
            DemoSchool(s(), {30, false, 2026, 5}).run();
            QFAIL("a register that is not empty was filled");
        } catch (const Error &e) {
            // The message is built from the same list of filled tables.
            QCOMPARE(e.message(), DemoSchool::notEmptyMessage(before));
            QVERIFY(e.message().contains(named));
        }
        // The refused run leaves every table as it was.
        QCOMPARE(filledTables(s()), before);
    }
};

// Runs without a GUI application, as these tests open no windows.
QTEST_GUILESS_MAIN(TestDemoSchool)
#include "tst_demo_school.moc"
