// Stored JPEG pictures carried into a PDF file as they are: which bytes may
// pass, the written file taking them in their boxes (read back and rendered
// by a PDF reader), and files that must not be rewritten.
#include "common/Error.h"
#include "reports/engine/JpegHeader.h"
#include "reports/engine/JpegPassThrough.h"
#include "reports/engine/PdfObjectFile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTest>

using namespace pelmora;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// An Exif block (which may turn the picture) after the start marker.
QByteArray withExif(const QByteArray &jpeg)
{
    const QByteArray exif = QByteArray("\xFF\xE1\x00\x10" "Exif\0\0", 10) + QByteArray(8, '\0');
    return jpeg.left(2) + exif + jpeg.mid(2);
}

const QRectF JpegBox(100, 100, 145, 193);
const QRectF DecodedBox(400, 100, 145, 193);
const QRectF GreyBox(100, 400, 100, 100);

// Two pages as the page engine draws them: a stored JPEG stretched to its
// box beside a decoded picture and a text; then the same JPEG again and a
// grey one. `pictures` receives what passed through.
QByteArray writtenPages(JpegPassThrough &pictures, const QByteArray &jpeg, const QByteArray &greyJpeg)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!pictures.draw(painter, JpegBox, jpeg))
        return {};
    painter.drawImage(DecodedBox, filled(QSize(30, 40), Qt::blue));
    painter.drawText(QPointF(100, 600), QStringLiteral("photo"));
    writer.newPage();
    if (!pictures.draw(painter, JpegBox, jpeg) || !pictures.draw(painter, GreyBox, greyJpeg))
        return {};
    painter.end();
    return pdf;
}

QColor colourAt(const QImage &page, const QRectF &box)
{
    return page.pixelColor(box.center().toPoint());
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

} // namespace

class TestJpegPassThrough : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passableBytes_data();
    void passableBytes();
    void fileTakesJpegsInTheirBoxes();
    void refusedFiles_data();
    void refusedFiles();
};

void TestJpegPassThrough::passableBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("components"); // 0: decoded instead
    QTest::addColumn<QSize>("size");

    const QByteArray colour = encoded(filled(QSize(240, 320), Qt::darkCyan), "JPG");
    const QByteArray grey = encoded(filled(QSize(50, 60), Qt::gray, QImage::Format_Grayscale8), "JPG");
    QTest::newRow("colour JPEG") << colour << 3 << QSize(240, 320);
    QTest::newRow("grey JPEG") << grey << 1 << QSize(50, 60);
    QTest::newRow("PNG") << encoded(filled(QSize(20, 20), Qt::red), "PNG") << 0 << QSize();
    QTest::newRow("cut off") << colour.left(colour.size() - 40) << 0 << QSize();
    QTest::newRow("Exif block") << withExif(colour) << 0 << QSize();
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8\xFF\xD9", 4) << 0 << QSize();
    QTest::newRow("no picture") << QByteArray("not a picture") << 0 << QSize();
    QTest::newRow("empty") << QByteArray() << 0 << QSize();
}

void TestJpegPassThrough::passableBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, components);
    QFETCH(QSize, size);

    const std::optional<JpegHeader> header = passableJpegHeader(bytes);
    QCOMPARE(header.has_value(), components != 0);
    if (header) {
        QCOMPARE(header->components, components);
        QCOMPARE(header->size, size);
    }
}

void TestJpegPassThrough::fileTakesJpegsInTheirBoxes()
{
    const QByteArray jpeg = encoded(filled(QSize(240, 320), Qt::red), "JPG");
    const QByteArray greyJpeg = encoded(filled(QSize(50, 60), QColor(90, 90, 90), QImage::Format_Grayscale8), "JPG");
    JpegPassThrough pictures;
    const QByteArray written = writtenPages(pictures, jpeg, greyJpeg);
    QVERIFY(!written.isEmpty());
    QCOMPARE(pictures.count(), 3);

    const QByteArray pdf = pictures.embed(written);
    // The stored bytes, unchanged, once for each time they were drawn.
    QCOMPARE(pdf.count(jpeg), 2);
    QCOMPARE(pdf.count(greyJpeg), 1);
    QCOMPARE(pdf.count("/DCTDecode"), written.count("/DCTDecode") + 3);

    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument reader;
    reader.load(&buffer);
    QCOMPARE(reader.status(), QPdfDocument::Status::Ready);
    QCOMPARE(reader.pageCount(), 2);
    // 96 dpi: one layout pixel to one rendered pixel.
    const QImage first = reader.render(0, QSize(794, 1123));
    const QImage second = reader.render(1, QSize(794, 1123));
    QVERIFY2(near(colourAt(first, JpegBox), Qt::red), qPrintable(colourAt(first, JpegBox).name()));
    QVERIFY(near(colourAt(first, JpegBox.adjusted(2, 2, -140, -188)), Qt::red)); // filled to its corners
    QVERIFY(near(colourAt(first, JpegBox.adjusted(140, 188, -2, -2)), Qt::red));
    QVERIFY(!near(colourAt(first, JpegBox.translated(0, 200)), Qt::red));        // and no further
    QVERIFY(near(colourAt(first, DecodedBox), Qt::blue));
    QVERIFY(near(colourAt(second, JpegBox), Qt::red));
    QVERIFY2(near(colourAt(second, GreyBox), QColor(90, 90, 90)), qPrintable(colourAt(second, GreyBox).name()));
}

void TestJpegPassThrough::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("pdf");

    const QByteArray jpeg = encoded(filled(QSize(24, 32), Qt::red), "JPG");
    JpegPassThrough pictures;
    const QByteArray pdf = writtenPages(pictures, jpeg, jpeg);
    // The table's entry for object 1 one byte past the object.
    QByteArray misplaced = pdf;
    const qsizetype entry = pdf.indexOf('\n', pdf.lastIndexOf("xref\n0 ") + 5) + 1 + 20;
    misplaced.replace(entry, 10, QByteArray::number(pdf.mid(entry, 10).toLongLong() + 1).rightJustified(10, '0'));

    QTest::newRow("no PDF") << QByteArray("not a PDF");
    QTest::newRow("cut before its table") << pdf.left(pdf.indexOf("xref"));
    QTest::newRow("table not pointing at its objects") << misplaced;
    QTest::newRow("no placeholder in it") << QByteArray(pdf).replace("/Width 8\n/Height 1\n", "/Width 8\n/Height 2\n");
}

void TestJpegPassThrough::refusedFiles()
{
    QFETCH(QByteArray, pdf);

    // The pictures of that file: three placeholders to find.
    const QByteArray jpeg = encoded(filled(QSize(24, 32), Qt::red), "JPG");
    JpegPassThrough pictures;
    QVERIFY(!writtenPages(pictures, jpeg, jpeg).isEmpty());
    QVERIFY_THROWS_EXCEPTION(Error, pictures.embed(pdf));
}

QTEST_MAIN(TestJpegPassThrough)
#include "tst_jpeg_pass_through.moc"
