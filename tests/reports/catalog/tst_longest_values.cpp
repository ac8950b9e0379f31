// Every printed form of the catalog over a school whose names are as long
// as their fields hold: each value prints whole, and no text overprints
// another.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/school/SchoolInfo.h"
#include "data/engine/DataSession.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

const QString Kanji = QStringLiteral("勅使河原左衛門三郎丸鷹司綾小路鶴");
const QString Kana = QStringLiteral("てしがわらさえもんさぶろうまる");
const QString Digits = QStringLiteral("0901-2345-67890");

// As many characters as `field` holds: a full-width character takes two of
// its CP932 bytes, a half-width one a byte.
QString longest(const QString &table, const QString &field, const QString &characters = Kanji)
{
    const int bytes = dataTable(table).field(field)->size;
    const int count = characters.front().unicode() < 0x100 ? bytes : bytes / 2;
    QString text;
    for (int i = 0; i < count; ++i)
        text += characters.at(i % characters.size());
    return text;
}

} // namespace

class TestLongestValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyFormPrintsLongestValuesWhole_data();
    void everyFormPrintsLongestValuesWhole();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    Pupil m_pupil;
    int m_pupilId = 0;
    int m_clubId = 0;
};

void TestLongestValues::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("longest-values"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"), longest(u"school_mst"_qs, u"SCHOOL_NAME"_qs));
    school.classRoom(1, QStringLiteral("1"), longest(u"class_mst"_qs, u"CLASS_NAME"_qs),
                    longest(u"staff_mst"_qs, u"NAME"_qs));
    const int district = school.district(longest(u"tiku_mst"_qs, u"TIKU"_qs));
    const int group = school.walkingGroup(district, longest(u"toukou_mst"_qs, u"TOUKOU_TIKU"_qs),
                                          longest(u"toukou_mst"_qs, u"TOUKOU_HAN"_qs, Digits),
                                          {{u"MEETINGPLACE"_qs, longest(u"toukou_mst"_qs, u"MEETINGPLACE"_qs)}});
    QVariantMap household{{u"TIKU_ID"_qs, district}, {u"TOUKOU_ID"_qs, group}};
    for (const QString &field : {u"HOGOSYA"_qs, u"FATHER"_qs, u"MOTHER"_qs, u"TEL1_NAME"_qs, u"TEL2_NAME"_qs,
                                 u"TEL3_NAME"_qs})
        household.insert(field, longest(u"parent_mst"_qs, field));
    for (const QString &field : {u"TEL1"_qs, u"TEL2"_qs, u"TEL3"_qs})
        household.insert(field, longest(u"parent_mst"_qs, field, Digits));

    m_pupil.sei = longest(u"student_mst"_qs, u"SEI"_qs);
    m_pupil.mei = longest(u"student_mst"_qs, u"MEI"_qs);
    m_pupil.seiYomi = longest(u"student_mst"_qs, u"SEI_YOMI"_qs, Kana);
    m_pupil.meiYomi = longest(u"student_mst"_qs, u"MEI_YOMI"_qs, Kana);
    m_pupil.household = school.household(household);
    m_pupil.brotherOrder = 1;
    m_pupil.more.insert(u"YAKUIN_ID"_qs, m_session->insert(u"pta_mst"_qs, {{u"YAKUINMEI"_qs, longest(u"pta_mst"_qs, u"YAKUINMEI"_qs)}},
                                                           u"YAKUIN_ID"_qs));
    m_clubId = school.club(longest(u"club_mst"_qs, u"CLUB"_qs));
    m_pupil.clubId = m_clubId;
    const int cleaning = school.cleaningGroup(longest(u"seisou_mst"_qs, u"HANNAME"_qs), {},
                                              longest(u"seisou_mst"_qs, u"SYUUGOU"_qs),
                                              longest(u"seisou_mst"_qs, u"BASYO"_qs));
    m_pupil.more.insert(u"SEISOU_ID"_qs, cleaning);
    m_pupil.more.insert(u"SEISOU_YAKU"_qs, school.cleaningRole(longest(u"seisouyaku_mst"_qs, u"SEISOUYAKU"_qs)));
    m_pupilId = school.pupil(m_pupil);
    Pupil girl = m_pupil;
    girl.boy = false;
    girl.bangou = 2;
    school.pupil(girl);
    // A sixth-grader leads the group and is on the year-end forms; his
    // household has the longest address and siblings (the district roster
    // and the year-end forms print them).
    household.insert(u"ZIPCODE"_qs, u"1000001"_qs);
    household.insert(u"ADDRESS"_qs, longest(u"parent_mst"_qs, u"ADDRESS"_qs));
    household.insert(u"ADDRESS2"_qs, longest(u"parent_mst"_qs, u"ADDRESS2"_qs));
    Pupil leaver = m_pupil;
    leaver.household = school.household(household);
    leaver.brothers = longest(u"student_mst"_qs, u"BROTHERS"_qs);
    leaver.grade = 6;
    leaver.more.insert(u"DIPLOMA_NO"_qs, 99999);
    const int leader = school.pupil(leaver);
    m_session->exec(u"UPDATE toukou_mst SET HANTYO_ID = :L"_qs, {{u":L"_qs, leader}});
}

void TestLongestValues::cleanupTestCase()
{
    m_session.reset();
}

void TestLongestValues::everyFormPrintsLongestValuesWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const ReportKind &kind : reportKinds())
        QTest::newRow(qPrintable(kind.name)) << kind.name;
}

void TestLongestValues::everyFormPrintsLongestValuesWhole()
{
    QFETCH(QString, name);
    const ReportKind *kind = findReportKind(name);
    // A certificate is of one pupil, the club list of one club; every other
    // form takes the whole school.
    QHash<QString, QString> options;
    if (name == u"certificate"_qs)
        options.insert(u"--pupil"_qs, QString::number(m_pupilId));
    if (name == u"club"_qs)
        options.insert(u"--club"_qs, QString::number(m_clubId));
    const std::unique_ptr<Report> report = kind->make({*m_session, SchoolInfo::read(*m_session), options});
    ReportDocument document(*report);
    document.restart();
    QString printed;
    while (!document.finished() && document.pageCount() < 10) {
        const PageContent &page = document.page(document.layoutNextPage());
        const QStringList faults = overprintedOrCutTexts(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (const TextOp &op : page.opsOf<TextOp>())
            printed += op.text;
    }
    QVERIFY(document.pageCount() > 0);
    // The long names are there, whole.
    if (name == u"certificate"_qs)
        QVERIFY(printed.contains(longest(u"school_mst"_qs, u"SCHOOL_NAME"_qs)));
    else if (name == u"roster"_qs || name == u"count"_qs || name == u"name-sheet"_qs)
        QVERIFY(printed.contains(longest(u"class_mst"_qs, u"CLASS_NAME"_qs)));
    if (name == u"roster"_qs || name == u"cleaning"_qs || name == u"club"_qs) {
        for (const QString &value : {m_pupil.sei, m_pupil.mei, m_pupil.seiYomi, m_pupil.meiYomi})
            QVERIFY2(printed.contains(value), qPrintable(value));
    }
}

QTEST_MAIN(TestLongestValues)
#include "tst_longest_values.moc"
