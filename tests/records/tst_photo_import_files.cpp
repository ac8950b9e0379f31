// The bulk photo import's reading side, without a register: what a file
// name says, how a picture is made ready to store, and which files of a
// folder or a zip are taken, passed over or refused.
#include "PhotoFiles.h"

#include "common/Error.h"
#include "records/PhotoFit.h"
#include "records/photoimport/PhotoNameMatch.h"
#include "records/photoimport/PhotoPicture.h"
#include "records/photoimport/PhotoSource.h"
#include "text/Cp932.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

// Lets PhotoMatch be used as a QTest data column.
Q_DECLARE_METATYPE(pelmora::PhotoMatch)

namespace {

// Reads only the header size, and only of a JPEG. Any other stored format gives an invalid size,
// so a picture left in its own format fails the comparison.
QSize storedSize(const QByteArray &photo)
{
    QBuffer buffer;
    buffer.setData(photo);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.format() == "jpeg" ? reader.size() : QSize();
}

QStringList names(const QList<PassedOverFile> &files)
{
    QStringList out;
    for (const PassedOverFile &f : files)
        out << f.name;
    return out;
}

} // namespace

class TestPhotoImportFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Invalid rows carry zeros that fileNames never reads. numberOrId is the number in number mode
    // and the STUDENT_ID in id mode.
    void fileNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PhotoMatch>("match");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("classCode");
        QTest::addColumn<qint64>("numberOrId");
        const auto number = PhotoMatch::Number;
        const auto id = PhotoMatch::Id;
        QTest::newRow("hyphens") << "3-1-07.jpg" << number << true << 3 << "1" << qint64(7);
        // Full-width digits and dashes, with an upper-case extension, read as 3-1-07.
        QTest::newRow("full width") << "３－１－０７.JPG" << number << true << 3 << "1" << qint64(7);
        QTest::newRow("underscores") << "3_1_7.png" << number << true << 3 << "1" << qint64(7);
        QTest::newRow("年組番") << "3年1組7番.jpg" << number << true << 3 << "1" << qint64(7);
        QTest::newRow("kana class") << "2年ひ組05番.jpeg" << number << true << 2 << "ひ" << qint64(5);
        QTest::newRow("special class by code") << "9-ひ-3.jpg" << number << true << 9 << "ひ" << qint64(3);
        // The folder part is ignored, and class 01 reads as class 1.
        QTest::newRow("in a folder, class zero-padded") << "3年/3-01-07.jpg" << number << true << 3 << "1" << qint64(7);
        QTest::newRow("letter class") << "4-B-12.jpg" << number << true << 4 << "B" << qint64(12);
        // A suffix after the number makes the name invalid, rather than being read as a copy of
        // 3-1-07.
        QTest::newRow("a copy's suffix") << "3-1-07 (1).jpg" << number << false << 0 << "" << qint64(0);
        QTest::newRow("two parts") << "3-07.jpg" << number << false << 0 << "" << qint64(0);
        // Grade 0 and grade 10 are both refused, so a valid grade here is one digit from 1 to 9.
        QTest::newRow("grade zero") << "0-1-7.jpg" << number << false << 0 << "" << qint64(0);
        QTest::newRow("grade ten") << "10-1-7.jpg" << number << false << 0 << "" << qint64(0);
        QTest::newRow("number zero") << "3-1-0.jpg" << number << false << 0 << "" << qint64(0);
        // ABC is refused, while 1, ひ, B and 01 pass.
        QTest::newRow("class too long") << "3-ABC-7.jpg" << number << false << 0 << "" << qint64(0);
        QTest::newRow("a name") << "yamada.jpg" << number << false << 0 << "" << qint64(0);
        QTest::newRow("id") << "1234.jpg" << id << true << 0 << "" << qint64(1234);
        // Full-width digits with a leading zero read as 1234.
        QTest::newRow("full-width id, leading zero") << "０１２３４.jpg" << id << true << 0 << "" << qint64(1234);
        QTest::newRow("id with a letter") << "12a.jpg" << id << false << 0 << "" << qint64(0);
        // 2147483647 is refused as an id.
        QTest::newRow("id beyond the id range") << "2147483647.jpg" << id << false << 0 << "" << qint64(0);
        // Id mode does not accept a number name.
        QTest::newRow("number name read as id") << "3-1-07.jpg" << id << false << 0 << "" << qint64(0);
    }
    // In id mode only the id is compared. Grade and class are checked only for number names.
    void fileNames()
    {
        QFETCH(QString, file);
        QFETCH(PhotoMatch, match);
        QFETCH(bool, valid);
        QFETCH(qint64, numberOrId);
        const PhotoName name = parsePhotoName(file, match);
        QCOMPARE(name.valid, valid);
        if (!valid)
            return;
        if (match == PhotoMatch::Id) {
            QCOMPARE(name.id, numberOrId);
            return;
        }
        QTEST(name.grade, "grade");
        QTEST(name.classCode, "classCode");
        QCOMPARE(qint64(name.number), numberOrId);
    }

    // Each stored size fits within 320 on its longer side and is never enlarged: 1200×1600 gives
    // 240×320, 640×320 gives 320×160, and 120×160 stays as it is. For 1001×2003, 1001×320/2003 is
    // about 159.9, and the stored width is 159.
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("fault");
        const QByteArray camera = test::pictureBytes(QSize(1200, 1600));
        QTest::newRow("camera picture reduced") << camera << QSize(240, 320) << QString();
        QTest::newRow("a size the decoder cannot divide evenly")
            << test::pictureBytes(QSize(1001, 2003)) << QSize(159, 320) << QString();
        QTest::newRow("small picture kept") << test::pictureBytes(QSize(120, 160)) << QSize(120, 160) << QString();
        // Orientation 6 turns the 40×20 picture into 20×40.
        QTest::newRow("turned by its EXIF orientation")
            << test::withOrientation(test::pictureBytes(QSize(40, 20)), 6) << QSize(20, 40) << QString();
        // The PNG comes out as a JPEG, which storedSize checks.
        QTest::newRow("PNG stored as JPEG") << test::pictureBytes(QSize(640, 320), "PNG") << QSize(320, 160) << QString();
        QTest::newRow("text named .jpg") << QByteArray("not a picture\n") << QSize() << "JPEG・PNG の画像ではありません";
        QTest::newRow("a bitmap") << test::pictureBytes(QSize(20, 20), "BMP") << QSize() << "JPEG・PNG の画像ではありません";
        // The frame header claims 20000×20000 while its data is the 1200×1600 picture. The
        // refusal's message carries the claimed size.
        QTest::newRow("20,000 × 20,000 refused unread")
            << test::claimingSize(camera, QSize(20000, 20000)) << QSize() << "画素数が多すぎます（20000 × 20000";
    }
    // An empty fault is a prefix of any string, so good rows check only that a photo came back and
    // what size it has.
    void pictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, stored);
        QFETCH(QString, fault);
        const PreparedPhoto prepared = preparePhoto(bytes);
        QVERIFY2(prepared.fault.startsWith(fault), qPrintable(prepared.fault));
        QCOMPARE(prepared.photo.isEmpty(), !fault.isEmpty());
        if (fault.isEmpty())
            QCOMPARE(storedSize(prepared.photo), stored);
    }

    // Files are listed relative to the root. Hidden files and __MACOSX are dropped without being
    // passed over, and a link to a file outside is passed over with a reason. A link to a file
    // inside is taken, a folder link is not entered, and readme.txt is the one other file.
    void folderTakesPicturesOfItsSubfoldersAndNoLinkOut()
    {
        const QString root = m_dir.filePath(QStringLiteral("folder"));
        const QByteArray jpeg = test::pictureBytes(QSize(30, 40));
        QVERIFY(test::writeFile(root + QStringLiteral("/3-1-01.jpg"), jpeg));
        QVERIFY(test::writeFile(root + QStringLiteral("/3年/3-2-01.JPG"), jpeg));
        QVERIFY(test::writeFile(root + QStringLiteral("/.3-1-02.jpg"), jpeg));           // hidden
        QVERIFY(test::writeFile(root + QStringLiteral("/__MACOSX/3-1-03.jpg"), jpeg));   // a Mac's copy
        QVERIFY(test::writeFile(root + QStringLiteral("/readme.txt"), "photographer's note"));
        QVERIFY(test::writeFile(m_dir.filePath(QStringLiteral("outside.jpg")), jpeg));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside.jpg")), root + QStringLiteral("/3-1-04.jpg")));
        QVERIFY(QFile::link(root + QStringLiteral("/3-1-01.jpg"), root + QStringLiteral("/3-1-05.jpg")));
        QVERIFY(QFile::link(m_dir.path(), root + QStringLiteral("/up")));   // a folder link is not entered

        const PhotoSource source(root);
        QCOMPARE(source.files(), (QStringList{"3-1-01.jpg", "3-1-05.jpg", "3年/3-2-01.JPG"}));
        QCOMPARE(names(source.passedOver()), QStringList{"3-1-04.jpg"});
        QCOMPARE(source.passedOver().first().reason, QStringLiteral("フォルダの外を指すリンクです"));
        QCOMPARE(source.otherFiles(), 1);
        // read(1) is 3-1-05.jpg, read through its link.
        QCOMPARE(source.read(1), jpeg);
    }

    // The CP932 entry name comes back as 3年1組3番.jpg. Names that leave the archive by ../ or a
    // leading / are passed over, as is the entry one byte over MaxFileBytes. The two non-picture
    // entries make one other file.
    void zipEntriesReadInMemoryAndBounded()
    {
        const QByteArray jpeg = test::pictureBytes(QSize(30, 40));
        const QByteArray png = test::pictureBytes(QSize(30, 40), "PNG");
        const QString path = m_dir.filePath(QStringLiteral("class.zip"));
        QVERIFY(test::writeZip(path, {{"3-1-01.jpg", jpeg},
                                      {"3-1/3-1-02.png", png},
                                      {text::encodeCp932(QStringLiteral("3年1組3番.jpg")), jpeg},
                                      {"../3-1-04.jpg", jpeg},
                                      {"/tmp/3-1-05.jpg", jpeg},
                                      {"__MACOSX/._3-1-01.jpg", "resource fork"},
                                      {"3-1-06.jpg", QByteArray(PhotoSource::MaxFileBytes + 1, '\0')},
                                      {"Thumbs.db", "cache"}}));
        const PhotoSource source(path);
        QVERIFY(source.isZip());
        QCOMPARE(source.files(), (QStringList{"3-1-01.jpg", "3-1/3-1-02.png", "3年1組3番.jpg"}));
        QCOMPARE(names(source.passedOver()), (QStringList{"../3-1-04.jpg", "/tmp/3-1-05.jpg", "3-1-06.jpg"}));
        QVERIFY(source.passedOver().at(2).reason.startsWith(QStringLiteral("ファイルが大きすぎます")));
        QCOMPARE(source.otherFiles(), 1);
        // read counts only the taken files, so 1 and 2 are the PNG and the CP932-named JPEG.
        QCOMPARE(source.read(1), png);
        QCOMPARE(source.read(2), jpeg);
    }

    // The file or folder behind each row's path is made in the test body, chosen by the path's
    // ending.
    void sourcesRefusedWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("nothing-here")) << "が見つかりません";
        // outside.jpg is rewritten here as a 4×4 picture: a file that is neither a folder nor a
        // zip.
        QTest::newRow("neither folder nor zip") << m_dir.filePath(QStringLiteral("outside.jpg")) << "フォルダでも .zip ファイルでもありません";
        QTest::newRow("a zip that is none") << m_dir.filePath(QStringLiteral("fake.zip")) << "を読めません";
        QTest::newRow("too many files") << m_dir.filePath(QStringLiteral("crowded")) << "ファイルが多すぎます（上限 5000 件）";
    }
    void sourcesRefusedWhole()
    {
        QFETCH(QString, path);
        QFETCH(QString, says);
        if (path.endsWith(QStringLiteral("fake.zip")))
            QVERIFY(test::writeFile(path, "PK but not really"));
        if (path.endsWith(QStringLiteral("outside.jpg")))
            QVERIFY(test::writeFile(path, test::pictureBytes(QSize(4, 4))));
        if (path.endsWith(QStringLiteral("crowded"))) {
            QVERIFY(QDir().mkpath(path));
            // Creates MaxFiles + 1 empty files, one more than allowed.
            for (int i = 0; i <= PhotoSource::MaxFiles; ++i)
                QVERIFY(QFile(path + QStringLiteral("/%1.txt").arg(i)).open(QIODevice::WriteOnly));
        }
        // The refusal comes from the constructor itself.
        try {
            PhotoSource source(path);
            QFAIL("the source was taken");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(says), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestPhotoImportFiles)
#include "tst_photo_import_files.moc"
