// The bulk photo import over a register, on both engines: a small made-up
// class from a folder and from a zip, each match mode, kept photos and
// --replace, ambiguous and unmatched names, a picture that is none, and a
// store that fails or is cancelled part-way storing nothing.
#include "EmptyRegister.h"
#include "PhotoFiles.h"
#include "RefusedUpdates.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "records/PhotoFit.h"
#include "records/photoimport/PhotoImportStore.h"
#include "records/photoimport/PhotoSource.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

namespace {

using Results = QMap<QString, PhotoResult>;

// Keys each plan row's result by its file name. If a name appeared twice in the plan, only its
// last row's result would remain, since QMap::insert replaces.
Results resultsOf(const PhotoImportPlan &plan)
{
    Results out;
    for (const PhotoPlanRow &row : plan.rows)
        out.insert(row.file, row.result);
    return out;
}

} // namespace

// init rebuilds the register and both sources before every test, so each test starts with 3-1-04's
// kept photo as the only photo.
class TestPhotoImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    QHash<QString, int> m_ids;   // "3-1-01" → STUDENT_ID
    QByteArray m_kept;           // the photo 3-1-04 had before
    // m_folder and m_zip hold the same ten files, and init writes both afresh.
    QString m_folder;
    QString m_zip;

    DataSession &session() { return *m_session; }

    // Counts photos over the whole register, so the count is 1 before any store because of
    // 3-1-04's kept photo.
    int photos()
    {
        return session().scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE PHOTO IS NOT NULL")).toInt();
    }

    // Matches, then prepares, with one PhotoSource. storePhotos is later given only the plan, so
    // the source is not kept past this call.
    PhotoImportPlan plan(const QString &path, PhotoMatch match = PhotoMatch::Number, bool replace = false)
    {
        const PhotoSource source(path);
        PhotoImportPlan plan = matchPhotos(session(), source, {match, replace});
        preparePhotos(plan, source);
        return plan;
    }

private Q_SLOTS:
    // Grade 3 class 1 gets pupils 1 to 6 under the keys 3-1-01 to 3-1-06, plus the number-7 pair
    // and the leaver. The pupil of class ひ is in grade 2, although its file is named 9-ひ-1 after
    // the grade under which that class is set up.
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
        test::TestSchool school(session());
        school.facts(QStringLiteral("小学校")).classRoom(3, QStringLiteral("1")).classRoom(9, QStringLiteral("ひ"));
        m_ids.clear();
        for (int n = 1; n <= 6; ++n)
            m_ids.insert(QStringLiteral("3-1-0%1").arg(n),
                         school.pupil({.grade = 3, .bangou = n, .mei = QStringLiteral("児童%1").arg(n)}));
        // Two pupils under one number, one who has left, one of the special-support class.
        school.pupil({.grade = 3, .bangou = 7, .mei = QStringLiteral("七郎")});
        school.pupil({.grade = 3, .bangou = 7, .mei = QStringLiteral("七子")});
        school.pupil({.grade = 3, .bangou = 8, .moveOut = QDate(2020, 3, 31)});
        m_ids.insert(QStringLiteral("ひ-1"), school.pupil({.grade = 2, .classCode = QStringLiteral("ひ"), .bangou = 1}));
        // m_kept is already in stored form, made by storedPhoto from a 30×40 picture. It is
        // written straight to 3-1-04 so that every plan finds that pupil with a photo.
        m_kept = storedPhoto(QImage::fromData(test::pictureBytes(QSize(30, 40))));
        writePupilPhoto(session(), m_ids.value(QStringLiteral("3-1-04")), m_kept);

        const QByteArray jpeg = test::pictureBytes(QSize(600, 800));
        const QList<QPair<QByteArray, QByteArray>> files{
            {"3-1-01.jpg", jpeg},
            {"3-1-02.png", test::pictureBytes(QSize(80, 60), "PNG")},
            {"3-1-03.jpg", jpeg},                          // and 3年1組3番: two files, one pupil
            {"sub/3年1組3番.jpg", jpeg},
            {"3-1-04.jpg", jpeg},                          // has a photo
            {"3-1-05.jpg", "not a picture"},
            {"3-1-07.jpg", jpeg},                          // two pupils
            {"3-1-08.jpg", jpeg},                          // has left
            {"3-1-09.jpg", jpeg},                          // nobody
            {"9-ひ-1.jpg", jpeg},                          // special-support class
        };
        m_folder = m_dir.filePath(QStringLiteral("photos"));
        // m_dir lives as long as the test object, so the previous test's folder is cleared before
        // rewriting. writeZip truncates the zip by itself.
        QDir(m_folder).removeRecursively();
        for (const auto &[name, bytes] : files)
            QVERIFY(test::writeFile(m_folder + u'/' + QString::fromUtf8(name), bytes));
        m_zip = m_dir.filePath(QStringLiteral("photos.zip"));
        // The zip gets the same entries with UTF-8 names, so both rows of the data-driven test
        // expect the same results.
        QVERIFY(test::writeZip(m_zip, files));
    }

    void aClassFromAFolderOrAZip_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::newRow("folder") << false;
        QTest::newRow("zip") << true;
    }
    void aClassFromAFolderOrAZip()
    {
        QFETCH(bool, zip);
        const PhotoImportPlan p = plan(zip ? m_zip : m_folder);
        // 3-1-03.jpg and sub/3年1組3番.jpg name the same pupil, so both are TwoFiles and neither is
        // stored. 3-1-08 is NoPupil because that pupil moved out, and no file names 3-1-06.
        const Results expected{
            {"3-1-01.jpg", PhotoResult::Store},      {"3-1-02.png", PhotoResult::Store},
            {"3-1-03.jpg", PhotoResult::TwoFiles},   {"sub/3年1組3番.jpg", PhotoResult::TwoFiles},
            {"3-1-04.jpg", PhotoResult::Keep},       {"3-1-05.jpg", PhotoResult::Unreadable},
            {"3-1-07.jpg", PhotoResult::TwoPupils},  {"3-1-08.jpg", PhotoResult::NoPupil},
            {"3-1-09.jpg", PhotoResult::NoPupil},    {"9-ひ-1.jpg", PhotoResult::Store},
        };
        QCOMPARE(resultsOf(p), expected);
        // These pupils are left without a photo: 3 (two files), 5 (an unreadable file), 6 (no
        // file) and both number-7 pupils. Pupils 1, 2 and ひ-1 are stored, 4 keeps its photo, and
        // the leaver is not listed.
        QCOMPARE(p.stillWithoutPhoto(),
                 (QStringList{"3年1組 3番 山田 児童3", "3年1組 5番 山田 児童5", "3年1組 6番 山田 児童6",
                              "3年1組 7番 山田 七郎", "3年1組 7番 山田 七子"}));
        const QStringList lines = p.lines();
        QVERIFY2(lines.contains(QStringLiteral("  3-1-05.jpg（JPEG・PNG の画像ではありません）")), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.contains(QStringLiteral("  3-1-07.jpg → 3年1組 7番 山田 七郎、3年1組 7番 山田 七子")));
        QVERIFY(lines.contains(QStringLiteral("  3年1組 4番 山田 児童4（3-1-04.jpg）")));

        // Three are stored (3-1-01, 3-1-02 and ひ-1), which with the kept one makes four photos.
        const PhotoImportResult stored = storePhotos(session(), p);
        QCOMPARE(stored.stored, 3);
        QCOMPARE(photos(), 4);
        const QImage first = QImage::fromData(readPupilPhoto(session(), m_ids.value(QStringLiteral("3-1-01"))));
        // The 600×800 picture is reduced to 240×320 before storing.
        QCOMPARE(first.size(), QSize(240, 320));
        QVERIFY(!readPupilPhoto(session(), m_ids.value(QStringLiteral("ひ-1"))).isEmpty());
        QCOMPARE(readPupilPhoto(session(), m_ids.value(QStringLiteral("3-1-04"))), m_kept);
    }

    // With replace, 3-1-04 turns from Keep to Store, so four are stored and its old bytes are
    // overwritten.
    void replaceGivesTheNewPhoto()
    {
        const PhotoImportPlan p = plan(m_folder, PhotoMatch::Number, true);
        QCOMPARE(resultsOf(p).value(QStringLiteral("3-1-04.jpg")), PhotoResult::Store);
        QCOMPARE(storePhotos(session(), p).stored, 4);
        QVERIFY(readPupilPhoto(session(), m_ids.value(QStringLiteral("3-1-04"))) != m_kept);
    }

    // Files here are named by STUDENT_ID. The upper-case .JPG still matches. 99999 has no pupil
    // and 3-1-01.jpg is no id, so both count as NoPupil. 3-1-04 already has a photo and is kept.
    void byPupilId()
    {
        const QString folder = m_dir.filePath(QStringLiteral("by-id"));
        QDir(folder).removeRecursively();
        const QByteArray jpeg = test::pictureBytes(QSize(30, 40));
        QVERIFY(test::writeFile(folder + QStringLiteral("/%1.jpg").arg(m_ids.value(QStringLiteral("3-1-02"))), jpeg));
        QVERIFY(test::writeFile(folder + QStringLiteral("/%1.JPG").arg(m_ids.value(QStringLiteral("3-1-04"))), jpeg));
        QVERIFY(test::writeFile(folder + QStringLiteral("/99999.jpg"), jpeg));
        QVERIFY(test::writeFile(folder + QStringLiteral("/3-1-01.jpg"), jpeg));
        const PhotoImportPlan p = plan(folder, PhotoMatch::Id);
        QCOMPARE(p.count(PhotoResult::Store), 1);
        QCOMPARE(p.count(PhotoResult::Keep), 1);
        QCOMPARE(p.count(PhotoResult::NoPupil), 2);
        QCOMPARE(storePhotos(session(), p).stored, 1);
        QVERIFY(!readPupilPhoto(session(), m_ids.value(QStringLiteral("3-1-02"))).isEmpty());
    }

    // One pupil's update is made to fail. The whole store must roll back, leaving only the kept
    // photo, and updates are allowed again before counting.
    void aFailurePartWayStoresNothing()
    {
        const PhotoImportPlan p = plan(m_folder);
        test::refuseUpdatesOf(session(), m_ids.value(QStringLiteral("3-1-02")));
        try {
            storePhotos(session(), p);
            QFAIL("the store went through");
        } catch (const Error &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("写真を保存できませんでした。写真は何も保存していません。")),
                     qPrintable(e.message()));
        }
        test::allowUpdates(session());
        QCOMPARE(photos(), 1);
    }

    // The progress callback says stop once two are done. The store throws PhotoImportCancelled and
    // leaves nothing behind. preparePhotos is then cancelled the same way, by a callback that
    // refuses at once.
    void cancelPartWayStoresNothing()
    {
        const PhotoImportPlan p = plan(m_zip);
        QVERIFY_THROWS_EXCEPTION(PhotoImportCancelled,
                                 storePhotos(session(), p, [](int done, int) { return done < 2; }));
        QCOMPARE(photos(), 1);
        const PhotoSource source(m_folder);
        // A plan with default options that has not been prepared yet, so the cancellation during
        // preparation can be tested.
        PhotoImportPlan unprepared = matchPhotos(session(), source, {});
        QVERIFY_THROWS_EXCEPTION(PhotoImportCancelled, preparePhotos(unprepared, source, [](int, int) { return false; }));
    }

    // 3-1-01 gets a photo after the plan was made. The store leaves that photo, reports it as
    // changedMeanwhile, and stores only 3-1-02 and ひ-1.
    void aPhotoAttachedAfterThePreCheckIsKept()
    {
        const PhotoImportPlan p = plan(m_folder);
        const QVariant first = m_ids.value(QStringLiteral("3-1-01"));
        writePupilPhoto(session(), first, m_kept);
        const PhotoImportResult result = storePhotos(session(), p);
        QCOMPARE(result.stored, 2);
        QCOMPARE(result.changedMeanwhile, 1);
        QCOMPARE(readPupilPhoto(session(), first), m_kept);
    }
};

QTEST_GUILESS_MAIN(TestPhotoImport)
#include "tst_photo_import.moc"
