// Record logic without a database: the photo fitting rule and the map link.
#include "common/Error.h"
#include "records/MapLink.h"
#include "records/PhotoFit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

class TestRecordsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Worked cases: 300 x 400 in 125 x 125 gives width 93.75 truncated to 93 and left (125 - 93) /
    // 2 = 16, the wide case is the same turned; 200 x 3 gives height 1.875 truncated to 1 and top
    // (125 - 1) / 2 = 62; 320 x 240 in 165 gives height 123 and top 21. A picture no larger than
    // the client, or empty, returns current unchanged.
    void photoFitting_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("current");
        QTest::addColumn<QRect>("fitted");
        const QRect whole(0, 0, 125, 125);
        QTest::newRow("tall: height decides, centred across") << QSize(300, 400) << QSize(125, 125) << whole
                                                              << QRect(16, 0, 93, 125);
        QTest::newRow("wide: width decides, centred down") << QSize(400, 300) << QSize(125, 125) << whole
                                                           << QRect(0, 16, 125, 93);
        QTest::newRow("fits: the control stays as it was") << QSize(100, 80) << QSize(125, 125) << QRect(16, 0, 93, 125)
                                                           << QRect(16, 0, 93, 125);
        QTest::newRow("exactly the frame: not enlarged or moved") << QSize(125, 125) << QSize(125, 125)
                                                                  << QRect(3, 3, 50, 50) << QRect(3, 3, 50, 50);
        QTest::newRow("truncated, never rounded up") << QSize(200, 3) << QSize(125, 125) << whole
                                                     << QRect(0, 62, 125, 1);
        QTest::newRow("no picture") << QSize(0, 0) << QSize(125, 125) << whole << whole;
        QTest::newRow("the larger frame of the search window") << QSize(320, 240) << QSize(165, 165) << whole
                                                               << QRect(0, 21, 165, 123);
    }

    void photoFitting()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, client);
        QFETCH(QRect, current);
        QFETCH(QRect, fitted);
        // Image_Sizeadjust takes the picture size, the client size and the control's current
        // rectangle, and returns the rectangle the control should take.
        QCOMPARE(Image_Sizeadjust(picture, client, current), fitted);
    }

    // Expected sizes keep the longer side at most 320 and scale the other by the same factor with
    // truncation: 641 x 480 gives 480 x 320 / 641 = 239.6, so 239; 2000 x 1 would give 0.16 but
    // keeps one pixel; 300 x 200 is left alone.
    void reducedPhoto_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("reduced");
        QTest::newRow("640 x 480 halves") << QSize(640, 480) << QSize(320, 240);
        QTest::newRow("300 x 200 stays") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("upright, height decides") << QSize(480, 640) << QSize(240, 320);
        QTest::newRow("truncated, never rounded up") << QSize(641, 480) << QSize(320, 239);
        QTest::newRow("a thin strip keeps a pixel") << QSize(2000, 1) << QSize(320, 1);
    }

    void reducedPhoto()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, reduced);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QCOMPARE(pelmora::reducedPhoto(image).size(), reduced);
    }

    // A transparent 640 x 480 picture is stored as JPEG bytes reduced to 320 x 240, with
    // transparency flattened onto white; a null image stores nothing.
    void storedPhotoIsABoundedJpeg()
    {
        QImage big(640, 480, QImage::Format_ARGB32);
        big.fill(Qt::transparent);
        const QByteArray bytes = storedPhoto(big);
        QVERIFY(bytes.startsWith("\xFF\xD8"));   // JPEG
        const QImage stored = QImage::fromData(bytes);
        QCOMPARE(stored.size(), QSize(320, 240));
        QCOMPARE(QColor(stored.pixel(10, 10)).lightness(), 255);   // transparent became white, not black
        QVERIFY(storedPhoto(QImage()).isEmpty());
    }

    void turnedPhoto()
    {
        // A 3 x 2 picture with a different colour at each pixel lets single pixels be traced
        // through each turn.
        QImage picture(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                picture.setPixel(x, y, qRgb(x * 80, y * 80, 7));
        // Right: (x, y) of W x H goes to (H - 1 - y, x); left: to (y, W - 1 - x).
        const QImage right = pelmora::turnedPhoto(picture, 1);
        QCOMPARE(right.size(), QSize(2, 3));
        // Turning right, pixel (2, 0) lands at (2 - 1 - 0, 2) = (1, 2) of the 2 x 3 result;
        // turning left, (2, 1) lands at (1, 3 - 1 - 2) = (1, 0).
        QCOMPARE(right.pixel(2 - 1 - 0, 2), picture.pixel(2, 0));
        const QImage left = pelmora::turnedPhoto(picture, -1);
        QCOMPARE(left.pixel(1, 3 - 1 - 2), picture.pixel(2, 1));
        // Right then left gives back the original, four quarter-turns change nothing, and a null
        // picture stays null.
        QCOMPARE(pelmora::turnedPhoto(right, -1), picture);
        QCOMPARE(pelmora::turnedPhoto(picture, 4), picture);
        QVERIFY(pelmora::turnedPhoto(QImage(), 1).isNull());
    }

    void photoFiles()
    {
        QTemporaryDir dir;
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        // Both JPEG and PNG files are read and reduced like any photo, 640 x 480 to 320 x 240; the
        // paths carry no extension, so the format is found from the content.
        for (const char *format : {"JPEG", "PNG"}) {
            const QString path = dir.filePath(QString::fromLatin1(format));
            QVERIFY(photo.save(path, format));
            QCOMPARE(photoFromFile(path).size(), QSize(320, 240));
        }
        // Text, a bitmap and a file that is not there are refused alike.
        QFile text(dir.filePath(QStringLiteral("memo.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QVERIFY(photo.save(dir.filePath(QStringLiteral("old.bmp")), "BMP"));
        // Text under a .jpg name, a valid BMP and a missing file all throw Error with the same
        // message, so only JPEG and PNG content is accepted.
        for (const QString &name : {QStringLiteral("memo.jpg"), QStringLiteral("old.bmp"), QStringLiteral("none.jpg")}) {
            try {
                photoFromFile(dir.filePath(name));
                QFAIL(qPrintable(name));
            } catch (const Error &e) {
                QCOMPARE(e.message(), QStringLiteral("画像読み込みに失敗しました．"));
            }
        }
    }

    void mapLink()
    {
        // Space becomes '+', letters, digits and the listed punctuation stay as they are except
        // '~', which is escaped; the non-ASCII place name comes out as the fixed percent-encoded
        // bytes shown.
        QCOMPARE(mapQueryEncoded(QStringLiteral("本町") + QStringLiteral("1-2 3")), QByteArray("%96%7B%92%AC1-2+3"));
        QCOMPARE(mapQueryEncoded(QStringLiteral("a*@._-$!'()~")), QByteArray("a*@._-$!'()%7E"));
        // webMapUrl joins place and address into the q parameter of an https /maps URL, encoded as
        // above.
        const QUrl url = webMapUrl(QStringLiteral("本町"), QStringLiteral("1-2 3"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/maps"));
        QVERIFY(url.toEncoded().endsWith("/maps?q=%96%7B%92%AC1-2+3"));
        // A character the encoding cannot represent makes mapQueryEncoded throw Error.
        QVERIFY_THROWS_EXCEPTION(Error, mapQueryEncoded(QStringLiteral("😀")));
    }
};

QTEST_GUILESS_MAIN(TestRecordsLogic)
#include "tst_records_logic.moc"
