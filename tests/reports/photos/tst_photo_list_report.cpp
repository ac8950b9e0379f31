// The photo list over a small school: a class of 22 on two pages with
// blank cells after its last pupil, a photo stretched to its frame, an
// empty frame for a pupil without one, empty classes passed over; in a PDF
// file a stored JPEG as it is, a photo of another format decoded.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "records/PhotoFit.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/photos/PhotoListReport.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

using Photos = PhotoListReport;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Whether any rule runs inside `area`, and whether all of them are black.
bool hasBlackRulesIn(const PageContent &page, const QRectF &area)
{
    for (const LineOp &op : page.opsOf<LineOp>()) {
        if (area.contains(op.line.center()) && op.color == QColor(Qt::black))
            return true;
    }
    return false;
}

} // namespace

class TestPhotoListReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void classOf22TakesTwoPages();
    void photoIsStretchedToItsFrame();
    void pupilWithoutPhotoGetsAnEmptyFrame();
    void bytesThatAreNoPictureGiveNoPhoto();
    void pdfTakesStoredJpegAsItIs();

private:
    std::vector<PageContent> layoutAll();

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    QByteArray m_squarePng;
    QByteArray m_wideJpeg;
};

void TestPhotoListReport::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("photo-list-test"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    school.classRoom(1, QStringLiteral("1"));
    // The first a square photo, stored as PNG (as no version stores it, but
    // a picture all the same); the second none.
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    const int first = school.pupil({.mei = QStringLiteral("写真有")});
    m_squarePng = encoded(square, "PNG");
    writePupilPhoto(*m_session, first, m_squarePng);
    school.pupil({.bangou = 2, .mei = QStringLiteral("写真無")});
    school.pupils(1, QStringLiteral("1"), 20, false, 3); // 22 in all
    school.classRoom(1, QStringLiteral("2"));           // no pupils: no page
    school.classRoom(2, QStringLiteral("1"));
    const int third = school.pupil({.grade = 2, .mei = QStringLiteral("二年")});
    QImage wide(640, 480, QImage::Format_RGB32);
    wide.fill(Qt::darkYellow);
    m_wideJpeg = storedPhoto(wide);
    writePupilPhoto(*m_session, third, m_wideJpeg);
}

void TestPhotoListReport::cleanupTestCase()
{
    m_session.reset();
}

std::vector<PageContent> TestPhotoListReport::layoutAll()
{
    PhotoListReport report(*m_session);
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 10)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

void TestPhotoListReport::classOf22TakesTwoPages()
{
    const std::vector<PageContent> pages = layoutAll();
    // 1-1 on two pages, 1-2 passed over, 2-1 on one.
    QCOMPARE(int(pages.size()), 3);
    const QRectF header(Photos::Margin, Photos::Margin, 1123 - 2 * Photos::Margin, Photos::HeaderHeight);
    QCOMPARE(textIn(pages[0], header), u"1-1"_qs);
    QCOMPARE(textIn(pages[1], header), u"1-1"_qs);
    QCOMPARE(textIn(pages[2], header), u"2-1"_qs);

    // Row by row, left to right: the eighth pupil opens the second row.
    QCOMPARE(textIn(pages[0], Photos::cellRect(0, 0)), u"山田写真有"_qs);
    QCOMPARE(textIn(pages[0], Photos::cellRect(6, 0)), u"山田女7"_qs);
    QCOMPARE(textIn(pages[0], Photos::cellRect(0, 1)), u"山田女8"_qs);
    QCOMPARE(textIn(pages[0], Photos::cellRect(6, 2)), u"山田女21"_qs);
    // The 22nd alone on the next page; the other 20 cells blank, no frame.
    QCOMPARE(textIn(pages[1], Photos::cellRect(0, 0)), u"山田女22"_qs);
    QVERIFY(hasBlackRulesIn(pages[1], Photos::cellRect(0, 0)));
    for (int row = 0; row < Photos::Rows; ++row) {
        for (int col = row == 0 ? 1 : 0; col < Photos::Cols; ++col) {
            QVERIFY(textIn(pages[1], Photos::cellRect(col, row)).isEmpty());
            QVERIFY2(!hasBlackRulesIn(pages[1], Photos::cellRect(col, row)), qPrintable(u"%1,%2"_qs.arg(col).arg(row)));
        }
    }
    QCOMPARE(pages[1].opsOf<ImageOp>().size(), size_t(0)); // the 22nd has no photo
}

void TestPhotoListReport::photoIsStretchedToItsFrame()
{
    const std::vector<PageContent> pages = layoutAll();
    for (const PageContent &page : {pages[0], pages[2]}) {
        const std::vector<ImageOp> images = page.opsOf<ImageOp>();
        QCOMPARE(images.size(), size_t(1));
        // 300 × 300 and 320 × 240 alike, distorted to the whole box.
        QCOMPARE(images.front().target, Photos::photoRect(0, 0));
        QCOMPARE(images.front().stored.decoded().size(), Photos::PhotoSize);
        QVERIFY(hasBlackRulesIn(page, Photos::photoRect(0, 0).adjusted(-1, -1, 1, 1)));
    }
}

void TestPhotoListReport::pupilWithoutPhotoGetsAnEmptyFrame()
{
    const PageContent page = layoutAll().front();
    const QRectF box = Photos::photoRect(1, 0);
    QCOMPARE(textIn(page, Photos::cellRect(1, 0)), u"山田写真無"_qs);
    // Its four sides are drawn.
    int sides = 0;
    for (const LineOp &op : page.opsOf<LineOp>()) {
        if (box.adjusted(-1, -1, 1, 1).contains(op.line.center()))
            ++sides;
    }
    QCOMPARE(sides, 4);
}

void TestPhotoListReport::bytesThatAreNoPictureGiveNoPhoto()
{
    QVERIFY(Photos::framedPhoto(QByteArray("not a picture")).decoded().isNull());
    QVERIFY(Photos::framedPhoto({}).decoded().isNull());
}

void TestPhotoListReport::pdfTakesStoredJpegAsItIs()
{
    PhotoListReport report(*m_session);
    const QString file = m_dir.filePath(QStringLiteral("photos.pdf"));
    QCOMPARE(writePdf(report, file), 3);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QCOMPARE(pdf.count(m_wideJpeg), 1);
    QVERIFY(!pdf.contains(m_squarePng));

    // Each photo fills its frame in its colour: the PNG decoded, the JPEG as stored.
    QPdfDocument reader;
    QCOMPARE(reader.load(file), QPdfDocument::Error::None);
    QCOMPARE(reader.pageCount(), 3);
    const QPoint middle = Photos::photoRect(0, 0).center().toPoint();
    const QPoint corner = Photos::photoRect(0, 0).bottomRight().toPoint() - QPoint(3, 3);
    const struct { int page; QColor colour; } photos[] = {{0, Qt::darkCyan}, {2, Qt::darkYellow}};
    for (const auto &[page, colour] : photos) {
        const QImage rendered = reader.render(page, QSize(1123, 794));
        for (const QPoint &at : {middle, corner}) {
            const QColor seen = rendered.pixelColor(at);
            QVERIFY2(qAbs(seen.red() - colour.red()) < 24 && qAbs(seen.green() - colour.green()) < 24
                         && qAbs(seen.blue() - colour.blue()) < 24,
                     qPrintable(seen.name()));
        }
    }
}

QTEST_MAIN(TestPhotoListReport)
#include "tst_photo_list_report.moc"
