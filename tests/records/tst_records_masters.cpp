// The code table editors on both engines: what they show, posting on
// close, refused posts that keep the window open, lookups that store keys,
// the editable grid's keys, and the walking-group editor's leader list.
#include "RecordsFixture.h"

#include "windows/CommandRegistry.h"
#include "data/datasets/DatasetModel.h"
#include "records/ModelCursor.h"
#include "records/windows/MasterGridEditors.h"
#include "records/windows/RecordsCommands.h"
#include "records/windows/TForm_Toukouhan.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/HourMinuteEdit.h"
#include "widgets/LookupCombo.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace pelmora;

namespace {

using Factory = std::function<MasterGridWindow *(DataSession &)>;

// Returns a factory that builds a W on the given session and hands the caller a raw pointer, which
// each data-driven test wraps in a std::unique_ptr. Because the window type travels as a Factory,
// one data row can pick the editor under test.
template <typename W>
Factory make()
{
    return [](DataSession &s) { return new W(s); };
}

// Walks the header by visual position and maps each position to its model column with
// logicalIndex, skipping hidden columns. The titles therefore come out in the left-to-right order
// the user sees, not in model order. If model column 3 were dragged to the front, its title would
// be first.
QStringList shownTitles(const DataGrid *grid)
{
    QStringList titles;
    const QHeaderView *h = grid->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!grid->isColumnHidden(c))
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    return titles;
}

// Types a value into a cell the way the grid's cell editor writes it.
bool typeCell(MasterGridWindow &w, int row, const QString &column, const QVariant &value)
{
    // Finds the column by field name and writes through the model's setData, returning its result.
    // A write the model refuses makes the surrounding QVERIFY fail. Nothing goes through an editor
    // widget, so limits applied only while typing are not exercised here.
    return w.model()->setData(w.model()->index(row, w.model()->columnOf(column)), value);
}

} // namespace

// Lets QTest::addColumn<Factory> and QFETCH store the std::function in a QVariant; without it the
// data-driven tests would not compile.
Q_DECLARE_METATYPE(Factory)

class TestRecordsMasters : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;

private Q_SLOTS:
    // QtTest runs init before every test function and every data row, so each test opens a fresh
    // fixture. Staff 200 is entered before staff 100, so tests that expect 100 first show ordering
    // by STAFF_ID rather than by insertion. A thrown Error becomes a test failure carrying its
    // message instead of escaping the slot.
    void init()
    {
        try {
            f.open();
            f.school().staff(QStringLiteral("200"), QStringLiteral("佐藤 一郎"));
            f.school().staff(QStringLiteral("100"), QStringLiteral("山田 花子"));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup() { f.close(); }

    // One row per code-table editor: the expected window caption, the visible column titles in
    // shown order, and whether Enter moves to the next column. Only the staff, class and address
    // editors expect Enter to move on.
    void layout_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("enterMovesNext");
        auto list = [](const char *s) { return QString::fromUtf8(s).split(QLatin1Char(',')); };
        QTest::newRow("staff") << make<TForm_Staff>() << QStringLiteral("職員マスタ") << list("職員番号,氏名") << true;
        QTest::newRow("class") << make<TForm_Class>() << QStringLiteral("学級マスタ")
                               << list("学年,学級,学級名,担任氏名,副担任１氏名,副担任２氏名") << true;
        QTest::newRow("address") << make<TForm_Address>() << QStringLiteral("住所マスタ") << list("郵便番号,住所（地名）")
                                 << true;
        QTest::newRow("district") << make<TForm_Tiku>() << QStringLiteral("地区マスタ") << list("地区ID,地区名") << false;
        QTest::newRow("cleaning group") << make<TForm_Seisou>() << QStringLiteral("清掃班マスタ")
                                        << list("ID,清掃班名,担当職員名,集合場所,清掃場所") << false;
        QTest::newRow("cleaning role") << make<TForm_Seisouyaku>() << QStringLiteral("清掃班役割分担マスタ")
                                       << list("清掃役ID,役割分担") << false;
        QTest::newRow("club") << make<TForm_Club>() << QStringLiteral("部活動等マスタ") << list("部活動ID,部活動等名")
                              << false;
    }

    // Checks the frame shared by every MasterGridWindow: the caption, the shown columns, the Enter
    // behaviour, and the close button's label and default status. It also checks that the frame
    // has no close hint and that a label carries the Ctrl+Del deletion hint.
    void layout()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, caption);
        QFETCH(QStringList, titles);
        QFETCH(bool, enterMovesNext);
        // The unique_ptr deletes the window even when a failing QCOMPARE returns early from the
        // function.
        std::unique_ptr<MasterGridWindow> w(factory(f.s()));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(shownTitles(w->grid()), titles);
        QCOMPARE(w->grid()->enterMovesToNextColumn(), enterMovesNext);
        QCOMPARE(w->closeButton()->text(), QStringLiteral("閉じる"));
        QVERIFY(w->closeButton()->isDefault());
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(w->findChild<QLabel *>() != nullptr);
        // Every label is scanned because a window can hold several; the check just above only
        // proves that one exists.
        bool hint = false;
        for (const QLabel *l : w->findChildren<QLabel *>())
            hint = hint || l->text() == QStringLiteral("データの削除は、[Ctrl]＋[Del]");
        QVERIFY(hint);
        // An empty warning list shows that building the window over the seeded data reported
        // nothing.
        QVERIFY(f.warnings.isEmpty());
    }

    // The class editor must show its special-support note in bold red. It must also hide its id
    // column and the three staff-key columns, leaving only the name columns listed in layout_data.
    // The cleaning-group editor likewise hides its TEACHER key.
    void classNoteAndHiddenKeys()
    {
        TForm_Class w(f.s());
        QLabel *note = w.specialSupportNote();
        QCOMPARE(note->text(), QStringLiteral("特別支援学級は学年を 9 にしてください。"));
        QVERIFY(note->font().bold());
        QCOMPARE(note->palette().color(QPalette::WindowText), QColor(Qt::red));
        for (const char *hidden : {"CLASS_ID", "TANNIN", "FUKUTAN1", "FUKUTAN2"})
            QVERIFY(w.grid()->isColumnHidden(w.model()->columnOf(QString::fromLatin1(hidden))));
        TForm_Seisou cleaning(f.s());
        QVERIFY(cleaning.grid()->isColumnHidden(cleaning.model()->columnOf(QStringLiteral("TEACHER"))));
        // The test passes when column 0 of the first row is not editable, or when the table has no
        // rows, so it does not depend on seed data in seisou_mst.
        QVERIFY(!(cleaning.model()->flags(cleaning.model()->index(0, 0)) & Qt::ItemIsEditable) || cleaning.model()->rowCount() == 0);
    }

    // The appended row is never left. Button1Click alone must post it and hide the window. The
    // test expects a stored class name of 3-1 even though only grade 3 and class 1 were typed.
    void closingPostsThePendingRow()
    {
        TForm_Class w(f.s());
        w.show();
        QVERIFY(w.grid()->appendRow());
        QVERIFY(typeCell(w, 0, QStringLiteral("GAKUNEN"), QStringLiteral("3")));
        QVERIFY(typeCell(w, 0, QStringLiteral("CLASS"), QStringLiteral("1")));
        w.Button1Click();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT CLASS_NAME FROM class_mst WHERE GAKUNEN = 3")).toString(),
                 QStringLiteral("3-1"));
        // A special-support class is a class like any other.
        TForm_Class again(f.s());
        // The first window's row is now stored and loaded, so the row appended here is row 1. The
        // return values below go unchecked; the final count of 2 is what shows that both classes
        // were stored.
        again.show();
        again.grid()->appendRow();
        typeCell(again, 1, QStringLiteral("GAKUNEN"), 9);
        typeCell(again, 1, QStringLiteral("CLASS"), QStringLiteral("ひ"));
        again.Button1Click();
        QVERIFY(!again.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM class_mst")).toInt(), 2);
    }

    // Three refused posts, each with the exact warning expected. The second row collides with the
    // grade 1, class 1 row that the test body inserts before opening the window.
    void refusedPostKeepsTheWindowOpen_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("class without its class code")
            << make<TForm_Class>() << QVariantMap{{QStringLiteral("GAKUNEN"), 2}}
            << QStringLiteral("「学級」は必ず入力してください。");
        QTest::newRow("a grade and class that exist")
            << make<TForm_Class>() << QVariantMap{{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("1")}}
            << QStringLiteral("学年「1」、学級「1」のデータはすでに登録されています。");
        QTest::newRow("staff without a name")
            << make<TForm_Staff>() << QVariantMap{{QStringLiteral("STAFF_ID"), QStringLiteral("300")}}
            << QStringLiteral("「氏名」は必ず入力してください。");
    }

    void refusedPostKeepsTheWindowOpen()
    {
        QFETCH(Factory, factory);
        QFETCH(QVariantMap, row);
        QFETCH(QString, message);
        // This seed is needed only by the duplicate row. For the other rows it is an unrelated
        // class record.
        f.s().insert(QStringLiteral("class_mst"), {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("1")}});

        std::unique_ptr<MasterGridWindow> w(factory(f.s()));
        w->show();
        QVERIFY(w->grid()->appendRow());
        // The appended row is the last one. For the class editor the seeded class plus the new row
        // give rowCount 2, so r is 1. For staff the two seeded members put r at 2.
        const int r = w->model()->rowCount() - 1;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            QVERIFY(typeCell(*w, r, it.key(), it.value()));
        w->Button1Click();
        // QTRY_COMPARE waits for the warning through the event loop. After the refusal the window
        // must still be shown, still inserting and still on row r, so nothing typed is lost.
        QTRY_COMPARE(f.warnings, QStringList{message});
        QVERIFY(w->isVisible());
        QVERIFY(w->model()->isInserting());
        QCOMPARE(w->model()->editRow(), r);
    }

    // A staff row appended and never typed into, and a walking group inserted through the
    // navigator and left blank, are both dropped on close. The test expects no warning and the
    // staff count to stay at the two seeded rows.
    void emptyNewRowsAreDroppedOnClose()
    {
        TForm_Staff staff(f.s());
        staff.show();
        QVERIFY(staff.grid()->appendRow());
        staff.Button1Click();
        QVERIFY(!staff.isVisible());

        TForm_Toukouhan groups(f.s());
        groups.show();
        groups.navigator()->click(DataNavigator::Insert);
        QVERIFY(groups.model()->isInserting());
        groups.Button1Click();
        QVERIFY(!groups.isVisible());
        // Lets any queued warning arrive before the empty-warnings check, so a late message would
        // still fail the test.
        QCoreApplication::processEvents();
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM staff_mst")).toInt(), 2);
    }

    // Opening the editor on the homeroom-name cell installs a LookupCombo as the index widget. The
    // list shows names, but posting must store the chosen staff id: choosing item 1 stores 200 in
    // TANNIN.
    void teacherLookupStoresTheStaffId()
    {
        f.s().insert(QStringLiteral("class_mst"), {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("1")}});
        TForm_Class w(f.s());
        w.show();
        const QModelIndex cell = w.model()->index(0, w.model()->columnOf(QStringLiteral("TANNINNAME")));
        w.grid()->setCurrentIndex(cell);
        w.grid()->edit(cell);
        auto *combo = qobject_cast<LookupCombo *>(w.grid()->indexWidget(cell));
        QVERIFY(combo);
        // Listed in STAFF_ID order, whatever order they were entered in.
        QCOMPARE(combo->itemText(0), QStringLiteral("山田 花子"));
        QCOMPARE(combo->itemText(1), QStringLiteral("佐藤 一郎"));
        QCOMPARE(combo->maxVisibleItems(), 25);
        // Emitting activated stands in for picking an item from the popup without opening it.
        Q_EMIT combo->activated(1);
        QCOMPARE(cell.data().toString(), QStringLiteral("佐藤 一郎"));
        w.Button1Click();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT TANNIN FROM class_mst")).toString(), QStringLiteral("200"));
    }

    // Drives the staff grid with real key clicks to check input-method switching, row creation and
    // removal at the bottom, posting on leaving a row, Ctrl+Del with its confirmation, and the
    // alternating row tint.
    void gridKeys()
    {
        TForm_Staff w(f.s());
        w.show();
        DataGrid *g = w.grid();
        const int id = w.model()->columnOf(QStringLiteral("STAFF_ID"));
        const int name = w.model()->columnOf(QStringLiteral("NAME"));
        QCOMPARE(w.model()->rowCount(), 2);
        QCOMPARE(w.model()->index(0, id).data().toString(), QStringLiteral("100"));   // STAFF_ID order

        // Input mode follows the column.
        g->setCurrentIndex(w.model()->index(0, id));
        // The id column turns the input method off and the name column turns it on. Enter moves
        // from id to name because the staff editor has enterMovesToNextColumn set.
        QVERIFY(!g->testAttribute(Qt::WA_InputMethodEnabled));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentIndex().column(), name);
        QVERIFY(g->testAttribute(Qt::WA_InputMethodEnabled));

        // Enter on the last column of the last row, or Down there, starts a new row;
        // left untouched it goes away again.
        g->setCurrentIndex(w.model()->index(1, name));
        // Enter on the last column of the last row appends row 2 and puts the cursor on its id
        // column. Down on that empty row adds nothing more. Up leaves it untouched, so it is
        // cancelled and the model is no longer editing.
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(w.model()->rowCount(), 3);
        QVERIFY(w.model()->isInserting());
        QCOMPARE(g->currentIndex(), w.model()->index(2, id));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w.model()->rowCount(), 3);   // not a second empty row
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(w.model()->rowCount(), 2);
        QVERIFY(!w.model()->isEditing());

        // A new row typed and left is posted.
        QTest::keyClick(g, Qt::Key_Down);
        // The first Down appends a new row again. The second one, on that still-empty row, must
        // not add another, so the count stays at 3 before typing.
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w.model()->rowCount(), 3);
        QVERIFY(typeCell(w, 2, QStringLiteral("STAFF_ID"), QStringLiteral("300")));
        QVERIFY(typeCell(w, 2, QStringLiteral("NAME"), QStringLiteral("鈴木 次郎")));
        // Leaving the typed row with Up posts it, and the query then sees staff 300.
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(f.scalar(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '300'")).toString(),
                 QStringLiteral("鈴木 次郎"));

        // Ctrl+Del asks; No keeps the row, Yes deletes it.
        f.answer = false;
        // With f.answer false the one recorded question is answered No and all three rows stay.
        // With f.answer true the next Ctrl+Del removes a stored row, so the table falls back to
        // two.
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.questions.size(), 1);
        QCOMPARE(w.model()->rowCount(), 3);
        f.answer = true;
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.model()->rowCount(), 2);
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM staff_mst")).toInt(), 2);
        // The grid paints alternating rows, and the alternate colour comes from
        // DataGrid::alternateTint.
        QCOMPARE(g->palette().color(QPalette::AlternateBase), DataGrid::alternateTint());
        QVERIFY(g->alternatingRowColors());
    }

    // A row typed below the last and deleted before it was left was never
    // stored: the deletion drops it, posts nothing and says nothing more.
    void deletingANewRowCancelsIt_data()
    {
        // Covers a new row with every required field, one still missing the name (which would be
        // refused if posted), and the first row of an empty district grid.
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QVariantMap>("typed");
        QTest::addColumn<QString>("table");
        QTest::newRow("staff with a name") << make<TForm_Staff>()
                                           << QVariantMap{{QStringLiteral("STAFF_ID"), QStringLiteral("300")},
                                                          {QStringLiteral("NAME"), QStringLiteral("鈴木 次郎")}}
                                           << QStringLiteral("staff_mst");
        QTest::newRow("staff without a name")
            << make<TForm_Staff>() << QVariantMap{{QStringLiteral("STAFF_ID"), QStringLiteral("300")}}
            << QStringLiteral("staff_mst");
        QTest::newRow("district into an empty grid")
            << make<TForm_Tiku>() << QVariantMap{{QStringLiteral("TIKU"), QStringLiteral("北町")}}
            << QStringLiteral("tiku_mst");
    }

    // Deleting a row that is being inserted must cancel it. The test expects one confirmation, the
    // row gone, the model out of edit, no warning, and the stored count unchanged both right away
    // and after the close post.
    void deletingANewRowCancelsIt()
    {
        QFETCH(Factory, factory);
        QFETCH(QVariantMap, typed);
        QFETCH(QString, table);
        // The count query is built from each row's table name, so the same body serves staff_mst
        // and tiku_mst.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
        const int stored = f.scalar(count).toInt();
        std::unique_ptr<MasterGridWindow> w(factory(f.s()));
        w->show();
        DataGrid *g = w->grid();
        const int rows = w->model()->rowCount();
        // Only a grid with rows needs its cursor on the last row first. In the empty district
        // grid, index(rows - 1, ...) would have row -1, and Down alone starts the first row.
        if (rows > 0)
            g->setCurrentIndex(w->model()->index(rows - 1, g->horizontalHeader()->logicalIndex(0)));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w->model()->rowCount(), rows + 1);
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            QVERIFY(typeCell(*w, rows, it.key(), it.value()));
        // Another cell of the same row, as a click there.
        g->setCurrentIndex(w->model()->index(rows, g->horizontalHeader()->logicalIndex(1)));
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.questions.size(), 1);
        QCOMPARE(w->model()->rowCount(), rows);
        QVERIFY(!w->model()->isEditing());
        QCoreApplication::processEvents();
        // On failure, QVERIFY2 prints every collected warning, one per line.
        QVERIFY2(f.warnings.isEmpty(), qPrintable(f.warnings.join(u'\n')));
        QCOMPARE(f.scalar(count).toInt(), stored);
        w->Button1Click();
        QVERIFY(!w->isVisible());
        QCOMPARE(f.scalar(count).toInt(), stored);
    }

    // Blanking the name of a stored row and moving to another row triggers the required-name
    // refusal. The cursor is then put back on row 0 after the move (hence QTRY_COMPARE), the row
    // stays in edit, and the stored name is unchanged.
    void leavingARefusedRowKeepsIt()
    {
        TForm_Staff w(f.s());
        w.show();
        DataGrid *g = w.grid();
        g->setCurrentIndex(w.model()->index(0, w.model()->columnOf(QStringLiteral("NAME"))));
        QVERIFY(typeCell(w, 0, QStringLiteral("NAME"), QString()));
        g->setCurrentIndex(w.model()->index(1, w.model()->columnOf(QStringLiteral("NAME"))));
        QTRY_COMPARE(g->currentIndex().row(), 0);
        QCOMPARE(f.warnings, QStringList{QStringLiteral("「氏名」は必ず入力してください。")});
        QCOMPARE(w.model()->editRow(), 0);
        QCOMPARE(f.scalar(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '100'")).toString(),
                 QStringLiteral("山田 花子"));
    }

    // One run per answer to the reload question.
    void anotherUsersChangeOffersAReload_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("read it again") << true;
        QTest::newRow("keep the edit") << false;
    }
    // A second DataSession, built under another user name with the same settings, changes staff
    // 100 after this window has loaded it. Editing and leaving the same row must raise the
    // other-user question, not a warning. On reload the row shows the other user's value and
    // leaves edit. When the edit is kept the row stays in edit with the typed text. Either way the
    // database holds the other user's value and the cursor stays on the row.
    void anotherUsersChangeOffersAReload()
    {
        QFETCH(bool, reload);
        f.answer = reload;
        TForm_Staff w(f.s());
        w.show();
        DataGrid *g = w.grid();
        const int name = w.model()->columnOf(QStringLiteral("NAME"));
        // The row is looked up by key rather than assumed. With only two rows, 1 - row is always
        // the other one.
        const int row = w.model()->findRow(QStringLiteral("STAFF_ID"), QStringLiteral("100"));
        {
            // The inner scope ends the other session's lifetime before this window's edit begins.
            DataSession other(QStringLiteral("OtherUser"));
            other.configure(f.s().settings());
            other.exec(QStringLiteral("UPDATE staff_mst SET NAME = :N WHERE STAFF_ID = '100'"),
                       {{QStringLiteral(":N"), QStringLiteral("山田 花江")}});
        }
        g->setCurrentIndex(w.model()->index(row, name));
        QVERIFY(typeCell(w, row, QStringLiteral("NAME"), QStringLiteral("山田 春子")));
        g->setCurrentIndex(w.model()->index(1 - row, name));

        QTRY_COMPARE(f.questions.size(), 1);
        QCOMPARE(f.questions.first(), QStringLiteral("このデータは他の利用者によって変更または削除されています。"
                                                     "最新の内容を読み込み直しますか？"));
        QTRY_COMPARE(g->currentIndex().row(), row);
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(w.model()->isEditing(), !reload);
        QCOMPARE(w.model()->index(row, name).data().toString(),
                 reload ? QStringLiteral("山田 花江") : QStringLiteral("山田 春子"));
        QCOMPARE(f.scalar(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '100'")).toString(),
                 QStringLiteral("山田 花江"));
    }

    // Five ways to start the first row of an emptied table: typing straight into the grid, Down,
    // Insert, a click and a double click. The typed values go into successive shown columns,
    // starting from the first editable one. check and stored give the query that reads the result
    // after the close post.
    void emptyGridTakesItsFirstRow_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("typed");   // column by column, from the first that takes input
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("stored");
        const QString staff = QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '000030'");
        const QString club = QStringLiteral("SELECT CLUB FROM club_mst WHERE CLUB_ID = 3");
        QTest::newRow("staff, typing") << make<TForm_Staff>() << "staff_mst" << "type"
                                       << QStringList{QStringLiteral("000030"), QStringLiteral("鈴木 次郎")} << staff
                                       << QStringLiteral("鈴木 次郎");
        // 1 Enter 2 Enter: the grade, then the class, then the class name.
        QTest::newRow("class, Down") << make<TForm_Class>() << "class_mst" << "Down"
                                     << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ひまわり")}
                                     << QStringLiteral("SELECT CLASS_NAME FROM class_mst WHERE GAKUNEN = 1 AND CLASS = '2'")
                                     << QStringLiteral("ひまわり");
        // Only one value is typed for the cleaning group: its column 0 is not editable (as
        // classNoteAndHiddenKeys allows), so the first value lands in the group-name column.
        QTest::newRow("cleaning group, Insert") << make<TForm_Seisou>() << "seisou_mst" << "Insert"
                                                << QStringList{QStringLiteral("北校舎班")}
                                                << QStringLiteral("SELECT HANNAME FROM seisou_mst") << QStringLiteral("北校舎班");
        QTest::newRow("club, click") << make<TForm_Club>() << "club_mst" << "click"
                                     << QStringList{QStringLiteral("3"), QStringLiteral("野球部")} << club
                                     << QStringLiteral("野球部");
        QTest::newRow("club, double click") << make<TForm_Club>() << "club_mst" << "double click"
                                            << QStringList{QStringLiteral("3"), QStringLiteral("野球部")} << club
                                            << QStringLiteral("野球部");
    }

    void emptyGridTakesItsFirstRow()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, table);
        QFETCH(QString, gesture);
        QFETCH(QStringList, typed);
        QFETCH(QString, check);
        QFETCH(QString, stored);
        // Empties the table so every gesture starts from a grid with no rows.
        f.s().exec(QStringLiteral("DELETE FROM ") + table);
        std::unique_ptr<MasterGridWindow> w(factory(f.s()));
        QVERIFY(f.activate(*w));
        DataGrid *g = w->grid();
        DatasetModel *m = w->model();
        g->setFocus();
        QCOMPARE(m->rowCount(), 0);

        const QPoint inside(12, 6);
        // inside is a viewport point near the top-left corner. The grid is empty, so the click and
        // double click land on no row.
        if (gesture == QLatin1String("Down"))
            QTest::keyClick(g, Qt::Key_Down);
        else if (gesture == QLatin1String("Insert"))
            QTest::keyClick(g, Qt::Key_Insert);
        else if (gesture == QLatin1String("click"))
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, inside);
        else if (gesture == QLatin1String("double click"))
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, inside);
        if (gesture != QLatin1String("type")) {
            QCOMPARE(m->rowCount(), 1);
            QVERIFY(m->isInserting());
        }

        // Enter moves on where the window says so, Tab everywhere.
        const Qt::Key next = g->enterMovesToNextColumn() ? Qt::Key_Return : Qt::Key_Tab;
        // Before each value after the first, the move key is pressed: Return for the class editor,
        // Tab for the club editor. For staff, with Return, the id and name are typed on one row.
        for (int i = 0; i < typed.size(); ++i) {
            if (i > 0)
                f.press(next);
            f.type(typed[i]);
        }
        // Commits the last open editor into the model without leaving the row. So the row must
        // still be inserting, and nothing may be in the table yet.
        g->commitOpenEditor();
        QCOMPARE(m->rowCount(), 1);
        QVERIFY(m->isInserting());   // moving between the cells of a row posts nothing
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0);
        // Each value landed in its own column, in the order the columns are shown.
        const QHeaderView *header = g->horizontalHeader();
        // Collection starts at the first shown editable column and then takes every following
        // shown column, stopping after as many values as were typed. For the class row the hidden
        // CLASS_ID is skipped and grade, class and class name give 1, 2 and the typed name.
        QStringList landed;
        for (int v = 0; v < header->count() && landed.size() < typed.size(); ++v) {
            const QModelIndex cell = m->index(0, header->logicalIndex(v));
            if (!g->isColumnHidden(cell.column()) && (landed.size() > 0 || (m->flags(cell) & Qt::ItemIsEditable)))
                landed << cell.data(Qt::EditRole).toString();
        }
        QCOMPARE(landed, typed);

        // Closing posts the inserted row, and the check query must return the last typed value.
        w->Button1Click();
        QVERIFY(!w->isVisible());
        QCOMPARE(f.scalar(check).toString(), stored);
        QVERIFY(f.warnings.isEmpty());
    }

    // Down from the last row starts row 2. Return after the id only moves to the name column and
    // posts nothing. Return from the name column, the last one, leaves the row, so it is posted
    // and row 3 begins.
    void enterPostsWhenTheRowIsLeft()
    {
        TForm_Staff w(f.s());
        QVERIFY(f.activate(w));
        DataGrid *g = w.grid();
        const int name = w.model()->columnOf(QStringLiteral("NAME"));
        g->setFocus();
        g->setCurrentIndex(w.model()->index(1, w.model()->columnOf(QStringLiteral("STAFF_ID"))));
        f.press(Qt::Key_Down);
        f.type(QStringLiteral("000030"));
        f.press(Qt::Key_Return);
        QCOMPARE(g->currentIndex(), w.model()->index(2, name));
        QVERIFY(f.warnings.isEmpty());   // not posted yet: no "「氏名」は必ず入力してください。"
        QVERIFY(w.model()->isInserting());
        f.type(QStringLiteral("鈴木 次郎"));
        f.press(Qt::Key_Return);   // from the last column on into a new row: the row is left
        QCOMPARE(f.scalar(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '000030'")).toString(),
                 QStringLiteral("鈴木 次郎"));
        QCOMPARE(g->currentIndex().row(), 3);
        QVERIFY(f.warnings.isEmpty());
    }

    // A new row reusing the key 100 must produce exactly one warning, and that warning must name
    // the key. The cursor goes back to the refused row 2, which stays the edit row, and the stored
    // count stays at 2.
    void duplicateKeyIsToldOnce()
    {
        f.realBoxes();
        TForm_Staff w(f.s());
        QVERIFY(f.activate(w));
        DataGrid *g = w.grid();
        g->setFocus();
        g->setCurrentIndex(w.model()->index(1, w.model()->columnOf(QStringLiteral("STAFF_ID"))));
        f.press(Qt::Key_Down);
        f.type(QStringLiteral("100"));
        f.press(Qt::Key_Return);
        f.type(QStringLiteral("重複 太郎"));
        f.press(Qt::Key_Return);
        QTRY_COMPARE(f.warnings.size(), 1);
        // The extra event pass gives a possible second warning time to arrive, so the following
        // count of 1 proves there was only one.
        QCoreApplication::processEvents();
        QCOMPARE(f.warnings.size(), 1);
        QVERIFY(f.warnings.first().contains(QStringLiteral("100")));
        QCOMPARE(w.model()->editRow(), 2);
        QTRY_COMPARE(g->currentIndex().row(), 2);
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM staff_mst")).toInt(), 2);
    }

    // The row names state how many of the typed characters the name field keeps: 10 of 28
    // full-width, 20 of 25 half-width.
    void cellTakesWhatTheFieldHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString longName = QStringLiteral("寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末");   // 28
        QTest::newRow("full-width: 10 of 28") << longName << longName.left(10);
        QTest::newRow("half-width: 20 of 25") << QString(25, u'x') << QString(20, u'x');
    }

    // Typing into the current name cell opens a QLineEdit editor. The editor already shows the
    // cut-down text while typing. Return commits it, closing posts it, and the database holds the
    // same cut-down value.
    void cellTakesWhatTheFieldHolds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TForm_Staff w(f.s());
        QVERIFY(f.activate(w));
        DataGrid *g = w.grid();
        const QModelIndex cell = w.model()->index(0, w.model()->columnOf(QStringLiteral("NAME")));
        g->setFocus();
        g->setCurrentIndex(cell);
        f.type(typed);
        auto *editor = qobject_cast<QLineEdit *>(g->indexWidget(cell));
        QVERIFY(editor);
        QCOMPARE(editor->text(), kept);   // seen as it is typed
        f.press(Qt::Key_Return);
        w.Button1Click();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.scalar(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '100'")).toString(), kept);
    }

    // Cancels the refused edit either with the navigator's Cancel button or with Esc in the time
    // field.
    void refusedTimeIsCancelled_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("navigator ×") << false;
        QTest::newRow("Esc") << true;
    }

    // An unreadable meeting time posted through the navigator gives one warning naming the
    // meeting-time field and leaves Cancel enabled. Either way of cancelling restores the stored
    // empty time, keeps the window open and ends the edit. Moving to the next group afterwards
    // adds no further warning.
    void refusedTimeIsCancelled()
    {
        QFETCH(bool, escape);
        f.school().walkingGroup(1, QStringLiteral("東"), QStringLiteral("1"));
        f.school().walkingGroup(2, QStringLiteral("西"), QStringLiteral("2"));
        f.realBoxes();
        TForm_Toukouhan w(f.s());
        QVERIFY(f.activate(w));
        QLineEdit *time = w.meetingTimeEdit();
        time->setFocus();
        time->setText(QStringLiteral("ab745"));
        w.navigator()->click(DataNavigator::Post);
        QTRY_COMPARE(f.warnings.size(), 1);   // one click, one message
        QCoreApplication::processEvents();
        QCOMPARE(f.warnings.size(), 1);
        QVERIFY(f.warnings.first().contains(QStringLiteral("集合時刻")));
        QVERIFY(w.navigator()->button(DataNavigator::Cancel)->isEnabled());

        if (escape)
            QTest::keyClick(time, Qt::Key_Escape);
        else
            w.navigator()->click(DataNavigator::Cancel);
        QCOMPARE(time->text(), QString());   // the stored value: no time
        QVERIFY(w.isVisible());
        QVERIFY(!w.model()->isEditing());
        w.navigator()->click(DataNavigator::Next);
        QCOMPARE(w.cursor()->current(), 1);
        QCOMPARE(f.warnings.size(), 1);
    }

    // With staff_mst dropped, constructing the window reports one query error and returns with an
    // empty model, so the test keeps running.
    void staffReadFailure()
    {
        f.s().exec(QStringLiteral("DROP TABLE staff_mst"));
        TForm_Staff w(f.s());
        QCOMPARE(f.warnings, QStringList{QStringLiteral("職員クエリー.SQLエラー")});
        QCOMPARE(w.model()->rowCount(), 0);
    }

    // After registerRecordsCommands, every launcher name must be found by hasCommand. QVERIFY2
    // prints the missing name.
    void launchersAreRegistered()
    {
        registerRecordsCommands();
        for (const char *name : {"Btn_Staff_mst", "Btn_Class_mst", "Btn_Address_mst", "Btn_Tiku_mst", "Btn_Seisou_mst",
                                 "Btn_Seisou_yaku", "Btn_Club_mst", "Btn_Toukou_mst"})
            QVERIFY2(hasCommand(QString::fromLatin1(name)), name);
    }

    // The east group has two households. One has pupils in grades 3 and 5. The other has a pupil
    // with a move-out date and one in grade 7. The west group's household has no pupils. The
    // leader and the 7:30 meeting time are written straight to toukou_mst. The leader list must
    // hold only the first household's two pupils, highest grade first, with the stored leader
    // selected.
    void leaderCandidatesFollowTheGroup()
    {
        const int east = f.school().walkingGroup(1, QStringLiteral("東"), QStringLiteral("1"));
        const int west = f.school().walkingGroup(2, QStringLiteral("西"), QStringLiteral("2"));
        const int h1 = f.household(QStringLiteral("山田"), QStringLiteral("やまだ"), {{QStringLiteral("TOUKOU_ID"), east}});
        const int h2 = f.household(QStringLiteral("田中"), QStringLiteral("たなか"), {{QStringLiteral("TOUKOU_ID"), east}});
        f.household(QStringLiteral("西村"), QStringLiteral("にしむら"), {{QStringLiteral("TOUKOU_ID"), west}});
        const int taro = f.pupil(h1, 3, QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"));
        f.pupil(h1, 5, QStringLiteral("2"), QStringLiteral("山田"), QStringLiteral("一郎"));
        f.pupil(h2, 6, QStringLiteral("1"), QStringLiteral("田中"), QStringLiteral("去"),
                {{QStringLiteral("MOVEOUT_DATE"), QDate(2025, 3, 31)}});
        f.pupil(h2, 7, QStringLiteral("1"), QStringLiteral("田中"), QStringLiteral("中学"));
        f.s().exec(QStringLiteral("UPDATE toukou_mst SET HANTYO_ID = :L, MEETINGTIME = :T WHERE TOUKOU_ID = :G"),
                   {{QStringLiteral(":L"), taro}, {QStringLiteral(":T"), QTime(7, 30)}, {QStringLiteral(":G"), east}});

        TForm_Toukouhan w(f.s());
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("登校班マスタ"));
        QCOMPARE(w.cursor()->current(), 0);
        LookupCombo *leader = w.leaderCombo();
        QCOMPARE(leader->count(), 2);
        QCOMPARE(leader->itemText(0), QStringLiteral("5-2 山田 一郎"));   // highest grade first
        QCOMPARE(leader->itemText(1), QStringLiteral("3-1 山田 太郎"));
        QCOMPARE(leader->currentText(), QStringLiteral("3-1 山田 太郎"));
        QCOMPARE(w.meetingTimeEdit()->text(), QStringLiteral("7:30"));
        QCOMPARE(shownTitles(w.grid()), QString::fromUtf8("班ID,地区ID,登校地区,班,班長,名,集合場所,集合時刻").split(QLatin1Char(',')));
        // The grid's HANTYOSEI column shows the leader's surname.
        QCOMPARE(w.model()->index(0, w.model()->columnOf(QStringLiteral("HANTYOSEI"))).data().toString(), QStringLiteral("山田"));

        // Del empties the leader; a typed time is read as h:nn.
        QTest::keyClick(leader, Qt::Key_Delete);
        // postPending must succeed. The emptied leader is stored as NULL, and the typed time is
        // shown back in the same h:nn form.
        w.meetingTimeEdit()->setText(QStringLiteral("7:05"));
        QVERIFY(w.postPending());
        QVERIFY(f.scalar(QStringLiteral("SELECT HANTYO_ID FROM toukou_mst WHERE TOUKOU_ID = :G"), {{QStringLiteral(":G"), east}}).isNull());
        QCOMPARE(w.meetingTimeEdit()->text(), QStringLiteral("7:05"));

        // The next group offers its own pupils (none here: its pupil's household has none).
        w.navigator()->click(DataNavigator::Next);
        // The west group's only household has no pupils, so its list is empty.
        QCOMPARE(leader->count(), 0);

        // An inserted group has no leader list until it is posted.
        w.navigator()->click(DataNavigator::Prior);
        // Going back refills the east group's two candidates, and Insert then empties the list.
        // Posting the new group (district 3, group 1) brings the table to three groups without
        // warnings. Its list stays empty because no household belongs to it.
        QCOMPARE(leader->count(), 2);
        w.navigator()->click(DataNavigator::Insert);
        QVERIFY(w.model()->isInserting());
        QCOMPARE(leader->count(), 0);
        w.districtIdEdit()->setText(QStringLiteral("3"));
        w.districtEdit()->setText(QStringLiteral("南"));
        w.groupEdit()->setText(QStringLiteral("1"));
        w.navigator()->click(DataNavigator::Post);
        QVERIFY(!w.model()->isEditing());
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM toukou_mst")).toInt(), 3);
        QCOMPARE(leader->count(), 0);
        QVERIFY(f.warnings.isEmpty());

        // A bad time is refused with a message naming the field; the window stays.
        w.meetingTimeEdit()->setText(QStringLiteral("25:99"));
        // Button1Click with an out-of-range time must warn, naming the field, and leave the window
        // open.
        w.Button1Click();
        QTRY_COMPARE(f.warnings.size(), 1);
        QVERIFY(f.warnings.first().contains(QStringLiteral("集合時刻")));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestRecordsMasters)
#include "tst_records_masters.moc"
