// The student search window, the guardian list and the guardian picker on
// both engines.
#include "RecordsFixture.h"

#include "data/datasets/DatasetModel.h"
#include "records/RecordCursor.h"
#include "records/RecordList.h"
#include "records/windows/TForm_Parent.h"
#include "records/windows/TForm_Select_Parent.h"
#include "records/windows/TForm_Student.h"
#include "widgets/DataNavigator.h"
#include "widgets/KeywordSearchBox.h"
#include "windows/RecordPane.h"
#include "widgets/EraDateEdit.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

using namespace pelmora;

namespace {

// Joins columns 0 and 1 of each row in list order. In the expected lists that is surname followed
// by given name.
QStringList listed(RecordList *list)
{
    QStringList names;
    for (int r = 0; r < list->rowCount(); ++r)
        names << list->index(r, 0).data().toString() + list->index(r, 1).data().toString();
    return names;
}

// The edit's text is not scrolled: from its start to its end the cursor
// moves the text's whole width.
bool showsWhole(QLineEdit *e)
{
    // Moves the cursor to the start and end, reading the centre of the cursor rectangle each time.
    // A scrolled edit would show a gap smaller than the text's advance. The one-pixel tolerance
    // absorbs rounding. The cursor is left at the end.
    e->home(false);
    const int start = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e->end(false);
    const int end = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return qAbs(end - start - e->fontMetrics().horizontalAdvance(e->text())) <= 1;
}

// Builds a style option carrying the current text and asks the style for the combo's edit-field
// rectangle. The text fits when its advance is no wider than that field.
bool showsWhole(const QComboBox *c)
{
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.currentText = c->currentText();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    return c->fontMetrics().horizontalAdvance(c->currentText()) <= field.width();
}

} // namespace

// Exercises the student search window, the guardian list and the guardian picker against the
// households and pupils seeded in init.
class TestRecordsSearch : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;
    // Household ids stored by init. m_empty names the household that has no pupils.
    int m_yamada = 0, m_tanaka = 0, m_empty = 0;

    // Converts the UTF-8 literals and fills the fixture's pupil record with designated
    // initializers. Every pupil gets nendo 2020, and moveOut defaults to a null QDate.
    int pupil(int household, int grade, const char *cls, const char *sei, const char *mei, const char *seiYomi,
              const char *meiYomi, bool boy, const QDate &birthday, int bangou, const QDate &moveOut = {})
    {
        return f.school().pupil({.household = household, .grade = grade, .classCode = QString::fromUtf8(cls),
                                 .bangou = bangou, .boy = boy, .sei = QString::fromUtf8(sei), .mei = QString::fromUtf8(mei),
                                 .seiYomi = QString::fromUtf8(seiYomi), .meiYomi = QString::fromUtf8(meiYomi),
                                 .birthday = birthday, .nendo = 2020, .moveOut = moveOut});
    }

private Q_SLOTS:
    // Seeds three households, with only the first given a postal code and address. The first has
    // two grade-2 pupils (a girl numbered 2, a boy numbered 3), and the second has a grade-2 boy
    // numbered 1 and a grade-1 boy with a move-out date. The third has none.
    void init()
    {
        try {
            f.open();
            m_yamada = f.household(QStringLiteral("山田"), QStringLiteral("やまだ"),
                                   {{QStringLiteral("ZIPCODE"), QStringLiteral("1010021")},
                                    {QStringLiteral("ADDRESS"), QStringLiteral("1-2 3")}});
            m_tanaka = f.household(QStringLiteral("田中"), QStringLiteral("たなか"));
            m_empty = f.household(QStringLiteral("鈴木"), QStringLiteral("すずき"));
            pupil(m_yamada, 2, "1", "山田", "花子", "やまだ", "はなこ", false, QDate(2018, 5, 1), 2);
            pupil(m_yamada, 2, "1", "山田", "太郎", "やまだ", "たろう", true, QDate(2018, 9, 1), 3);
            pupil(m_tanaka, 2, "1", "田中", "一郎", "たなか", "いちろう", true, QDate(2018, 4, 2), 1);
            // Moved out: still listed in this window.
            pupil(m_tanaka, 1, "1", "田中", "次郎", "たなか", "じろう", true, QDate(2019, 6, 1), 1, QDate(2025, 7, 1));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup() { f.close(); }

    // key is the sort button's id. Reading order puts the たなか surname first. By grade, class and
    // number, the grade-1 pupil leads and then numbers 1, 2, 3 follow. Keys 2 and 3 put the two
    // grade-2 boys before the girl: by reading for key 2, by earlier birthday for key 3.
    void sortKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("pupils");
        auto names = [](const char *s) { return QString::fromUtf8(s).split(QLatin1Char(',')); };
        QTest::newRow("氏名よみ") << 0 << names("田中一郎,田中次郎,山田太郎,山田花子");
        QTest::newRow("年組出席番号") << 1 << names("田中次郎,田中一郎,山田花子,山田太郎");
        QTest::newRow("年組氏名よみ, boys first") << 2 << names("田中次郎,田中一郎,山田太郎,山田花子");
        QTest::newRow("年組生年月日, boys first") << 3 << names("田中次郎,田中一郎,山田太郎,山田花子");
    }

    void sortKeys()
    {
        QFETCH(int, key);
        QFETCH(QStringList, pupils);
        TForm_Student w(f.s());
        // Clicking the button with this id reorders the list, and the compared order is the list's
        // row order.
        w.sortKeys()->button(key)->click();
        QCOMPARE(listed(w.pupils()->list()), pupils);
    }

    // The keyword matches anywhere in surname, given name or reading. A search with no hit leaves
    // an empty list, keeps the clear button enabled and blanks the pupil fields. Choosing a sort
    // key drops the filter, restoring all four pupils and disabling the clear button.
    void keywordAnywhereInNames()
    {
        TForm_Student w(f.s());
        w.show();
        w.searchBox()->keywordEdit()->setText(QStringLiteral("田"));
        QTest::keyClick(w.searchBox()->keywordEdit(), Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(w.pupils()->list()->rowCount(), 4);   // 山田 and 田中, the one who left too
        QVERIFY(w.searchBox()->clearButton()->isEnabled());

        w.searchBox()->keywordEdit()->setText(QStringLiteral("ろう"));   // inside a reading
        w.searchBox()->searchButton()->click();
        QCOMPARE(listed(w.pupils()->list()), QString::fromUtf8("田中一郎,田中次郎,山田太郎").split(QLatin1Char(',')));

        w.searchBox()->keywordEdit()->setText(QStringLiteral("佐藤"));
        w.searchBox()->searchButton()->click();
        QCOMPARE(w.pupils()->list()->rowCount(), 0);   // no hit: empty, 絞込解除 brings them back
        QVERIFY(w.searchBox()->clearButton()->isEnabled());
        QCOMPARE(w.pupilFields().sei->text(), QString());

        // Another sort key drops the filter.
        w.sortKeys()->button(1)->click();
        // Choosing another sort key drops the filter, so all four pupils return and the clear
        // button is disabled.
        QCOMPARE(w.pupils()->list()->rowCount(), 4);
        QVERIFY(!w.searchBox()->clearButton()->isEnabled());
        QVERIFY(f.warnings.isEmpty());
    }

    // Gives every household a long district name and group 12, and every pupil the same birthday
    // and move-in date. In both normal and search-only mode, the group, district and two date
    // fields must show their full text without scrolling. The group text is the district name, two
    // spaces, then the group number.
    void longValuesShowWhole()
    {
        f.school().district(QStringLiteral("飯田橋東"));
        const int group = f.school().walkingGroup(1, QStringLiteral("飯田橋東"), QStringLiteral("12"));
        f.s().exec(QStringLiteral("UPDATE parent_mst SET TOUKOU_ID = :G, TIKU_ID = 1"), {{QStringLiteral(":G"), group}});
        f.s().exec(QStringLiteral("UPDATE student_mst SET BIRTHDAY = :B, MOVEIN_DATE = :B"),
                   {{QStringLiteral(":B"), QDate(2018, 12, 28)}});
        for (bool searchOnly : {false, true}) {
            TForm_Student w(f.s());
            w.setSearchOnly(searchOnly);
            w.show();
            QApplication::processEvents();
            const HouseholdFields &h = w.householdFields();
            QCOMPARE(h.group->currentText(), QStringLiteral("飯田橋東  12班"));
            QVERIFY(showsWhole(h.group));
            QVERIFY(showsWhole(h.district));
            QCOMPARE(w.pupilFields().birthday->text(), QStringLiteral("平成30年12月28日"));
            QVERIFY(showsWhole(w.pupilFields().birthday));
            QVERIFY(showsWhole(w.pupilFields().moveInDate));
        }
    }

    // In search-only mode the keyword edit gets focus once the window is active. Every data panel
    // is disabled, the search area is coloured, and the pupil navigator hides Edit.
    void searchOnlyChangesNothing()
    {
        TForm_Student w(f.s());
        w.setSearchOnly(true);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(w.searchBox()->keywordEdit()->hasFocus());
        for (QGroupBox *panel : w.dataPanels())
            QVERIFY(!panel->isEnabled());
        QCOMPARE(w.searchBox()->keywordEdit()->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(w.searchBox()->palette().color(QPalette::Window), QColor(Qt::red));
        QVERIFY(!w.pupils()->navigator()->button(DataNavigator::Edit)->isVisible());
    }

    // The injected picker counts its calls and returns whatever offered holds. The pupil list
    // starts on the one shown first, whose household surname is 田中.
    void changingTheHousehold()
    {
        TForm_Student w(f.s());
        w.show();
        QVariant offered = m_empty;
        int asked = 0;
        w.setHouseholdPicker([&](QWidget *) { ++asked; return offered; });
        QCOMPARE(w.householdFields().sei->text(), QStringLiteral("田中"));   // 田中 一郎 first

        // Not in edit: refused, nothing changes.
        w.Button4Click();
        // Outside edit mode the picker is never called, and one warning is given instead.
        QCOMPARE(asked, 0);
        QCOMPARE(f.warnings.size(), 1);

        // Cancelled: the household stays.
        w.pupils()->navigator()->click(DataNavigator::Edit);
        // A null answer stands for a cancelled picker, so the household stays the same.
        offered = QVariant();
        w.Button4Click();
        QCOMPARE(asked, 1);
        QCOMPARE(w.householdFields().sei->text(), QStringLiteral("田中"));

        offered = m_empty;
        w.Button4Click();
        // The panel shows the new household at once, but student_mst keeps the old HOGOSYA_ID
        // until the navigator's Post.
        QCOMPARE(w.householdFields().sei->text(), QStringLiteral("鈴木"));   // the panel follows at once
        // The key is taken before posting so that both queries read the same pupil.
        const QVariant id = w.pupils()->cursor()->currentKey();
        QCOMPARE(f.scalar(QStringLiteral("SELECT HOGOSYA_ID FROM student_mst WHERE STUDENT_ID = :S"),
                          {{QStringLiteral(":S"), id}}).toInt(), m_tanaka);
        w.pupils()->navigator()->click(DataNavigator::Post);
        QCOMPARE(f.scalar(QStringLiteral("SELECT HOGOSYA_ID FROM student_mst WHERE STUDENT_ID = :S"),
                          {{QStringLiteral(":S"), id}}).toInt(), m_empty);
    }

    void refusedNumberIsCancelled_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("navigator ×") << false;
        QTest::newRow("Esc") << true;
    }

    // Typing letters into the class-number field and posting gives one warning naming that field
    // while keeping the typed text. Esc or Cancel restores the stored 1 and ends the edit without
    // closing. Moving to the next pupil then adds no warning.
    void refusedNumberIsCancelled()
    {
        QFETCH(bool, escape);
        f.realBoxes();
        TForm_Student w(f.s());
        QVERIFY(f.activate(w));
        QLineEdit *number = w.pupilFields().bangou;
        QCOMPARE(number->text(), QStringLiteral("1"));   // 田中 一郎
        w.pupils()->navigator()->click(DataNavigator::Edit);
        number->setFocus();
        number->selectAll();
        f.type(QStringLiteral("ab"));
        w.pupils()->navigator()->click(DataNavigator::Post);
        QTRY_COMPARE(f.warnings.size(), 1);   // one click, one message
        QCoreApplication::processEvents();
        QCOMPARE(f.warnings.size(), 1);
        QVERIFY(f.warnings.first().contains(QStringLiteral("出席番号")));
        QCOMPARE(number->text(), QStringLiteral("ab"));

        if (escape)
            QTest::keyClick(number, Qt::Key_Escape);
        else
            w.pupils()->navigator()->click(DataNavigator::Cancel);
        QCOMPARE(number->text(), QStringLiteral("1"));
        QVERIFY(w.isVisible());
        QVERIFY(!w.pupils()->cursor()->isEditing());
        w.pupils()->navigator()->click(DataNavigator::Next);
        QCOMPARE(w.pupils()->cursor()->current(), 1);
        QCOMPARE(f.warnings.size(), 1);
    }

    // The injected opener records each URL and reports success. Last selects a pupil of the
    // household with an address, and Btn_MapClick must open exactly one https URL. That URL ends
    // with the address, its spaces encoded as plus signs.
    void mapLinkOfTheHousehold()
    {
        TForm_Student w(f.s());
        QList<QUrl> opened;
        w.setUrlOpener([&](const QUrl &url) { opened << url; return true; });
        w.pupils()->navigator()->click(DataNavigator::Last);   // 山田 花子, household with an address
        QCOMPARE(w.householdFields().zipcode->text(), QStringLiteral("1010021"));
        w.Btn_MapClick();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toEncoded().startsWith("https://"));
        // The place name of the seeded postal code, then the address, as Shift_JIS.
        const QString place = w.householdFields().place->currentText();
        QVERIFY(!place.isEmpty());
        QVERIFY(opened.first().toEncoded().endsWith("1-2+3"));
        QVERIFY(f.warnings.isEmpty());

        // No browser took the address: said, not passed over.
        w.setUrlOpener([](const QUrl &) { return false; });
        // When the opener reports failure, the window warns that no map could be shown rather than
        // staying silent.
        w.Btn_MapClick();
        QCOMPARE(f.warnings, QStringList{QStringLiteral("地図を表示できませんでした。地図を開くブラウザが見つかりません。")});
    }

    // Guardians are listed by reading, so the household without pupils comes first. Moving on
    // shows the next household's two pupils, read-only. Insert and Delete are hidden.
    void guardianList()
    {
        TForm_Parent w(f.s());
        w.show();
        QCOMPARE(w.guardians()->list()->rowCount(), 3);
        QCOMPARE(w.guardians()->cursor()->currentKey().toInt(), m_empty);   // すずき first
        QCOMPARE(w.pupils()->model()->rowCount(), 0);                    // a household without pupils
        w.guardians()->navigator()->click(DataNavigator::Next);
        QCOMPARE(w.pupils()->model()->rowCount(), 2);
        QVERIFY(!(w.pupils()->model()->flags(w.pupils()->model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!w.guardians()->navigator()->button(DataNavigator::Insert)->isVisible());
        QVERIFY(!w.guardians()->navigator()->button(DataNavigator::Delete)->isVisible());

        // No hit: the whole list comes back.
        w.searchBox()->keywordEdit()->setText(QStringLiteral("佐藤"));
        // Unlike the student window, a search with no hit here restores the whole list and
        // disables the clear button.
        w.searchBox()->searchButton()->click();
        QCOMPARE(w.guardians()->list()->rowCount(), 3);
        QVERIFY(!w.searchBox()->clearButton()->isEnabled());
        w.searchBox()->keywordEdit()->setText(QStringLiteral("たな"));
        w.searchBox()->searchButton()->click();
        QCOMPARE(w.guardians()->list()->rowCount(), 1);
        QVERIFY(w.searchBox()->clearButton()->isEnabled());

        // A household without a surname is refused on close; the window stays.
        w.householdFields().sei->clear();
        // Closing with an empty surname is refused with the required-field warning and the window
        // stays. After a surname is set, close posts it to parent_mst.
        w.close();
        QTRY_COMPARE(f.warnings, QStringList{QStringLiteral("「姓」は必ず入力してください。")});
        QVERIFY(w.isVisible());
        w.householdFields().sei->setText(QStringLiteral("田仲"));
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT SEI FROM parent_mst WHERE PARENT_ID = :P"),
                          {{QStringLiteral(":P"), m_tanaka}}).toString(), QStringLiteral("田仲"));
    }

    // In the picker, a search with no hit leaves an empty list. Taking with nothing selected
    // warns, keeps the dialog open and leaves parentId null. After the clear button, searching for
    // 山 and taking accepts the dialog with that household's id.
    void guardianPicker()
    {
        TForm_Select_Parent w(f.s());
        w.show();
        QVERIFY(w.householdFields().hogosya->isReadOnly());
        w.searchBox()->keywordEdit()->setText(QStringLiteral("佐藤"));
        w.searchBox()->searchButton()->click();
        QCOMPARE(w.guardians()->list()->rowCount(), 0);   // no hit: an empty list here
        w.Button1Click();
        QCOMPARE(f.warnings.size(), 1);           // nothing to take
        QVERIFY(w.isVisible());
        QVERIFY(w.parentId().isNull());

        w.searchBox()->clearButton()->click();
        w.searchBox()->keywordEdit()->setText(QStringLiteral("山"));
        w.searchBox()->searchButton()->click();
        w.Button1Click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.parentId().toInt(), m_yamada);
    }
};

QTEST_MAIN(TestRecordsSearch)
#include "tst_records_search.moc"
