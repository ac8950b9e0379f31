// Record logic without a database: the photo fitting rule and the map link.
#include "common/Error.h"
#include "records/MapLink.h"
#include "records/PhotoFit.h"

#include <QtTest>

using namespace pelmora;

class TestRecordsLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(Image_Sizeadjust(picture, client, current), fitted);
    }

    void storedPhotoIsABoundedBitmap()
    {
        QImage big(640, 480, QImage::Format_RGB32);
        big.fill(Qt::blue);
        const QImage stored = QImage::fromData(storedPhoto(big));
        QCOMPARE(stored.size(), QSize(320, 240));
        QVERIFY(storedPhoto(big).startsWith("BM"));
        QVERIFY(storedPhoto(QImage()).isEmpty());
    }

    void mapLink()
    {
        QCOMPARE(mapQueryEncoded(QStringLiteral("本町") + QStringLiteral("1-2 3")), QByteArray("%96%7B%92%AC1-2+3"));
        QCOMPARE(mapQueryEncoded(QStringLiteral("a*@._-$!'()~")), QByteArray("a*@._-$!'()%7E"));
        const QUrl url = webMapUrl(QStringLiteral("本町"), QStringLiteral("1-2 3"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/maps"));
        QVERIFY(url.toEncoded().endsWith("/maps?q=%96%7B%92%AC1-2+3"));
        QVERIFY_THROWS_EXCEPTION(Error, mapQueryEncoded(QStringLiteral("😀")));
    }
};

QTEST_GUILESS_MAIN(TestRecordsLogic)
#include "tst_records_logic.moc"
