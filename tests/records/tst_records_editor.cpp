// The student and guardian editor on both engines: the guardian search,
// the household and pupil flow, refused posts that keep the record and the
// window, lookups, reading capture through the form, and the photo.
#include "RecordsFixture.h"

#include "data/datasets/DatasetModel.h"
#include "records/ModelCursor.h"
#include "records/RecordCursor.h"
#include "records/RecordList.h"
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/TForm_Edit.h"
#include "widgets/KeywordSearchBox.h"
#include "windows/RecordPane.h"
#include "widgets/BoolChoice.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/EraDateEdit.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"
#include "widgets/PhotoFrame.h"

#include <QBuffer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace pelmora;

namespace {

// Collects the column 0 text of every guardian list row, top to bottom, so a search result can be
// compared as one list.
QStringList listed(const TForm_Edit &w)
{
    QStringList names;
    for (int r = 0; r < w.guardians()->list()->rowCount(); ++r)
        names << w.guardians()->list()->index(r, 0).data().toString();
    return names;
}

// Encodes a solid picture of the given size as BMP bytes for writing straight into the PHOTO
// column; the window later shows it at that pixel size.
QByteArray photoBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestRecordsEditor : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;
    // Keys of the four seeded households; m_empty has no pupil and sorts first, so a new window
    // opens on it.
    int m_yamada = 0, m_yamamoto = 0, m_tanaka = 0, m_empty = 0;

private Q_SLOTS:
    void init()
    {
        try {
            f.open();
            m_yamada = f.household(QStringLiteral("山田"), QStringLiteral("やまだ"));
            m_yamamoto = f.household(QStringLiteral("山本"), QStringLiteral("やまもと"));
            // Matched through the mother's reading only.
            m_tanaka = f.household(QStringLiteral("田中"), QStringLiteral("たなか"),
                                   {{QStringLiteral("MOTHER"), QStringLiteral("花子")},
                                    {QStringLiteral("MOTHER_YOMI"), QStringLiteral("やまぐち はなこ")}});
            m_empty = f.household(QStringLiteral("鈴木"), QStringLiteral("すずき"));
            // Each of the first three households gets one pupil; the district gives the household
            // form a lookup entry to choose.
            f.pupil(m_yamada, 3, QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"));
            f.pupil(m_yamamoto, 2, QStringLiteral("1"), QStringLiteral("山本"), QStringLiteral("花"));
            f.pupil(m_tanaka, 1, QStringLiteral("2"), QStringLiteral("田中"), QStringLiteral("一"));
            f.school().district(QStringLiteral("本町"));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup() { f.close(); }

    // Names appear in reading order, as all shows. The prefix やま finds two households by their own
    // readings and one only through the mother's reading; a keyword matching nothing leaves the
    // whole list with clearing disabled, and characters special to SQL patterns or quoting are
    // matched literally.
    void guardianSearch_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("households");
        QTest::addColumn<bool>("filtered");
        const QStringList all{QStringLiteral("鈴木 一郎"), QStringLiteral("田中 一郎"), QStringLiteral("山田 一郎"),
                              QStringLiteral("山本 一郎")};
        QTest::newRow("reading prefix, any of the eight fields")
            << QStringLiteral("やま") << QStringList{QStringLiteral("田中 一郎"), QStringLiteral("山田 一郎"), QStringLiteral("山本 一郎")}
            << true;
        QTest::newRow("kanji prefix") << QStringLiteral("山本") << QStringList{QStringLiteral("山本 一郎")} << true;
        QTest::newRow("inside a name is no match: the whole list back") << QStringLiteral("だ") << all << false;
        QTest::newRow("a wildcard is a plain character") << QStringLiteral("%") << all << false;
        QTest::newRow("a quote is a plain character") << QStringLiteral("山'") << all << false;
    }

    // A fresh window lists all four households with nothing to clear; after a search the clear
    // button is enabled exactly when the list is narrowed, and no warning means the query did not
    // fail on odd input.
    void guardianSearch()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, households);
        QFETCH(bool, filtered);
        TForm_Edit w(f.s());
        QVERIFY(!w.searchBox()->clearButton()->isEnabled());
        QCOMPARE(w.guardians()->list()->rowCount(), 4);
        w.searchBox()->keywordEdit()->setText(keyword);
        w.searchBox()->searchButton()->click();
        QCOMPARE(listed(w), households);
        QCOMPARE(w.searchBox()->clearButton()->isEnabled(), filtered);
        QVERIFY(f.warnings.isEmpty());
    }

    void searchKeysAndClearing()
    {
        TForm_Edit w(f.s());
        w.show();
        w.searchBox()->keywordEdit()->setText(QStringLiteral("山田"));
        // Return runs the search instead of reaching a default button that would close the window.
        QTest::keyClick(w.searchBox()->keywordEdit(), Qt::Key_Return);   // Enter searches, the window stays
        QVERIFY(w.isVisible());
        QCOMPARE(listed(w), QStringList{QStringLiteral("山田 一郎")});

        w.searchBox()->keywordEdit()->clear();
        // An empty keyword leaves the previous filter in place, so one row stays.
        w.searchBox()->searchButton()->click();   // an empty keyword changes nothing
        QCOMPARE(w.guardians()->list()->rowCount(), 1);

        // Clearing restores all four rows and disables itself until the next search.
        w.searchBox()->clearButton()->click();
        QCOMPARE(w.guardians()->list()->rowCount(), 4);
        QVERIFY(!w.searchBox()->clearButton()->isEnabled());
    }

    // Delete is offered only for a household without pupils: shown on the first, empty household,
    // hidden on the next one, which has a pupil, and shown again on return.
    void householdWithPupilsCannotBeDeleted()
    {
        TForm_Edit w(f.s());
        w.show();
        DataNavigator *nav = w.guardians()->navigator();
        QCOMPARE(w.guardians()->cursor()->currentKey().toInt(), m_empty);   // すずき comes first
        QVERIFY(nav->button(DataNavigator::Delete)->isVisible());
        QCOMPARE(w.pupils()->model()->rowCount(), 0);
        nav->click(DataNavigator::Next);
        QCOMPARE(w.pupils()->model()->rowCount(), 1);
        QVERIFY(!nav->button(DataNavigator::Delete)->isVisible());
        QCOMPARE(w.pupilFields().sei->text(), QStringLiteral("田中"));
        nav->click(DataNavigator::First);
        QVERIFY(nav->button(DataNavigator::Delete)->isVisible());

        // Deleting asks one question; with the fixture's answer the household goes from both the
        // table and the list, leaving three.
        nav->click(DataNavigator::Delete);
        QCOMPARE(f.questions.size(), 1);
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM parent_mst")).toInt(), 3);
        QCOMPARE(w.guardians()->list()->rowCount(), 3);
    }

    void newPupilTakesTheHousehold()
    {
        TForm_Edit w(f.s());
        w.show();
        QCOMPARE(w.guardians()->cursor()->currentKey().toInt(), m_empty);
        // Entering the pupil surname field on a household without pupils starts inserting one,
        // prefilled with the household key and its surname.
        w.plKanaDBEdit5Enter();   // entering the pupil's surname
        QVERIFY(w.pupils()->model()->isInserting());
        QCOMPARE(w.pupilFields().sei->text(), QStringLiteral("鈴木"));
        const int row = w.pupils()->cursor()->current();
        QCOMPARE(w.pupils()->model()->value(row, QStringLiteral("HOGOSYA_ID")).toInt(), m_empty);
        QCOMPARE(w.pupils()->model()->value(row, QStringLiteral("SEI")).toString(), QStringLiteral("鈴木"));

        // Closing with required fields empty: the message names the first one, nothing is lost.
        w.pupilFields().mei->setText(QStringLiteral("次郎"));
        // Closing tries to post: it is refused, the message names the first empty required field,
        // and the window stays open with the insert and the typed first name kept.
        w.close();
        QTRY_COMPARE(f.warnings, QStringList{QStringLiteral("「入学年度」は必ず入力してください。")});
        QVERIFY(w.isVisible());
        QVERIFY(w.pupils()->model()->isInserting());
        QCOMPARE(w.pupils()->model()->value(row, QStringLiteral("MEI")).toString(), QStringLiteral("次郎"));

        const PupilFields &p = w.pupilFields();
        // The grade is typed as a full-width digit and the birthday as era text, which acceptInput
        // turns into the date stored as 2019-04-02; with every required field filled, closing
        // posts and hides the window.
        p.nendo->setText(QStringLiteral("2026"));
        p.gakunen->setText(QStringLiteral("１"));
        p.seiYomi->setText(QStringLiteral("すずき"));
        p.meiYomi->setText(QStringLiteral("じろう"));
        p.birthday->setText(QStringLiteral("H31.4.2"));
        p.birthday->acceptInput();
        p.sex->trueButton()->click();
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT HOGOSYA_ID FROM student_mst WHERE MEI = :M"),
                          {{QStringLiteral(":M"), QStringLiteral("次郎")}}).toInt(), m_empty);
        QCOMPARE(f.scalar(QStringLiteral("SELECT BIRTHDAY FROM student_mst WHERE MEI = :M"),
                          {{QStringLiteral(":M"), QStringLiteral("次郎")}}).toDate(), QDate(2019, 4, 2));
    }

    // A household being inserted must be stored before its pupils can be edited or added.
    void refusedHouseholdKeepsItsPanel()
    {
        TForm_Edit w(f.s());
        w.show();
        w.guardians()->navigator()->click(DataNavigator::Insert);
        QVERIFY(w.guardians()->model()->isInserting());
        QCOMPARE(w.pupils()->model()->rowCount(), 0);
        w.householdFields().hogosya->setText(QStringLiteral("佐藤 花子"));
        // Entering the pupils posts the household: refused without a surname.
        QVERIFY(!w.OnStudentsEdit());
        QTRY_COMPARE(f.warnings, QStringList{QStringLiteral("「姓」は必ず入力してください。")});
        QVERIFY(w.guardians()->model()->isInserting());
        // A pupil cannot be added to a household that is not stored.
        w.pupils()->navigator()->click(DataNavigator::Insert);
        QCOMPARE(w.pupils()->model()->rowCount(), 0);

        w.householdFields().sei->setText(QStringLiteral("佐藤"));
        // With a surname the post succeeds: the household leaves edit state, gets a key, joins the
        // list as a fifth row, and the list cursor stands on it.
        QVERIFY(w.OnStudentsEdit());
        QVERIFY(!w.guardians()->model()->isEditing());
        QVERIFY(!w.guardians()->cursor()->currentKey().isNull());
        QCOMPARE(w.guardians()->list()->rowCount(), 5);
        QCOMPARE(w.guardians()->list()->index(w.guardians()->cursor()->current(), 0).data().toString(), QStringLiteral("佐藤 花子"));
    }

    // A pending pupil edit that cannot post blocks Insert: one message, no new row, and the
    // navigator's clicked signal never fires, so listeners never see the attempt.
    void refusedPupilBlocksInsertOnce()
    {
        TForm_Edit w(f.s());
        w.show();
        QVERIFY(w.guardians()->cursor()->moveTo(w.guardians()->list()->rowOfKey(m_yamada)));
        QCOMPARE(w.pupils()->model()->rowCount(), 1);
        w.pupilFields().nendo->clear();   // the pending edit cannot be posted
        QSignalSpy clicked(w.pupils()->navigator(), &DataNavigator::clicked);
        w.pupils()->navigator()->click(DataNavigator::Insert);
        QTRY_COMPARE(f.warnings, QStringList{QStringLiteral("「入学年度」は必ず入力してください。")});
        // Waiting a little longer shows that no second message follows the first.
        QTest::qWait(20);
        QCOMPARE(f.warnings.size(), 1);   // one refusal, one message
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(w.pupils()->model()->rowCount(), 1);
        QVERIFY(!w.pupils()->model()->isInserting());
        QVERIFY(w.pupils()->model()->isEditing());
    }

    void readingsAndLookupsReachTheRecord()
    {
        TForm_Edit w(f.s());
        w.show();
        const HouseholdFields &h = w.householdFields();
        h.motherYomi->clear();
        // A preedit event carries the kana being composed and a second event commits the kanji;
        // the form keeps the last preedit as the mother's reading and writes it to row 0, the
        // current household.
        QInputMethodEvent kana(QStringLiteral("さちこ"), {});
        QApplication::sendEvent(h.mother, &kana);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("幸子"));
        QApplication::sendEvent(h.mother, &commit);
        QCOMPARE(h.motherYomi->text(), QStringLiteral("さちこ"));
        QCOMPARE(w.guardians()->model()->value(0, QStringLiteral("MOTHER_YOMI")).toString(), QStringLiteral("さちこ"));

        // Picking a place name sets the postal code; Del empties the district.
        const int place = h.place->findData(QStringLiteral("1010021"));   // a seeded place name
        QVERIFY(place >= 0);
        Q_EMIT h.place->activated(place);
        QCOMPARE(h.zipcode->text(), QStringLiteral("1010021"));
        // Choosing a district and then pressing Delete empties it, which is stored as NULL in
        // TIKU_ID.
        Q_EMIT h.district->activated(0);
        QTest::keyClick(h.district, Qt::Key_Delete);
        // The full-width digits and dash typed here are expected back half-width from the
        // database.
        h.address->setText(QStringLiteral("２丁目１２－３"));
        // FormClose posts the household and returns true only when that succeeds.
        QVERIFY(w.FormClose());
        const QVariantMap id{{QStringLiteral(":P"), m_empty}};
        QCOMPARE(f.scalar(QStringLiteral("SELECT ZIPCODE FROM parent_mst WHERE PARENT_ID = :P"), id).toString(),
                 QStringLiteral("1010021"));
        QVERIFY(f.scalar(QStringLiteral("SELECT TIKU_ID FROM parent_mst WHERE PARENT_ID = :P"), id).isNull());
        QCOMPARE(f.scalar(QStringLiteral("SELECT ADDRESS FROM parent_mst WHERE PARENT_ID = :P"), id).toString(),
                 QStringLiteral("2丁目12-3"));
        QCOMPARE(f.scalar(QStringLiteral("SELECT MOTHER_YOMI FROM parent_mst WHERE PARENT_ID = :P"), id).toString(),
                 QStringLiteral("さちこ"));
    }

    void postalCodeTypedWithItsHyphen()
    {
        TForm_Edit w(f.s());
        w.show();
        const HouseholdFields &h = w.householdFields();
        h.zipcode->clear();
        // Typing the code with its hyphen and finishing editing selects the place whose data is
        // the seven digits; the stored code has no hyphen.
        QTest::keyClicks(h.zipcode, QStringLiteral("101-0021"));
        Q_EMIT h.zipcode->editingFinished();
        // The place name follows at once, as for the seven digits.
        QCOMPARE(h.place->currentText(), h.place->itemText(h.place->findData(QStringLiteral("1010021"))));
        QVERIFY(w.FormClose());
        QCOMPARE(f.scalar(QStringLiteral("SELECT ZIPCODE FROM parent_mst WHERE PARENT_ID = :P"),
                          {{QStringLiteral(":P"), m_empty}}).toString(),
                 QStringLiteral("1010021"));
    }

    void namesTakeWhatTheFieldHolds()
    {
        TForm_Edit w(f.s());
        // activate brings the window forward so typed characters reach the focused field.
        QVERIFY(f.activate(w));
        QVERIFY(w.guardians()->cursor()->moveTo(w.guardians()->list()->rowOfKey(m_yamada)));
        NameEdit *mei = w.pupilFields().mei;
        mei->setFocus();
        mei->selectAll();
        const QString longName = QStringLiteral("寿限無寿限無五劫の擦り切れ");   // 12 full-width, 20 bytes hold 10
        // The byte limit applies while typing, so only the first ten characters ever enter the
        // field; the stored name equals them and no warning is raised.
        f.type(longName);
        QCOMPARE(mei->text(), longName.left(10));   // seen as it is typed, not cut later
        QVERIFY(w.FormClose());
        QCOMPARE(f.scalar(QStringLiteral("SELECT MEI FROM student_mst WHERE HOGOSYA_ID = :H"),
                          {{QStringLiteral(":H"), m_yamada}}).toString(),
                 longName.left(10));
        QVERIFY(f.warnings.isEmpty());
    }

    void photoIsReadOnlyWhenShown()
    {
        // Gives the pupil of m_tanaka's household a 300 x 400 photo before the window opens.
        f.s().exec(QStringLiteral("UPDATE student_mst SET PHOTO = :P WHERE HOGOSYA_ID = :H"),
                   {{QStringLiteral(":P"), photoBytes(300, 400)}, {QStringLiteral(":H"), m_tanaka}});
        TForm_Edit w(f.s());
        w.show();
        w.guardians()->navigator()->click(DataNavigator::Next);   // 田中, with a photographed pupil
        PhotoFrame *frame = w.photo()->frame();
        // The hide button starts checked, so the photo is not loaded until asked for.
        QVERIFY(w.photo()->hideButton()->isChecked());
        QVERIFY(frame->picture().isNull());
        // Double-clicking the frame loads it at full size and fits the control into the 125
        // square: 300 x 125 / 400 = 93.75, truncated to 93, by 125.
        QTest::mouseDClick(frame, Qt::LeftButton);
        QCOMPARE(frame->picture().size(), QSize(300, 400));
        QCOMPARE(frame->imageControl()->size(), QSize(93, 125));

        // Moving to another household clears the picture; coming back and clicking show loads it
        // again.
        w.guardians()->navigator()->click(DataNavigator::Next);
        QVERIFY(frame->picture().isNull());
        w.guardians()->navigator()->click(DataNavigator::Prior);
        w.photo()->showButton()->click();
        QCOMPARE(frame->picture().size(), QSize(300, 400));
    }
};

QTEST_MAIN(TestRecordsEditor)
#include "tst_records_editor.moc"
