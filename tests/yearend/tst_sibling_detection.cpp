// Sibling detection on both engines: order and sibling lists of a household,
// twins, the field's width, the grade bound by school kind, a missing school
// row, and a run stopped by a refused row.
#include "EmptyRegister.h"
#include "RefusedUpdates.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "text/Cp932.h"
#include "yearend/SiblingDetection.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;

namespace {

// These are the school kind texts given to facts(). The tests expect a top grade of 6 for
// Elementary and 3 for JuniorHigh.
const QString Elementary = QStringLiteral("小学校");
const QString JuniorHigh = QStringLiteral("中学校");
// A marker value for BROTHERS set before a run. Any pupil still holding it afterwards was not
// written.
const QString OldList = QStringLiteral("前回の値");

// Holds the two columns the detection writes. Equality lets whole maps of pupils be compared
// before and after a run.
struct Siblings
{
    QVariant order;
    QString brothers;
    bool operator==(const Siblings &) const = default;
};

// BROTHERS joins its entries with CR LF.
QString lines(const QStringList &entries) { return entries.join(QStringLiteral("\r\n")); }

} // namespace

class TestSiblingDetection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }
    test::TestSchool school() { return test::TestSchool(s()); }

    // A null BROTHER_ORDER stays an invalid QVariant, so a never-set order can be told apart from
    // 0.
    QMap<int, Siblings> all()
    {
        QMap<int, Siblings> out;
        QSqlQuery q = s().exec(QStringLiteral("SELECT STUDENT_ID, BROTHER_ORDER, BROTHERS FROM student_mst"));
        while (q.next())
            out.insert(q.value(0).toInt(), {q.value(1).isNull() ? QVariant() : QVariant(q.value(1).toInt()),
                                            q.value(2).toString()});
        return out;
    }
    // An unknown id gives a default Siblings: a null order and an empty list.
    Siblings of(int id) { return all().value(id); }
    // A pupil that already carries values from an earlier run.
    int pupilWithOldValues(int household, int grade)
    {
        // Order 9 and OldList are values a run would not write here, so rows the run skipped stay
        // recognisable.
        return school().pupil({.household = household, .grade = grade, .mei = QStringLiteral("卒業"), .brotherOrder = 9, .brothers = OldList});
    }

private Q_SLOTS:
    // Each test function starts on a freshly opened empty register.
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        // Drops the session before m_dir is reused by the next init.
        m_session.reset();
    }

    void householdNumberedEldestFirstListsYoungestFirst()
    {
        // An elementary school, so the top grade is 6.
        school().facts(Elementary);
        // A household with one pupil: it gets order 1 and an empty list.
        const int only = school().pupil({.household = school().household(), .mei = QStringLiteral("一人")});
        const int h = school().household();
        // Inserted out of age order: the order comes from BIRTHDAY.
        const int hanako = school().pupil({.household = h, .grade = 4, .classCode = QStringLiteral("2"), .mei = QStringLiteral("花子"), .birthday = QDate(2005, 7, 10)});
        const int taro = school().pupil({.household = h, .grade = 6, .classCode = QStringLiteral("1"), .mei = QStringLiteral("太郎"), .birthday = QDate(2003, 5, 1)});
        const int jiro = school().pupil({.household = h, .grade = 1, .classCode = QStringLiteral("1"), .mei = QStringLiteral("次郎"), .birthday = QDate(2008, 1, 20)});

        QStringList progress;
        SiblingDetection detection(s());
        detection.setProgress([&](const SiblingProgress &p) { progress << SiblingDetection::progressText(p); });
        const SiblingDetectionResult result = detection.run();

        QCOMPARE(result.topGrade, 6);
        // Two households: the one-pupil household and h.
        QCOMPARE(result.households, 2);
        QCOMPARE(result.pupils, 4);
        QCOMPARE(result.changed, 4);
        QCOMPARE(of(only), (Siblings{1, QString()}));
        // Taro, born 2003, is the eldest and gets order 1. His list names the other siblings as
        // grade-class name, youngest first: Jiro (1-1) before Hanako (4-2).
        QCOMPARE(of(taro), (Siblings{1, lines({QStringLiteral("1-1 次郎"), QStringLiteral("4-2 花子")})}));
        QCOMPARE(of(hanako), (Siblings{2, lines({QStringLiteral("1-1 次郎"), QStringLiteral("6-1 太郎")})}));
        QCOMPARE(of(jiro), (Siblings{3, lines({QStringLiteral("4-2 花子"), QStringLiteral("6-1 太郎")})}));
        // Each pupil produces one message in the order phase, as household number-pupil number.
        // The list phase then adds a single message carrying the last position, 2-3.
        QCOMPARE(progress, (QStringList{QStringLiteral("兄弟姉妹の出生順設定中・・・（1-1）"),
                                        QStringLiteral("兄弟姉妹の出生順設定中・・・（2-1）"),
                                        QStringLiteral("兄弟姉妹の出生順設定中・・・（2-2）"),
                                        QStringLiteral("兄弟姉妹の出生順設定中・・・（2-3）"),
                                        QStringLiteral("兄弟姉妹の設定中・・・（2-3）")}));

        const QMap<int, Siblings> first = all();
        // A second run over the same rows writes nothing, because every value already matches.
        QCOMPARE(SiblingDetection(s()).run().changed, 0);
        QCOMPARE(all(), first);
    }

    void twinsByBirthOrderAndLeaversCount()
    {
        school().facts(Elementary);
        const int h = school().household();
        const QDate day(2016, 2, 3);
        // Twins share a birthday, and BIRTH_ORDER decides between them. A null CLASS leaves the
        // class part empty, which gives "1- 弟".
        const int second = school().pupil({.household = h, .classCode = QVariant(), .mei = QStringLiteral("弟"), .birthday = day, .birthOrder = 2});
        const int first = school().pupil({.household = h, .mei = QStringLiteral("兄"), .birthday = day, .birthOrder = 1});
        // No enrolment condition: a pupil who has left is still a sibling.
        const int left = school().pupil({.household = h, .grade = 3, .mei = QStringLiteral("姉"), .birthday = QDate(2014, 1, 1), .moveOut = QDate(2024, 7, 1)});
        SiblingDetection(s()).run();
        // The sister who has left is still counted. Born 2014, she is the eldest and gets order 1.
        QCOMPARE(of(left).order, QVariant(1));
        // The elder twin is second after the sister. His list runs youngest first: his twin, then
        // the sister.
        QCOMPARE(of(first), (Siblings{2, lines({QStringLiteral("1- 弟"), QStringLiteral("3-1 姉")})}));
        QCOMPARE(of(second), (Siblings{3, lines({QStringLiteral("1-1 兄"), QStringLiteral("3-1 姉")})}));
    }

    // Names travel as values, whatever characters they hold.
    void namesStoredAsTyped()
    {
        school().facts(Elementary);
        const int h = school().household();
        // The name holds quotes, a backslash, a comma and braces. All of them must come back
        // unchanged in the sibling's list.
        const QString odd = QStringLiteral("a\"b\\c'{,}");
        const int first = school().pupil({.household = h, .mei = odd, .birthday = QDate(2014, 1, 1)});
        // The text NULL must stay text, not become a null value.
        const int second = school().pupil({.household = h, .mei = QStringLiteral("NULL"), .birthday = QDate(2015, 1, 1)});
        SiblingDetection(s()).run();
        QCOMPARE(of(first).brothers, QStringLiteral("1-1 NULL"));
        QCOMPARE(of(second).brothers, QStringLiteral("1-1 ") + odd);
    }

    void listCutToThirtyBytesBetweenCharacters()
    {
        school().facts(Elementary);
        const int h = school().household();
        // Three siblings, so the eldest's list holds two long entries and must be cut.
        const int eldest = school().pupil({.household = h, .grade = 6, .mei = QStringLiteral("長子"), .birthday = QDate(2013, 1, 1)});
        school().pupil({.household = h, .grade = 4, .mei = QStringLiteral("かきくけこ"), .birthday = QDate(2015, 1, 1)});
        school().pupil({.household = h, .grade = 2, .classCode = QStringLiteral("10"), .mei = QStringLiteral("あいうえおか"), .birthday = QDate(2018, 1, 1)});
        SiblingDetection(s()).run();
        // "2-10 あいうえおか" CR LF "4-1 " is 23 bytes; the fourth kana would end at byte 31.
        const QString brothers = of(eldest).brothers;
        // The entries are youngest first, and the second is cut after three kana.
        QCOMPARE(brothers, QStringLiteral("2-10 あいうえおか\r\n4-1 かきく"));
        // The result is 29 bytes, not 30. Each kana takes two CP932 bytes, so the cut stops before
        // the character that would pass 30 rather than splitting it.
        QCOMPARE(text::cp932Length(brothers), 29);
    }

    // Pupils outside 1..top grade are left as they are, and the top grade
    // follows the school kind (any other kind text bounds at 3).
    void gradeBoundBySchoolKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("top");
        QTest::newRow("elementary") << Elementary << 6;
        QTest::newRow("junior high") << JuniorHigh << 3;
        QTest::newRow("other kind") << QStringLiteral("義務教育学校") << 3;
    }
    void gradeBoundBySchoolKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, top);
        school().facts(kind);
        const int h = school().household();
        QMap<int, int> gradeOf;
        // Grades 7 and 0 lie outside the range for every kind. Grade 4 is inside only for
        // elementary. For junior high, only grades 3 and 1 get written.
        for (int grade : {7, 6, 4, 3, 1, 0})
            gradeOf.insert(pupilWithOldValues(h, grade), grade);
        // This household holds only a pupil above the top grade, so it must not count in
        // householdsWithPupils.
        const int graduatesOnly = school().household();
        const int graduate = pupilWithOldValues(graduatesOnly, top + 1);
        // No household row is inserted with this id, so the pupil belongs to no household that is
        // counted or written.
        const int noHousehold = pupilWithOldValues(graduatesOnly + 100, 1);

        const SiblingDetectionResult result = SiblingDetection(s()).run();
        QCOMPARE(result.topGrade, top);
        // Only h counts. Neither the graduates-only household nor the missing one does.
        QCOMPARE(result.householdsWithPupils, 1);
        for (auto it = gradeOf.cbegin(); it != gradeOf.cend(); ++it) {
            const bool inRange = it.value() >= 1 && it.value() <= top;
            // The check is an exclusive-or. A pupil inside 1..top must have lost OldList, and a
            // pupil outside it must still hold it.
            QVERIFY2((of(it.key()).brothers == OldList) != inRange, qPrintable(QString::number(it.value())));
        }
        QCOMPARE(of(graduate), (Siblings{9, OldList}));
        QCOMPARE(of(noHousehold), (Siblings{9, OldList}));
    }

    // No facts() call is made, so there is no school row and the top grade cannot be chosen.
    void refusedWithoutSchoolRow()
    {
        const int id = pupilWithOldValues(school().household(), 1);
        try {
            SiblingDetection(s()).run();
            QFAIL("ran without a school row");
        } catch (const Error &e) {
            QVERIFY(e.message().contains(QStringLiteral("学校情報")));
        }
        // The refusal comes before any write, so the pupil keeps its earlier values.
        QCOMPARE(of(id), (Siblings{9, OldList}));
    }

    // The households before the refused pupil keep their new values, and so
    // do the pupils of its household written before it. Enough households
    // that the rows go out in several UPDATEs and the refused one is not in
    // the first.
    void refusedRowStopsTheRun()
    {
        school().facts(Elementary);
        QList<int> ids;
        // All 500 inserts go into one transaction and are committed together before the trigger is
        // installed.
        Transaction fixture(s());
        for (int household = 0; household < 250; ++household) {
            const int h = school().household();
            for (int child = 0; child < 2; ++child)
                ids << school().pupil({.household = h, .mei = QStringLiteral("子%1-%2").arg(household).arg(child), .birthday = QDate(2014 + child, 1, 1), .brotherOrder = 9, .brothers = OldList});
        }
        fixture.commit();
        // Two pupils per household are added in order, so the index is 2 × household + child. That
        // gives 2 × 200 + 1 = 401.
        const int refused = 401;   // household 200, the younger child
        test::refuseUpdatesOf(s(), ids.at(refused));
        try {
            SiblingDetection(s()).run();
            QFAIL("the refused row did not stop the run");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("山田 子200-1")), qPrintable(e.message()));
            // Indexes 0 to 400 were written before the refused row, which makes 401 rows.
            QVERIFY2(e.message().contains(QStringLiteral("401 件は更新済み")), qPrintable(e.message()));
        }
        const QMap<int, Siblings> stopped = all();
        for (int i = 0; i < ids.size(); ++i) {
            // Rows before the refused one have the new order, 1 for the elder child and 2 for the
            // younger. Rows from the refused one on still hold 9.
            const QVariant expected = i < refused ? QVariant(i % 2 + 1) : QVariant(9);
            QVERIFY2(stopped.value(ids.at(i)).order == expected, qPrintable(QString::number(i)));
        }
        // Index 400 is the elder child of household 200. Its list, naming the refused younger
        // sibling, was written before that sibling was refused.
        QCOMPARE(stopped.value(ids.at(refused - 1)).brothers, QStringLiteral("1-1 子200-1"));

        // Once the trigger is dropped, a second run finishes the refused household and those after
        // it.
        test::allowUpdates(s());
        SiblingDetection(s()).run();
        QCOMPARE(of(ids.at(refused)), (Siblings{2, QStringLiteral("1-1 子200-0")}));
        QCOMPARE(of(ids.last()).order, QVariant(2));
    }
};

QTEST_GUILESS_MAIN(TestSiblingDetection)
#include "tst_sibling_detection.moc"
