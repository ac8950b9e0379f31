// The 写真一括取り込み window offscreen, on both engines: the pre-check as a
// table before anything is stored, then 取り込み after a backup.
#include "PhotoFiles.h"
#include "RecordsFixture.h"

#include "records/windows/TForm_PhotoImport.h"

using namespace pelmora;

class TestPhotoImportWindow : public QObject
{
    Q_OBJECT

    test::RecordsFixture m_fixture;

    // Counts pupils whose PHOTO column is set, read straight from the session, so the test sees
    // what the window stored rather than what it displays.
    int photos()
    {
        return m_fixture.session->scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE PHOTO IS NOT NULL")).toInt();
    }

private Q_SLOTS:
    // Every test starts from a freshly opened fixture seeded with a class room for grade 2 class 1
    // and its pupils; the expected table below names numbers 1 and 2 of that class.
    void init()
    {
        m_fixture.open();
        test::TestSchool school(*m_fixture.session);
        school.facts(QStringLiteral("小学校")).classRoom(2, QStringLiteral("1"));
        school.pupils(2, QStringLiteral("1"), 2, false);
    }
    void cleanup() { m_fixture.close(); }

    void preCheckTableThenImport()
    {
        const QString folder = m_fixture.dir.filePath(QStringLiteral("photos"));
        // Three files cover three outcomes: a readable JPEG whose kanji-style name matches number
        // 1, a readable JPEG whose number 09 matches nobody, and a .png holding plain text whose
        // name matches number 2.
        QVERIFY(test::writeFile(folder + QStringLiteral("/2年1組1番.jpg"), test::pictureBytes(QSize(60, 80))));
        QVERIFY(test::writeFile(folder + QStringLiteral("/2-1-09.jpg"), test::pictureBytes(QSize(60, 80))));
        QVERIFY(test::writeFile(folder + QStringLiteral("/2-1-02.png"), "broken"));

        TForm_PhotoImport window(*m_fixture.session);
        window.show();
        window.setSource(folder);
        window.Btn_CheckClick();
        // The check must run without any warning; on failure the collected warnings become the
        // failure text.
        QVERIFY2(m_fixture.warnings.isEmpty(), qPrintable(m_fixture.warnings.join(u'\n')));

        const PhotoPlanModel &model = window.planModel();
        QCOMPARE(model.rowCount(), 3);
        const QList<QStringList> expected{
            {"2-1-02.png", "2年1組 2番 山田 女2", "画像として読めない（JPEG・PNG の画像ではありません）"},
            {"2-1-09.jpg", "", "該当する児童生徒なし"},
            {"2年1組1番.jpg", "2年1組 1番 山田 女1", "取り込む"},
        };
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                QCOMPARE(model.index(row, column).data().toString(), expected.at(row).at(column));
        // Only number 1 gets a photo, because number 2's file cannot be read, so one enrolled
        // pupil of the imported class is still left without one.
        QVERIFY(window.summary().contains(QStringLiteral("取り込み後も写真のない在籍者（取り込む学級） 1 名:")));
        QVERIFY(window.canImport());
        QCOMPARE(photos(), 0);   // the pre-check stores nothing

        // The import asks one question, which the fixture records and answers, stores the single
        // readable match, and reports once with the stored count and the backup it made;
        // afterwards the plan is spent and importing stays disabled until a new check.
        window.Btn_ImportClick();
        QCOMPARE(m_fixture.questions.size(), 1);
        QCOMPARE(photos(), 1);
        QCOMPARE(m_fixture.warnings.size(), 1);
        QVERIFY2(m_fixture.warnings.first().contains(QStringLiteral("保存した写真 1 件")), qPrintable(m_fixture.warnings.first()));
        QVERIFY(m_fixture.warnings.first().contains(QStringLiteral("バックアップを作成しました: ")));
        QVERIFY(!window.canImport());
    }

    // Changing a choice after the check drops the plan: the table empties, importing is disabled,
    // and a click on import neither asks nor stores anything.
    void anotherChoiceDropsThePreCheck()
    {
        const QString folder = m_fixture.dir.filePath(QStringLiteral("other"));
        QVERIFY(test::writeFile(folder + QStringLiteral("/2-1-01.jpg"), test::pictureBytes(QSize(60, 80))));
        TForm_PhotoImport window(*m_fixture.session);
        window.setSource(folder);
        window.Btn_CheckClick();
        QVERIFY(window.canImport());
        window.setReplace(true);
        QVERIFY(!window.canImport());
        QCOMPARE(window.planModel().rowCount(), 0);
        window.Btn_ImportClick();
        QCOMPARE(m_fixture.questions.size(), 0);
        QCOMPARE(photos(), 0);
    }
};

QTEST_MAIN(TestPhotoImportWindow)
#include "tst_photo_import_window.moc"
