// The class workbench on both engines: the class list and its pupils, the
// search, renumbering, photos and closing.
#include "RecordsFixture.h"
#include "StandInEngine.h"

#include "classwork/windows/TFormEditClass.h"
#include "data/datasets/DatasetModel.h"
#include "records/PhotoFit.h"
#include "records/windows/PupilPhotoPanel.h"
#include "widgets/DataNavigator.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/NameEdit.h"
#include "widgets/PhotoFrame.h"
#include "windows/AppContext.h"
#include "windows/RecordPane.h"

#include <QAbstractButton>
#include <QAction>
#include <QPdfDocument>
#include <QProgressDialog>
#include <QTimer>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace pelmora;
using pelmora::test::StandInEngine;

namespace {

// The pupils listed, surname and given name run together.
QStringList listed(const TFormEditClass &w)
{
    // Reads the pupil grid's model, so the order is whatever the window's current sort, sex choice
    // and search produced.
    const DatasetModel &m = *w.pupils()->model();
    QStringList names;
    for (int r = 0; r < m.rowCount(); ++r)
        names << m.value(r, QStringLiteral("SEI")).toString() + m.value(r, QStringLiteral("MEI")).toString();
    return names;
}

// SkipEmptyParts makes a call with an empty text give an empty list, which the tests use as a
// class with nobody listed.
QStringList names(const char *commaSeparated)
{
    return QString::fromUtf8(commaSeparated).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class TestClassWorkbench : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;
    // Holds the generated pictures, the template copy and the PDFs; everything goes with the test
    // object.
    QTemporaryDir m_files;
    // Id of the pupil given number 1 in class 1, who is listed first and shown when the window
    // opens; the photo and closing tests check her rows.
    int m_hanako = 0;

    // Adds one pupil with its attendance number stored in BANGOU and returns the id that the
    // fixture gives back.
    int pupil(const char *cls, int grade, const char *sei, const char *mei, const char *seiYomi, const char *meiYomi,
              bool boy, const QDate &birthday, QVariant bangou, int household = 0, const QDate &moveOut = {})
    {
        test::Pupil p{.household = household, .grade = grade, .classCode = QString::fromUtf8(cls), .boy = boy,
                      .sei = QString::fromUtf8(sei), .mei = QString::fromUtf8(mei),
                      .seiYomi = QString::fromUtf8(seiYomi), .meiYomi = QString::fromUtf8(meiYomi),
                      .birthday = birthday, .moveOut = moveOut};
        p.more.insert(QStringLiteral("BANGOU"), bangou);
        return f.school().pupil(p);
    }

    // Looks a pupil up by given name alone, so every given name in the fixture has to be unique.
    QVariant bangouOf(const char *mei)
    {
        return f.scalar(QStringLiteral("SELECT BANGOU FROM student_mst WHERE MEI = :M"),
                        {{QStringLiteral(":M"), QString::fromUtf8(mei)}});
    }

    QByteArray storedPhotoOf(int pupil)
    {
        return readPupilPhoto(f.s(), pupil);
    }

    // Draws a one-colour picture of the given size, saves it under m_files in the given format and
    // returns the path for the stubbed file picker.
    QString photoFile(const char *name, QSize size, const char *format = "JPEG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (int y = 0; y < 16; ++y)   // a red top band, so turns can be told apart
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        const QString path = m_files.filePath(QString::fromLatin1(name));
        image.save(path, format);
        return path;
    }

private Q_SLOTS:
    // The same school for every test: three classes, five pupils in 1年1組 including one who left,
    // one in 1年2組, and class 7 holding pupils of grades 3 and 1.
    void init()
    {
        try {
            f.open();
            test::TestSchool school = f.school();
            // The classes are added out of order, so the window's own sorting is what puts 1年1組
            // first.
            school.facts(QStringLiteral("小学校"))
                .classRoom(1, QStringLiteral("2"), QStringLiteral("1年2組"), QString())
                .classRoom(1, QStringLiteral("1"), QStringLiteral("1年1組"), QStringLiteral("佐藤 花子"))
                .classRoom(9, QStringLiteral("7"), QStringLiteral("ひまわり"), QString());
            const int yamada = f.household(QStringLiteral("山田"), QStringLiteral("やまだ"),
                                           {{QStringLiteral("ZIPCODE"), QStringLiteral("1010021")},
                                            {QStringLiteral("ADDRESS"), QStringLiteral("1-2 3")}});
            pupil("1", 1, "山田", "太郎", "やまだ", "たろう", true, QDate(2019, 5, 1), 2, yamada);
            // Given number 1 although she is added second, so she comes first by number and is the
            // record shown on open.
            m_hanako = pupil("1", 1, "山田", "花子", "やまだ", "はなこ", false, QDate(2019, 4, 10), 1, yamada);
            pupil("1", 1, "田中", "一郎", "たなか", "いちろう", true, QDate(2019, 8, 1), 3);
            // Left the school: still listed with the class.
            pupil("1", 1, "安部", "愛", "あべ", "あい", false, QDate(2019, 6, 1), 4, 0, QDate(2026, 7, 1));
            // A Latin-letter reading with a quote: it sorts before every kana reading and lets the
            // search test pass a quote through.
            pupil("1", 1, "オニール", "健", "o'neil", "けん", true, QDate(2019, 9, 1), 5);
            pupil("2", 1, "鈴木", "一", "すずき", "はじめ", true, QDate(2019, 7, 1), 1);
            // The special-support class 7: pupils of any grade.
            pupil("7", 3, "高橋", "翼", "たかはし", "つばさ", true, QDate(2017, 7, 1), 1);
            pupil("7", 1, "伊藤", "楓", "いとう", "かえで", false, QDate(2019, 7, 1), 2);
        } catch (const Error &e) {
            // Any fixture error fails the test with its own message instead of escaping init().
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup() { f.close(); }

    void classesInGradeThenClassOrder()
    {
        TFormEditClass w(f.s());
        // The window opens on the first class with its teacher, its pupils in number order, and
        // the first pupil's fields together with her household's.
        QCOMPARE(w.className()->text(), QStringLiteral("1年1組"));
        QCOMPARE(w.teacherName()->text(), QStringLiteral("佐藤 花子"));
        QCOMPARE(listed(w), names("山田花子,山田太郎,田中一郎,安部愛,オニール健"));
        QCOMPARE(w.pupilFields().sei->text(), QStringLiteral("山田"));
        QCOMPARE(w.householdFields().hogosya->text(), QStringLiteral("山田 一郎"));

        DataNavigator *classes = w.classes()->navigator();
        // Moving the class navigator replaces the class name, the teacher and the listed pupils
        // together.
        classes->click(DataNavigator::Next);
        QCOMPARE(w.className()->text(), QStringLiteral("1年2組"));
        QCOMPARE(w.teacherName()->text(), QString());
        QCOMPARE(listed(w), names("鈴木一"));
        classes->click(DataNavigator::Next);
        QCOMPARE(w.className()->text(), QStringLiteral("ひまわり"));
        QCOMPARE(listed(w), names("高橋翼,伊藤楓"));   // grades 3 and 1 alike
        QVERIFY(f.warnings.isEmpty());
    }

    void sortAndSex_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QStringList>("pupils");
        // The button ids in both groups are these enum values cast to int.
        const int number = int(ClassSortKey::Number), reading = int(ClassSortKey::Reading),
                  birthday = int(ClassSortKey::Birthday);
        const int boys = int(SexChoice::BoysOnly), girls = int(SexChoice::GirlsOnly),
                  boysFirst = int(SexChoice::BoysThenGirls), mixed = int(SexChoice::Mixed);
        QTest::newRow("number, boys only") << number << boys << names("山田太郎,田中一郎,オニール健");
        QTest::newRow("number, girls only") << number << girls << names("山田花子,安部愛");
        QTest::newRow("number ignores boys first") << number << boysFirst
                                                   << names("山田花子,山田太郎,田中一郎,安部愛,オニール健");
        // Readings compare as text: the Latin 'o' comes before any kana, and あ comes before た,
        // which comes before や, with boys grouped first.
        QTest::newRow("reading, boys then girls") << reading << boysFirst
                                                  << names("オニール健,田中一郎,山田太郎,安部愛,山田花子");
        QTest::newRow("reading, mixed") << reading << mixed << names("オニール健,安部愛,田中一郎,山田太郎,山田花子");
        QTest::newRow("birthday, boys then girls") << birthday << boysFirst
                                                   << names("山田太郎,田中一郎,オニール健,山田花子,安部愛");
        // With the sexes mixed, the order is simply by birthday, oldest first.
        QTest::newRow("birthday, mixed") << birthday << mixed << names("山田花子,山田太郎,安部愛,田中一郎,オニール健");
    }

    void sortAndSex()
    {
        QFETCH(int, sort);
        QFETCH(int, sex);
        QFETCH(QStringList, pupils);
        TFormEditClass w(f.s());
        // The sex choice is clicked first and then the sort key, and the list is read after both.
        w.sexChoices()->button(sex)->click();
        w.sortKeys()->button(sort)->click();
        QCOMPARE(listed(w), pupils);
    }

    void keyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<bool>("filtered");
        const QStringList all = names("山田花子,山田太郎,田中一郎,安部愛,オニール健");
        QTest::newRow("surname") << QStringLiteral("山") << names("山田花子,山田太郎") << true;
        QTest::newRow("reading of the given name") << QStringLiteral("たろ") << names("山田太郎") << true;
        // '田' also appears inside 山田, yet only 田中 starts with it, so matching is by prefix alone.
        QTest::newRow("only at the start") << QStringLiteral("田") << names("田中一郎") << true;
        // The quote is matched as a plain character against the Latin reading.
        QTest::newRow("a quote as typed") << QStringLiteral("o'") << names("オニール健") << true;
        // Wildcards match nothing here: the class comes back, unfiltered.
        QTest::newRow("percent is no wildcard") << QStringLiteral("%") << all << false;
        QTest::newRow("underscore is no wildcard") << QStringLiteral("_") << all << false;
        QTest::newRow("no hit") << QStringLiteral("佐藤") << all << false;
        // The search stays inside the shown class, so a pupil of 1年2組 is a miss.
        QTest::newRow("another class's pupil") << QStringLiteral("鈴木") << all << false;
    }

    void keyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, pupils);
        QFETCH(bool, filtered);
        TFormEditClass w(f.s());
        w.show();
        // The keyword goes straight into the edit, and Return is then pressed in that edit.
        w.searchBox()->keywordEdit()->setText(keyword);
        QTest::keyClick(w.searchBox()->keywordEdit(), Qt::Key_Return);
        QVERIFY(w.isVisible());   // Enter searched, and went no further
        QCOMPARE(listed(w), pupils);
        // The clear button is on only while a filter holds; a search without any hit leaves the
        // class unfiltered with the button off.
        QCOMPARE(w.searchBox()->clearButton()->isEnabled(), filtered);
        QVERIFY(f.warnings.isEmpty());
        if (filtered) {
            // Clearing brings back all five pupils of the class.
            w.searchBox()->clearButton()->click();
            QCOMPARE(listed(w).size(), 5);
            QVERIFY(!w.searchBox()->clearButton()->isEnabled());
        }
    }

    void renumbering_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QList<int>>("numbers");   // of 花子, 太郎, 一郎, 愛, 健; listed 健, 一郎, 太郎, 愛, 花子
        // Without a number on the first-listed pupil, counting starts at 1 in reading order (健 1,
        // 一郎 2, 太郎 3, 愛 4, 花子 5), which is 5, 3, 2, 4, 1 in the column's order.
        QTest::newRow("first without a number: from 1") << QVariant() << QList<int>{5, 3, 2, 4, 1};
        // The first-listed keeps his 5 and the rest follow from 6: 一郎 6, 太郎 7, 愛 8, 花子 9.
        QTest::newRow("first numbered 5: 6 onwards") << QVariant(5) << QList<int>{9, 7, 6, 8, 5};
    }

    void renumbering()
    {
        QFETCH(QVariant, first);
        QFETCH(QList<int>, numbers);
        // Written before the window opens, so the window reads this number.
        f.s().exec(QStringLiteral("UPDATE student_mst SET BANGOU = :B WHERE MEI = :M"),
                   {{QStringLiteral(":B"), first}, {QStringLiteral(":M"), QStringLiteral("健")}});
        TFormEditClass w(f.s());
        w.sortKeys()->button(int(ClassSortKey::Reading))->click();   // オニール健 first
        // The renumber button is found by its caption, and every button that carries it is
        // clicked.
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("出席番号連番作成"))
                b->click();
        const char *order[] = {"花子", "太郎", "一郎", "愛", "健"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(bangouOf(order[i]).toInt(), numbers[i]);
        // After the reading sort, the current pupil is the first one listed, and his field shows
        // the new number.
        QCOMPARE(w.pupilFields().bangou->text(), QString::number(numbers[4]));
        QCOMPARE(bangouOf("一"), QVariant(1));   // another class untouched
        QVERIFY(f.warnings.isEmpty());
    }

    void renumberingStopsAtARefusedPost()
    {
        TFormEditClass w(f.s());
        w.sortKeys()->button(int(ClassSortKey::Reading))->click();   // オニール, 田中, 山田太郎, 安部, 山田花子
        // Clearing the shown pupil's number makes the run start from 1: 健 gets 1 and 一郎 gets 2,
        // then the refused post stops it.
        w.pupilFields().bangou->clear();
        // Someone else changes 山田太郎 meanwhile: his post is refused.
        f.s().exec(QStringLiteral("UPDATE student_mst SET MEI_YOMI = :Y WHERE MEI = :M"),
                   {{QStringLiteral(":Y"), QStringLiteral("たろー")}, {QStringLiteral(":M"), QStringLiteral("太郎")}});
        f.answer = false;   // keep the edit rather than read the record again
        // Called directly instead of through the button.
        w.Btn_RenbansetClick();
        // Waits until the window has either asked about the refused post or warned about it.
        QTRY_VERIFY(!f.questions.isEmpty() || !f.warnings.isEmpty());
        QCOMPARE(bangouOf("健").toInt(), 1);
        QCOMPARE(bangouOf("一郎").toInt(), 2);
        QCOMPARE(bangouOf("太郎").toInt(), 2);   // refused: as it was
        QCOMPARE(bangouOf("愛").toInt(), 4);     // not reached
        QCOMPARE(bangouOf("花子").toInt(), 1);
    }

    void photos()
    {
        TFormEditClass w(f.s());
        w.show();
        QString file;
        w.setPhotoFilePicker([&](QWidget *) { return file; });
        PhotoFrame *frame = w.photo()->frame();
        // The frame is 193 square; the image control inside it is fitted into a 189 × 189 client,
        // as checked below.
        QCOMPARE(frame->size(), QSize(193, 193));

        // Turning an empty frame does nothing.
        w.Btn_RotateClick(true);
        QVERIFY(storedPhotoOf(m_hanako).isEmpty());

        file = photoFile("big.jpg", QSize(640, 480));
        // A 640×480 picture is stored as 320×240 JPEG, starting with the FF D8 marker, while the
        // 300×200 PNG later stays as it is.
        w.Btn_PhotoClick();
        const QByteArray attached = storedPhotoOf(m_hanako);
        QVERIFY(attached.startsWith("\xFF\xD8"));
        QCOMPARE(QImage::fromData(attached).size(), QSize(320, 240));
        QCOMPARE(frame->picture().size(), QSize(320, 240));
        // The width fills the client and the height keeps the ratio: 240 × 189 / 320 = 141.75,
        // shown as 141.
        QCOMPARE(frame->imageControl()->size(), QSize(189, 141));   // fitted into the 189 × 189 client

        // Turning right swaps width and height and writes the turned picture back to the record.
        w.Btn_RotateClick(true);
        const QImage right = QImage::fromData(storedPhotoOf(m_hanako));
        QCOMPARE(right.size(), QSize(240, 320));
        QVERIFY(qRed(right.pixel(236, 100)) > 200);   // the top band went to the right edge
        QVERIFY(qRed(right.pixel(3, 100)) < 100);
        w.Btn_RotateClick(false);
        QCOMPARE(storedPhotoOf(m_hanako), attached);   // right then left: the very photo again

        // Another pupil, the photo read only on a double-click; a PNG small enough stays as it is.
        w.pupils()->navigator()->click(DataNavigator::Next);
        // Moving to the next pupil empties the frame instead of loading that pupil's photo.
        QVERIFY(frame->picture().isNull());
        file = photoFile("small.png", QSize(300, 200), "PNG");
        w.Btn_PhotoClick();
        QCOMPARE(frame->picture().size(), QSize(300, 200));
        // Back on the first pupil the frame stays empty until the double-click loads her stored
        // 320×240 photo.
        w.pupils()->navigator()->click(DataNavigator::Prior);
        QVERIFY(frame->picture().isNull());
        QTest::mouseDClick(frame, Qt::LeftButton);
        QCOMPARE(frame->picture().size(), QSize(320, 240));

        // Not a picture: refused, the photo kept.
        file = m_files.filePath(QStringLiteral("memo.jpg"));
        // A file named .jpg whose content is plain text.
        QFile memo(file);
        QVERIFY(memo.open(QIODevice::WriteOnly));
        memo.write("not a picture");
        memo.close();
        w.Btn_PhotoClick();
        // Exactly one warning, with the window's own wording, and nothing else.
        QCOMPARE(f.warnings, QStringList{QStringLiteral("画像読み込みに失敗しました．")});
        QCOMPARE(storedPhotoOf(m_hanako), attached);
        QCOMPARE(frame->picture().size(), QSize(320, 240));

        // Cancelling the dialog changes nothing.
        file.clear();
        // An empty path from the picker counts as a cancel.
        w.Btn_PhotoClick();
        QCOMPARE(storedPhotoOf(m_hanako), attached);
    }

    void shownOnlyAndDocuments()
    {
        TFormEditClass w(f.s());
        // Names and household fields are only shown here; the casts give the braced list one
        // element type.
        for (QLineEdit *e : {static_cast<QLineEdit *>(w.pupilFields().sei), w.pupilFields().seiYomi,
                             static_cast<QLineEdit *>(w.householdFields().hogosya), w.householdFields().address})
            QVERIFY(e->isReadOnly());
        // The attendance number and the phone stay editable in this window.
        QVERIFY(!w.pupilFields().bangou->isReadOnly());
        QVERIFY(!w.householdFields().tel[0]->isReadOnly());
        DataNavigator *pupils = w.pupils()->navigator();
        // Insert and Delete may be either absent or hidden; both count as a pass.
        for (DataNavigator::Button b : {DataNavigator::Insert, DataNavigator::Delete})
            QVERIFY(!pupils->button(b) || pupils->button(b)->isHidden());

        // The class papers open from here; the officer roster stays off.
        for (const char *name : {"Btn_Prt_meihyou", "Btn_Zaigaku1", "Btn_Zaigaku2", "Btn_NameLabel", "Btn_Youroku1_Form",
                                 "Btn_Youroku1_One", "Btn_Youroku1_Class", "Btn_Youroku2_Form", "Btn_Youroku2_One",
                                 "Btn_Youroku2_Class", "Btn_Prt_Kenshin1", "Btn_Prt_Kenshin2", "Btn_Prt_Tyousa1",
                                 "Btn_Prt_Tyousa2", "Btn_Textbook"})
            QVERIFY2(w.documentButton(name) && w.documentButton(name)->isEnabled(), name);
        // The roster button must still exist, because it is dereferenced here.
        QVERIFY(!w.documentButton("Btn_OfficerRoster")->isEnabled());
    }

    // Beside the printed run, a whole class goes into one PDF: a page for
    // every listed pupil, the one who left included, as the run prints them.
    void classIntoOnePdf()
    {
        TFormEditClass w(f.s());
        // Any earlier copy is removed first, because QFile::copy does not overwrite an existing
        // file.
        QFile::remove(m_files.filePath(u"kenshin.xlsx"_qs));
        QVERIFY(QFile::copy(QStringLiteral(PELMORA_TEMPLATE_DIR "/kenshin.xlsx"), m_files.filePath(u"kenshin.xlsx"_qs)));
        // The template copy sits in the folder given as programFolder.
        AppContext context{.session = &f.s(), .programFolder = m_files.path(), .school = SchoolInfo::read(f.s())};
        w.setAppContext(&context);
        // Each class-wide paper button carries exactly one action, and that action is what starts
        // the class PDF.
        for (const char *name : {"Btn_Youroku1_Class", "Btn_Youroku2_Class", "Btn_Prt_Kenshin2", "Btn_Prt_Tyousa2"})
            QCOMPARE(w.documentButton(name)->actions().size(), 1);
        QString suggested;
        const QString pdf = m_files.filePath(u"class.pdf"_qs);
        // Cancelling the file dialog writes nothing and says nothing.
        w.setPdfFilePicker([](QWidget *, const QString &) { return QString(); });
        w.documentButton("Btn_Prt_Kenshin2")->actions().first()->trigger();
        QVERIFY(f.warnings.isEmpty());
        // Not a single PDF in the folder, under any name.
        QVERIFY(QDir(m_files.path()).entryList({u"*.pdf"_qs}).isEmpty());
        w.setPdfFilePicker([&](QWidget *, const QString &offered) {
            suggested = offered;
            return m_files.filePath(u"class"_qs);   // the extension is added
        });
        w.documentButton("Btn_Prt_Kenshin2")->actions().first()->trigger();
        // Exactly one message, naming 5人分: the five listed pupils of 1年1組, the one who left
        // counted.
        QVERIFY2(f.warnings.size() == 1 && f.warnings.first().contains(u"5人分"_qs), qPrintable(f.warnings.join(u'\n')));
        // The name offered to the picker ends with the paper's name and the class name.
        QVERIFY(suggested.endsWith(u"健康診断票_1年1組.pdf"_qs));
        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        // One page for each listed pupil.
        QCOMPARE(document.pageCount(), 5);
    }

    // While the engine works, the window's event loop turns and the
    // progress box says how far the class is; キャンセル ends the engine with
    // everything it started, writes nothing and says nothing.
    void cancelledClassPdfWritesNothing()
    {
        TFormEditClass w(f.s());
        QFile::remove(m_files.filePath(u"kenshin.xlsx"_qs));
        QVERIFY(QFile::copy(QStringLiteral(PELMORA_TEMPLATE_DIR "/kenshin.xlsx"), m_files.filePath(u"kenshin.xlsx"_qs)));
        AppContext context{.session = &f.s(), .programFolder = m_files.path(), .school = SchoolInfo::read(f.s())};
        w.setAppContext(&context);
        test::StandInEngine standIn({.hangAt = 2});
        // The window takes the engine program from this variable; it is unset right after the run
        // so it does not reach later tests.
        qputenv("PELMORA_SPREADSHEET_ENGINE", QFile::encodeName(standIn.program()));
        const QString pdf = m_files.filePath(u"cancelled.pdf"_qs);
        w.setPdfFilePicker([&](QWidget *, const QString &) { return pdf; });

        QString shown;
        // Polls every 10 ms; it can only fire if the window turns the event loop while the engine
        // works.
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            // Pressed once the first pupil's PDF is done and the second hangs.
            auto *box = w.findChild<QProgressDialog *>();
            // Acts only once three things hold: the hanging job's sleeper has written its pid, the
            // box is visible, and it reads 2 / 5 人.
            if (StandInEngine::pidIn(standIn.sleeperFile()) == 0 || !box || !box->isVisible()
                || !box->labelText().contains(u"2 / 5 人"_qs))
                return;
            shown = box->labelText();
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                if (button->text() == u"キャンセル"_qs)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            // A stopped timer is the proof, checked after the run, that the box was seen and
            // cancelled.
            user.stop();
        });
        user.start();
        // Returns only when the run ends, here by the cancel.
        w.documentButton("Btn_Prt_Kenshin2")->actions().first()->trigger();
        qunsetenv("PELMORA_SPREADSHEET_ENGINE");

        QVERIFY2(!user.isActive(), "the box never showed while the engine worked");
        QVERIFY2(shown.contains(u"PDF を作成しています"_qs), qPrintable(shown));
        QVERIFY2(f.warnings.isEmpty(), qPrintable(f.warnings.join(u'\n')));
        QVERIFY(!QFile::exists(pdf));
        // The engine must be gone at once, while the process it started may take a moment to go,
        // hence the QTRY.
        QVERIFY(!test::processRunning(StandInEngine::pidIn(standIn.pidFile())));
        QTRY_VERIFY(!test::processRunning(StandInEngine::pidIn(standIn.sleeperFile())));
        // The progress box is destroyed, not merely hidden.
        QVERIFY(!w.findChild<QProgressDialog *>());
    }

    void mapOfTheHome()
    {
        TFormEditClass w(f.s());
        QList<QUrl> opened;
        // Records the URL instead of opening a browser; returning true reports that it opened.
        w.setUrlOpener([&](const QUrl &url) { opened << url; return true; });
        w.Btn_MapClick();   // 山田 花子, whose household has an address
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toEncoded().startsWith("https://"));
        // The household address ends the URL, with its space encoded as '+'.
        QVERIFY(opened.first().toEncoded().endsWith("1-2+3"));
    }

    // A class with nobody listed has no pupil to certify: said, not passed over.
    void certificateInAClassWithoutPupils()
    {
        // Added without pupils; in grade then class order it comes third, after the two grade-1
        // classes and before class 7.
        f.school().classRoom(2, QStringLiteral("1"), QStringLiteral("2年1組"), QString());
        TFormEditClass w(f.s());
        w.classes()->navigator()->click(DataNavigator::Next);
        w.classes()->navigator()->click(DataNavigator::Next);
        QCOMPARE(w.className()->text(), QStringLiteral("2年1組"));
        QVERIFY(listed(w).isEmpty());
        // Both certificate buttons give the same warning for an empty class.
        for (const char *name : {"Btn_Zaigaku1", "Btn_Zaigaku2"})
            w.documentButton(name)->click();
        const QString said = QStringLiteral("在学証明書を印刷する児童生徒がいません。この学級には児童生徒が表示されていません。");
        QCOMPARE(f.warnings, QStringList({said, said}));
    }

    void closingPostsPupilAndHousehold()
    {
        TFormEditClass w(f.s());
        w.show();
        // Edits one pupil field and one household field without posting either of them.
        w.pupilFields().kouryuClass->setText(QStringLiteral("3"));
        w.householdFields().tel[0]->setText(QStringLiteral("03-1111-2222"));
        // Closing has to post both pending edits before the window hides.
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT KOURYU_CLASS FROM student_mst WHERE STUDENT_ID = :S"),
                          {{QStringLiteral(":S"), m_hanako}}).toString(), QStringLiteral("3"));
        // Joins through the pupil's HOGOSYA_ID to reach her household's row.
        QCOMPARE(f.scalar(QStringLiteral("SELECT P.TEL1 FROM parent_mst P, student_mst S "
                                         "WHERE S.HOGOSYA_ID = P.PARENT_ID AND S.STUDENT_ID = :S"),
                          {{QStringLiteral(":S"), m_hanako}}).toString(), QStringLiteral("03-1111-2222"));
        QVERIFY(f.warnings.isEmpty());
    }
};

QTEST_MAIN(TestClassWorkbench)
#include "tst_class_workbench.moc"
