// The grade advance on both engines: grades from the entry year, classes of
// leavers, a second run, an empty year, and a run stopped by a refused row.
#include "EmptyRegister.h"
#include "RefusedUpdates.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "yearend/GradeAdvance.h"
#include "yearend/ProcessingYear.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;

namespace {

struct Row
{
    int grade;
    QVariant classCode;
    int bangou;
    QString newClass;
    QDate moveout;
    bool operator==(const Row &) const = default;
};

} // namespace

class TestGradeAdvance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }
    test::TestSchool school() { return test::TestSchool(s()); }

    QMap<int, Row> rows()
    {
        QMap<int, Row> out;
        QSqlQuery q = s().exec(QStringLiteral("SELECT STUDENT_ID, GAKUNEN, CLASS, BANGOU, NEWCLASS, MOVEOUT_DATE "
                                              "FROM student_mst"));
        while (q.next())
            out.insert(q.value(0).toInt(), {q.value(1).toInt(), q.value(2), q.value(3).toInt(),
                                            q.value(4).toString(), q.value(5).toDate()});
        return out;
    }
    int grade(int id) { return rows().value(id).grade; }
    QVariant classOf(int id) { return rows().value(id).classCode; }
    // A run on a day in March before the school year `year`.
    GradeAdvance advance(int year)
    {
        GradeAdvance a(s());
        a.setToday(QDate(year, 3, 1));
        return a;
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        m_session.reset();
    }

    void gradeFromEntryYearAndLeaversLoseClass()
    {
        const int h = school().household();
        const int entered2005 = school().pupil({.household = h, .grade = 5, .classCode = QStringLiteral("1"), .nendo = 2005});
        const int graduate = school().pupil({.household = h, .grade = 6, .classCode = QStringLiteral("2"), .nendo = 2004});
        const int leftBefore = school().pupil({.household = h, .grade = 1, .bangou = 7, .nendo = 2008, .moveOut = QDate(2010, 3, 31),
                                                .more = {{QStringLiteral("NEWCLASS"), QStringLiteral("3")}}});
        const int leavesOnApril1 = school().pupil({.household = h, .grade = 1, .nendo = 2008, .moveOut = QDate(2010, 4, 1)});
        const int notYetEntered = school().pupil({.household = h, .grade = 1, .nendo = 2011});

        QList<int> counts;
        GradeAdvance march2010 = advance(2010);
        march2010.setProgress([&](int n) { counts << n; });
        const GradeAdvanceResult result = march2010.run(2010);

        QCOMPARE(result.pupils, 5);
        QCOMPARE(result.changed, 5);
        QCOMPARE(result.classesCleared, 1);
        QCOMPARE(counts.last(), 5);
        QCOMPARE(GradeAdvance::progressText(3), QStringLiteral("学年設定中・・・（3）件"));

        QCOMPARE(grade(entered2005), 6);
        QCOMPARE(grade(graduate), 7);          // no bound: graduates go past the top grade
        QCOMPARE(grade(leftBefore), 3);
        QCOMPARE(grade(notYetEntered), 0);
        QVERIFY(classOf(leftBefore).isNull());
        QCOMPARE(classOf(leavesOnApril1).toString(), QStringLiteral("1"));
        QCOMPARE(classOf(graduate).toString(), QStringLiteral("2"));   // no MOVEOUT_DATE: kept whatever the grade

        // Nothing else changes: attendance number, next class, leaving date.
        const QMap<int, Row> after = rows();
        QCOMPARE(after.value(leftBefore).bangou, 7);
        QCOMPARE(after.value(leftBefore).newClass, QStringLiteral("3"));
        QCOMPARE(after.value(leftBefore).moveout, QDate(2010, 3, 31));

        const GradeAdvanceResult again = advance(2010).run(2010);
        QCOMPARE(again.pupils, 5);
        QCOMPARE(again.changed, 0);
        QCOMPARE(again.classesCleared, 0);
        QCOMPARE(rows(), after);
    }

    void emptyYearChangesNothing()
    {
        school().pupil({.household = school().household(), .grade = 4, .nendo = 2005});
        const QMap<int, Row> before = rows();
        const GradeAdvanceResult result = GradeAdvance(s()).run(parseProcessingYear(QStringLiteral(" ")));
        QCOMPARE(result.pupils, 0);
        QCOMPARE(rows(), before);
    }

    // Whoever calls it, a mistyped year is refused before any row is read:
    // 2036 would have cleared the class of a pupil leaving in July.
    void yearOutsideTheWindowChangesNothing()
    {
        school().pupil({.household = school().household(), .grade = 4, .classCode = QStringLiteral("1"),
                        .nendo = 2023, .moveOut = QDate(2026, 7, 1)});
        const QMap<int, Row> before = rows();
        try {
            advance(2026).run(2036);
            QFAIL("2036 was accepted in March 2026");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("2025年度")) && e.message().contains(QStringLiteral("2026年度")),
                     qPrintable(e.message()));
        }
        QCOMPARE(rows(), before);
    }

    // A refused row stops the run there: the rows before it in key order
    // keep their new grade, the rest their old one (also those the engine
    // would reach first by class), and a second run completes the work.
    void refusedRowStopsTheRun()
    {
        const int h = school().household();
        const QList<int> grades{3, 1, 2, 1, 1};
        QList<int> ids;
        // The refused pupil's name holds placeholders; the message keeps them as typed.
        const QString refusedName = QStringLiteral("生徒%1と%2");
        for (int i = 0; i < grades.size(); ++i)
            ids << school().pupil({.household = h, .grade = grades.at(i),
                                   .mei = i == 2 ? refusedName : QStringLiteral("生徒%1").arg(i), .nendo = 2020});
        test::refuseUpdatesOf(s(), ids.at(2));

        try {
            advance(2026).run(2026);
            QFAIL("the refused row did not stop the run");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("山田 ") + refusedName + QStringLiteral("（ID ") + QString::number(ids.at(2)) + u'）'), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("2 件は更新済み")), qPrintable(e.message()));
        }
        QCOMPARE(grade(ids.at(0)), 7);
        QCOMPARE(grade(ids.at(1)), 7);
        for (int i : {2, 3, 4})
            QCOMPARE(grade(ids.at(i)), grades.at(i));

        test::allowUpdates(s());
        advance(2026).run(2026);
        for (int id : ids)
            QCOMPARE(grade(id), 7);
    }
};

QTEST_GUILESS_MAIN(TestGradeAdvance)
#include "tst_grade_advance.moc"
