// The enrolment certificate of one pupil: the general and the transfer
// variant on a given day, a transfer without a day of leaving, the school's
// lines, a pupil who is not there, and the era and postal-code texts.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/certificate/CertificateLines.h"
#include "reports/certificate/CertificateReport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextItem.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

// Each test slot shares one database, which initTestCase builds once. certificateTexts,
// schoolLinesInFullWidth and refilledFromThePupilEachTime print only the two pupils whose ids are
// kept here, so a slot that changes a pupil must undo the change before it returns.
class TestCertificateReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void certificateTexts_data();
    void certificateTexts();
    void schoolLinesInFullWidth();
    void refilledFromThePupilEachTime();
    void missingPupilIsNamed();
    void eraDate_data();
    void eraDate();
    void postalCode_data();
    void postalCode();

private:
    // Lays the one page out and returns it.
    PageContent layOut(CertificateReport &report);

    // This member is declared before m_session, so the session is always destroyed before the
    // directory that holds its database file.
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    SchoolInfo m_school;
    // Ids returned by TestSchool::pupil. certificateTexts picks m_leaving when its leaving column
    // is true and m_staying otherwise, which is the only difference between its rows besides the
    // transfer flag.
    int m_staying = 0;
    int m_leaving = 0;
};

void TestCertificateReport::initTestCase()
{
    // Fonts are installed before any report is laid out, because overprintedOrCutTexts and textIn
    // judge text as it was measured and placed.
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("certificate-test"));
    m_session->configure(freshDatabase(m_dir));
    // The schema has to exist before TestSchool writes the school facts, class and pupils below.
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    // schoolLinesInFullWidth checks these stored facts: the postal code, phone and fax come back
    // in full-width form, while the address, school name and principal come back unchanged.
    school.facts(QStringLiteral("小学校"), QStringLiteral("千代田小学校"),
                 {{QStringLiteral("ZIPCODE"), QStringLiteral("1020071")},
                  {QStringLiteral("ADDRESS"), QStringLiteral("東京都千代田区富士見1-2-3")},
                  {QStringLiteral("TEL"), QStringLiteral("03-1234-5678")},
                  {QStringLiteral("FAX"), QStringLiteral("03-1234-5679")},
                  {QStringLiteral("PRINCIPAL"), QStringLiteral("山口 啓介")}});
    // Both pupils are in grade 3, so every certificateTexts row expects the same full-width 3 in
    // Gakunen.
    school.classRoom(3, QStringLiteral("1"));
    m_staying = school.pupil({.grade = 3, .sei = QStringLiteral("佐藤"), .mei = QStringLiteral("花子"),
                              .birthday = QDate(2001, 5, 10)});
    // Unlike the first pupil, this one has a day of leaving. The transfer certificate prints that
    // day in place of the issue day the report is given, both in the sentence and on the issue
    // line.
    m_leaving = school.pupil({.grade = 3, .bangou = 2, .sei = QStringLiteral("鈴木"), .mei = QStringLiteral("一郎"),
                              .birthday = QDate(2001, 12, 25), .moveOut = QDate(2010, 7, 20)});
    // m_school is read only after the facts are written, so it carries them into every report
    // built from it.
    m_school = SchoolInfo::read(*m_session);
}

void TestCertificateReport::cleanupTestCase()
{
    // The session is closed here, while the temporary directory and its database file still exist.
    m_session.reset();
}

// ReportDocument::restart runs before the first layoutNextPage. The index that layoutNextPage
// returns is then used to fetch that page's content.
PageContent TestCertificateReport::layOut(CertificateReport &report)
{
    ReportDocument document(report);
    document.restart();
    const PageContent page = document.page(document.layoutNextPage());
    // QVERIFY2 expands to a plain return on failure, which a function returning PageContent cannot
    // hold. The lambda records the failure and layOut still returns the page.
    [&] { QVERIFY2(document.finished(), "the certificate is one page"); }();
    return page;
}

void TestCertificateReport::certificateTexts_data()
{
    QTest::addColumn<bool>("leaving");
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("student");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("issued");

    // When the general certificate is printed for the pupil with no day of leaving, the issue day
    // appears both in the "現在" sentence and on the issue line.
    QTest::newRow("general") << false << false << u"（一般用在学証明書）"_qs << u"佐藤　花子"_qs
                             << u"平成１３年　５月１０日生"_qs
                             << u"　上記の者は平成２２年　４月　１日現在当校に在学していることを証明します。"_qs
                             << u"平成２２年　４月　１日"_qs;
    // The leaving pupil's own day is used here, so the sentence switches to the past "迄…在学した"
    // form. The issue line shows that same day.
    QTest::newRow("transfer, left on a day") << true << true << u"（転学用在学証明書）"_qs << u"鈴木　一郎"_qs
                                             << u"平成１３年１２月２５日生"_qs
                                             << u"　上記の者は平成２２年　７月２０日迄当校に在学したことを証明します。"_qs
                                             << u"平成２２年　７月２０日"_qs;
    // Without a day of leaving the transfer speaks of today, in both places.
    QTest::newRow("transfer, not yet left") << false << true << u"（転学用在学証明書）"_qs << u"佐藤　花子"_qs
                                            << u"平成１３年　５月１０日生"_qs
                                            << u"　上記の者は平成２２年　４月　１日迄当校に在学したことを証明します。"_qs
                                            << u"平成２２年　４月　１日"_qs;
    // The general certificate ignores a day of leaving.
    QTest::newRow("general, left") << true << false << u"（一般用在学証明書）"_qs << u"鈴木　一郎"_qs
                                   << u"平成１３年１２月２５日生"_qs
                                   << u"　上記の者は平成２２年　４月　１日現在当校に在学していることを証明します。"_qs
                                   << u"平成２２年　４月　１日"_qs;
}

void TestCertificateReport::certificateTexts()
{
    QFETCH(bool, leaving);
    QFETCH(bool, transfer);
    // The last argument is the issue day. missingPupilIsNamed leaves it out, because that slot
    // never gets past prepare.
    CertificateReport report(*m_session, m_school, leaving ? m_leaving : m_staying, transfer, QDate(2010, 4, 1));
    // The items are read only after the layout, which is when the report fills them from the
    // pupil, as refilledFromThePupilEachTime shows.
    const PageContent page = layOut(report);
    const CertificateReport::Items &items = report.items();
    QTEST(items.Syubetu->text(), "kind");
    QCOMPARE(items.Gakunen->text(), u"３"_qs);
    QTEST(items.Student->text(), "student");
    QTEST(items.Birthday->text(), "birthday");
    QTEST(items.Syoumei->text(), "sentence");
    QTEST(items.Syoumeibi->text(), "issued");

    // The sentence wraps within its box, and the page prints whole.
    const QStringList faults = overprintedOrCutTexts(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QFETCH(QString, sentence);
    // The area covers the sentence's box. The '|' characters are removed from what textIn returns,
    // and the full-width spaces are removed from the expected text. After that, only the
    // characters and their order are compared, whatever the wrapping.
    const QString printed = textIn(page, QRectF(72 + 48, 72 + 392, 553, 89)).remove(u'|');
    QCOMPARE(printed, QString(sentence).remove(u'　'));
}

void TestCertificateReport::schoolLinesInFullWidth()
{
    CertificateReport report(*m_session, m_school, m_staying, false, QDate(2010, 4, 1));
    layOut(report);
    const CertificateReport::Items &items = report.items();
    // The seven stored digits become three and four full-width digits joined by a full-width
    // hyphen, the same rule postalCode tests.
    QCOMPARE(items.Zip->text(), u"１０２－００７１"_qs);
    QCOMPARE(items.Tel->text(), u"０３－１２３４－５６７８"_qs);
    QCOMPARE(items.Fax->text(), u"０３－１２３４－５６７９"_qs);
    // Address, school and principal as stored.
    QCOMPARE(items.Address->text(), u"東京都千代田区富士見1-2-3"_qs);
    QCOMPARE(items.School->text(), u"千代田小学校"_qs);
    QCOMPARE(items.Koutyou->text(), u"山口 啓介"_qs);
}

void TestCertificateReport::refilledFromThePupilEachTime()
{
    CertificateReport report(*m_session, m_school, m_staying, false, QDate(2010, 4, 1));
    layOut(report);
    // The name is changed in the database after the first layout. The second layout of the same
    // report object must then show the new name, so the pupil is read again on every layout rather
    // than when the report is built.
    m_session->exec(u"UPDATE student_mst SET MEI = :MEI WHERE STUDENT_ID = :ID"_qs,
                    {{u":MEI"_qs, u"春子"_qs}, {u":ID"_qs, m_staying}});
    layOut(report);
    QCOMPARE(report.items().Student->text(), u"佐藤　春子"_qs);
    // The original name is restored because the pupil is shared with the other slots, and their
    // expected texts use it.
    m_session->exec(u"UPDATE student_mst SET MEI = :MEI WHERE STUDENT_ID = :ID"_qs,
                    {{u":MEI"_qs, u"花子"_qs}, {u":ID"_qs, m_staying}});
}

void TestCertificateReport::missingPupilIsNamed()
{
    // No pupil has this id, since initTestCase creates only two pupils.
    CertificateReport report(*m_session, m_school, 9999, false);
    try {
        // prepare alone is enough to raise the error; no ReportDocument is needed.
        report.prepare();
        QFAIL("a pupil who is not there was printed");
    } catch (const Error &e) {
        // The error's message has to carry the missing id so the user can tell which pupil was not
        // found.
        QVERIFY2(e.message().contains(u"9999"_qs), qPrintable(e.message()));
    }
}

void TestCertificateReport::eraDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("text");
    QTest::newRow("one-digit month and day") << QDate(2008, 4, 1) << u"日"_qs << u"平成２０年　４月　１日"_qs;
    QTest::newRow("two digits each") << QDate(1999, 12, 25) << u"日"_qs << u"平成１１年１２月２５日"_qs;
    // The closing text is appended as given, so passing "日生" turns the date into a birthday line.
    QTest::newRow("birthday") << QDate(2001, 5, 10) << u"日生"_qs << u"平成１３年　５月１０日生"_qs;
}

void TestCertificateReport::eraDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, closing);
    QTEST(certificateLines::eraDate(date, closing), "text");
}

void TestCertificateReport::postalCode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("seven digits") << u"1234567"_qs << u"１２３－４５６７"_qs;
    QTest::newRow("three digits, no hyphen") << u"123"_qs << u"１２３"_qs;
    // The hyphen goes after the third digit only when more digits follow: four digits give
    // "１２３－４", and three digits give no hyphen at all.
    QTest::newRow("four") << u"1234"_qs << u"１２３－４"_qs;
    // A null stored code gives a null printed code.
    QTest::newRow("none") << QString() << QString();
}

void TestCertificateReport::postalCode()
{
    QFETCH(QString, stored);
    QTEST(certificateLines::postalCode(stored), "printed");
}

QTEST_MAIN(TestCertificateReport)
#include "tst_certificate_report.moc"
