// Reading what a pupil's papers are filled from, on both engines: the pupil,
// the household, the place name, district and walking group, and the class's
// teacher; a household without a district after one with it; a pupil of a
// special-support class; a pupil who is not there.
#include "TestEngine.h"
#include "TestSchool.h"

#include "classwork/documents/DocumentCells.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

// All tests share one session over a fresh database, seeded once in initTestCase; the three pupil
// ids kept below are what the tests read back.
class TestDocumentSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pupilWithHousehold();
    void householdWithoutDistrict();
    void specialSupportClassTeacher();
    void missingPupil();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    SchoolInfo m_school;
    int m_sakura = 0;
    int m_taro = 0;
    int m_special = 0;
};

void TestDocumentSources::initTestCase()
{
    m_session = std::make_unique<DataSession>(QStringLiteral("document-sources-test"));
    m_session->configure(freshDatabase(m_dir));
    // The schema must exist before TestSchool inserts any row.
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"), QStringLiteral("富士見小学校"));
    // The special pupil is grade 4 in class "7", yet specialSupportClassTeacher expects the
    // teacher of the room registered under 9 and "7", so the teacher is matched for that class
    // differently from an ordinary one.
    school.classRoom(6, QStringLiteral("2"), {}, QStringLiteral("佐藤 花子"));
    school.classRoom(9, QStringLiteral("7"), {}, QStringLiteral("鈴木 一郎"));
    // The walking group is created under the district, and the household refers to both through
    // TIKU_ID and TOUKOU_ID.
    const int district = school.district(QStringLiteral("富士見"));
    const int group = school.walkingGroup(district, QStringLiteral("富士見"), QStringLiteral("3"));
    // Only the block number is stored as the address; pupilWithHousehold still expects a place
    // name, while taro, with no postal code, gets none.
    const int family = school.household({{QStringLiteral("HOGOSYA"), QStringLiteral("山本 健一")},
                                         {QStringLiteral("ZIPCODE"), QStringLiteral("1020071")},
                                         {QStringLiteral("ADDRESS"), QStringLiteral("2-3-4")},
                                         {QStringLiteral("TEL2_NAME"), QStringLiteral("母")},
                                         {QStringLiteral("TIKU_ID"), district},
                                         {QStringLiteral("TOUKOU_ID"), group}});
    // These values come back rendered: the birthday as 2014/06/02, nendo 2021 first in form 1, and
    // the nursery dates in Japanese era years on form 1 but as plain dates on the survey.
    Pupil sakura{.household = family, .grade = 6, .classCode = QStringLiteral("2"), .bangou = 15, .boy = false,
                 .sei = QStringLiteral("山本"), .mei = QStringLiteral("さくら"), .birthday = QDate(2014, 6, 2),
                 .nendo = 2021};
    sakura.more = {{QStringLiteral("ZENREKI1"), QStringLiteral("ふじみ保育園")},
                   {QStringLiteral("ZENREKI1_IN"), QDate(2018, 4, 1)},
                   {QStringLiteral("ZENREKI1_OUT"), QDate(2021, 3, 1)}};
    m_sakura = school.pupil(sakura);
    // A household of its own: no postal code, district or walking group.
    m_taro = school.pupil({.grade = 6, .classCode = QStringLiteral("2"), .bangou = 16});
    m_special = school.pupil({.grade = 4, .classCode = QStringLiteral("7"), .bangou = 1});
    // Read after all facts are set, so the principal and address compared in form 1 match.
    m_school = SchoolInfo::read(*m_session);
}

void TestDocumentSources::cleanupTestCase()
{
    // Closes the session while the temporary database folder still exists.
    m_session.reset();
}

void TestDocumentSources::pupilWithHousehold()
{
    const DocumentSources s = loadDocumentSources(*m_session, m_sakura, m_school);
    QCOMPARE(s.placeName, QStringLiteral("東京都千代田区富士見"));
    QCOMPARE(s.districtName, QStringLiteral("富士見"));
    QCOMPARE(s.walkingGroup, QStringLiteral("富士見  3班"));
    QCOMPARE(s.teacherName, QStringLiteral("佐藤 花子"));
    QCOMPARE(s.today, QDate::currentDate());

    // The values read render as the templates expect them on either engine.
    const QList<QString> form1 = dataColumn(SheetDocument::Youroku1, s);
    // Form 1's column opens with nendo, grade, class and number, and cells 6 to 12 hold the names,
    // birthday, the boy flag as "False", place name joined with the address, an empty cell and the
    // guardian.
    QCOMPARE(form1.mid(0, 4), (QList<QString>{"2021", "6", "2", "15"}));
    QCOMPARE(form1.mid(6, 7), (QList<QString>{"山本", "さくら", "2014/06/02", "False", "東京都千代田区富士見2-3-4",
                                              "", "山本 健一"}));
    QCOMPARE(form1.mid(13, 2), (QList<QString>{"平成30年4月から令和3年3月まで", "ふじみ保育園在園"}));
    // The last four cells are the school's name, address, principal and the class teacher.
    QCOMPARE(form1.mid(21), (QList<QString>{"富士見小学校", m_school.address, m_school.principal, "佐藤 花子"}));
    const QList<QString> survey = dataColumn(SheetDocument::Tyousa, s);
    // The walking group renders as the district name, two spaces, its number and 班.
    QCOMPARE(survey.mid(5, 4), (QList<QString>{"東京都千代田区富士見2-3-4", "", "富士見", "富士見  3班"}));
    QCOMPARE(survey[14], QStringLiteral("母"));
    QCOMPARE(survey.mid(17, 3), (QList<QString>{"ふじみ保育園", "2018/04/01", "2021/03/01"}));
}

void TestDocumentSources::householdWithoutDistrict()
{
    // Read after a pupil whose household has all three.
    loadDocumentSources(*m_session, m_sakura, m_school);
    const DocumentSources s = loadDocumentSources(*m_session, m_taro, m_school);
    QVERIFY(s.placeName.isEmpty());
    QVERIFY(s.districtName.isEmpty());
    QVERIFY(s.walkingGroup.isEmpty());
    const QList<QString> survey = dataColumn(SheetDocument::Tyousa, s);
    QCOMPARE(survey[7], QString());
    // The empty district cell must be an empty string, not a null one.
    QVERIFY(!survey[7].isNull());
    QCOMPARE(survey[8], QString());
    QCOMPARE(survey[3], QStringLiteral("True"));
}

void TestDocumentSources::specialSupportClassTeacher()
{
    const DocumentSources s = loadDocumentSources(*m_session, m_special, m_school);
    QCOMPARE(s.teacherName, QStringLiteral("鈴木 一郎"));
}

void TestDocumentSources::missingPupil()
{
    try {
        // No pupil has this id; the error must name it.
        loadDocumentSources(*m_session, 99999, m_school);
        QFAIL("a missing pupil was read");
    } catch (const Error &e) {
        QVERIFY(e.message().contains(QStringLiteral("99999")));
    }
}

QTEST_GUILESS_MAIN(TestDocumentSources)
#include "tst_document_sources.moc"
