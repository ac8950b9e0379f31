// Every printed form of the catalog and every spreadsheet document over a
// school whose names, addresses (with a building's name) and texts are as
// long as their fields hold: each value prints whole, and no text
// overprints another.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "classwork/documents/DocumentCells.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "data/school/SchoolInfo.h"
#include "data/engine/DataSession.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

const QString Kanji = QStringLiteral("勅使河原左衛門三郎丸鷹司綾小路鶴");
const QString Kana = QStringLiteral("てしがわらさえもんさぶろうまる");
const QString Digits = QStringLiteral("0901-2345-67890");
// A building's name and room, as long as ADDRESS2 holds (30 CP932 bytes).
const QString BuildingName = QStringLiteral("第二メゾン千代田タワー1201号室");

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

// The characters of a rendered page with their boxes, blanks left out.
struct PageCharacters
{
    QString text;
    QList<QRectF> boxes;
};

PageCharacters pageCharacters(QPdfDocument &pdf, int page)
{
    PageCharacters out;
    const QString all = pdf.getAllText(page).text();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).isSpace())
            continue;
        out.text += all.at(i);
        out.boxes << pdf.getSelectionAtIndex(page, i, 1).boundingRectangle();
    }
    return out;
}

// Where `value` is not on the page whole, or one of its characters lies
// over a character of another text (a text run under the next cell).
QStringList missingOrOverprinted(const PageCharacters &page, QString value)
{
    value.remove(u' ');
    value.remove(u'　');
    const qsizetype at = page.text.indexOf(value);
    if (at < 0)
        return {value + u" is not whole on the page"_qs};
    QStringList faults;
    for (qsizetype i = at; i < at + value.size(); ++i) {
        for (qsizetype j = 0; j < page.text.size(); ++j) {
            if (j >= at && j < at + value.size())
                continue;
            const QRectF both = page.boxes.at(i).intersected(page.boxes.at(j));
            if (both.width() > 1 && both.height() > 1)
                faults << u"%1 of %2 over %3"_qs.arg(page.text.at(i)).arg(value).arg(page.text.at(j));
        }
    }
    return faults;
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
    void everyDocumentPrintsLongestValuesWhole_data();
    void everyDocumentPrintsLongestValuesWhole();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    Pupil m_pupil;
    int m_pupilId = 0;
    int m_leaverId = 0;
    QString m_address; // place name, street and building, as printed in one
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
    // The address is the place name of its postal code, the street and a
    // building's name, each as long as its field.
    m_session->exec(u"UPDATE address_mst SET ADDRESS = :A WHERE ZIPCODE = '1000001'"_qs,
                    {{u":A"_qs, longest(u"address_mst"_qs, u"ADDRESS"_qs)}});
    household.insert(u"ZIPCODE"_qs, u"1000001"_qs);
    household.insert(u"ADDRESS"_qs, longest(u"parent_mst"_qs, u"ADDRESS"_qs));
    household.insert(u"ADDRESS2"_qs, BuildingName);
    Pupil leaver = m_pupil;
    leaver.household = school.household(household);
    leaver.brothers = longest(u"student_mst"_qs, u"BROTHERS"_qs);
    leaver.grade = 6;
    leaver.more.insert(u"DIPLOMA_NO"_qs, 99999);
    for (const QString &field : {u"ZENREKI1"_qs, u"ZENREKI2"_qs})
        leaver.more.insert(field, longest(u"student_mst"_qs, field));
    const int leader = school.pupil(leaver);
    m_leaverId = leader;
    // His first-grade sister puts the address on the class roster.
    Pupil sister = leaver;
    sister.grade = 1;
    sister.bangou = 3;
    sister.boy = false;
    sister.brotherOrder = 2;
    school.pupil(sister);
    m_address = longest(u"address_mst"_qs, u"ADDRESS"_qs) + household.value(u"ADDRESS"_qs).toString() + BuildingName;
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
    // An address too long for its cell shrinks to fit, or shows that it
    // goes on.
    if (name == u"roster"_qs || name == u"district"_qs) {
        QString shown = printed;
        shown.remove(u' ');
        shown.remove(u'　');
        QVERIFY2(shown.contains(m_address) || shown.contains(u'…'), qPrintable(shown));
    }
    if (name == u"roster"_qs || name == u"cleaning"_qs || name == u"club"_qs) {
        for (const QString &value : {m_pupil.sei, m_pupil.mei, m_pupil.seiYomi, m_pupil.meiYomi})
            QVERIFY2(printed.contains(value), qPrintable(value));
    }
}

void TestLongestValues::everyDocumentPrintsLongestValuesWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("指導要録 様式１") << int(SheetDocument::Youroku1);
    QTest::newRow("指導要録 様式２") << int(SheetDocument::Youroku2);
    QTest::newRow("健康診断票") << int(SheetDocument::Kenshin);
    QTest::newRow("児童調査票") << int(SheetDocument::Tyousa);
    QTest::newRow("教科用図書給与証明書") << int(SheetDocument::Textbook);
}

void TestLongestValues::everyDocumentPrintsLongestValuesWhole()
{
    // A document reads the register as the forms do; what is checked here
    // is the office suite's page, alike for both engines and a dozen
    // seconds a document, so it is rendered once.
    if (engine() != EngineType::Local)
        QSKIP("the documents are rendered on the local engine's run");
    QFETCH(int, kind);
    const auto document = SheetDocument(kind);
    QTemporaryDir out;
    const QString pdf = out.filePath(u"sheet.pdf"_qs);
    documents::TemplateSheetTarget sheet(*m_session, SchoolInfo::read(*m_session), document,
                                         QStringLiteral(PELMORA_TEMPLATE_DIR), [this] { return QVariant(m_leaverId); },
                                         {});
    sheet.setKeptOutput(pdf);
    sheet.open();
    sheet.fillCurrent();
    sheet.keep();
    sheet.writeKept();
    sheet.close();

    QPdfDocument pages;
    QCOMPARE(pages.load(pdf), QPdfDocument::Error::None);
    const PageCharacters first = pageCharacters(pages, 0);
    QStringList values{m_pupil.sei + m_pupil.mei};
    // The nursery's name as long as its field, "在園" after it.
    if (document == SheetDocument::Youroku1)
        values << longest(u"student_mst"_qs, u"ZENREKI1"_qs) + u"在園"_qs;
    QStringList faults;
    for (const QString &value : values)
        faults << missingOrOverprinted(first, value);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestLongestValues)
#include "tst_longest_values.moc"
