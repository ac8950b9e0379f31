// The scaffold of the record windows on both engines: a refusal is told
// over the window once, after the step that refused, and keeps the record;
// a detail that cannot be posted holds its master; a failed read is told.
#include "RecordsFixture.h"

#include "data/datasets/DatasetModel.h"
#include "records/ModelCursor.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "windows/RecordPane.h"

#include <QWidget>

using namespace pelmora;

class TestRecordPane : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;
    // Key of the household that both helper panes open on; set in init.
    int m_yamada = 0;

    // Builds the household pane as a child of window, so it is destroyed with it, and reloads its
    // list positioned on m_yamada's record.
    ListPane *households(QWidget &window)
    {
        auto *pane = new ListPane(f.s(), QStringLiteral("parent_mst"), {{QStringLiteral("HOGOSYA"), QString()}},
                                  householdRecordDefinition(), &window);
        pane->cursor()->reloadList(m_yamada);
        return pane;
    }

    // Builds the pupil pane, also owned by window, loaded with the pupils of m_yamada in the order
    // pupilsOfHouseholdOrder gives.
    ModelPane *pupils(QWidget &window)
    {
        auto *pane = new ModelPane(f.s(), pupilRecordDefinition(), &window);
        pane->load(pupilsOfHousehold(m_yamada), pupilsOfHouseholdOrder());
        return pane;
    }

private Q_SLOTS:
    void init()
    {
        // Two households and two pupils, both pupils in m_yamada's household; any Error while
        // seeding fails the test with its message instead of escaping the slot.
        try {
            f.open();
            m_yamada = f.household(QStringLiteral("山田"), QStringLiteral("やまだ"));
            f.household(QStringLiteral("山本"), QStringLiteral("やまもと"));
            f.pupil(m_yamada, 3, QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"));
            f.pupil(m_yamada, 1, QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("花子"));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup() { f.close(); }

    // Each row names a pane kind, a required field to clear, and the one message that clearing it
    // must produce.
    void refusalIsToldOnceAfterTheStep_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("a household of the quick list") << true << QStringLiteral("SEI")
                                                       << QStringLiteral("「姓」は必ず入力してください。");
        QTest::newRow("a pupil of the rows read") << false << QStringLiteral("NENDO")
                                                  << QStringLiteral("「入学年度」は必ず入力してください。");
    }

    void refusalIsToldOnceAfterTheStep()
    {
        QFETCH(bool, listed);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QWidget window;
        RecordPane *pane = listed ? static_cast<RecordPane *>(households(window)) : pupils(window);
        const int row = pane->formRow();
        QCOMPARE(row, 0);
        QVERIFY(pane->model()->setValue(row, field, QVariant()));

        // post returns false at once, but the message is delivered later, outside the step, so
        // warnings are still empty here and QTRY waits for it; the record keeps its edit state.
        QVERIFY(!pane->post());
        QVERIFY(f.warnings.isEmpty());   // not inside the step
        QTRY_COMPARE(f.warnings, QStringList{message});
        QVERIFY(pane->model()->isEditing());

        // Moving on is refused the same way; the record stays current.
        QVERIFY(!pane->target()->moveTo(1));
        // Leaving the record posts it first, so the move is refused and the same message arrives a
        // second time.
        QTRY_COMPARE(f.warnings.size(), 2);
        // Draining the event queue before the exact comparison shows no third message follows; row
        // 0 stays current and the cleared value is not restored.
        QCoreApplication::processEvents();
        QCOMPARE(f.warnings, (QStringList{message, message}));
        QCOMPARE(pane->target()->current(), 0);
        QVERIFY(pane->model()->value(row, field).isNull());
    }

    // setLeaveAlso makes leaving a household post the pupil pane first; while that post is refused
    // the household list must not move, by row or by key.
    void refusedDetailHoldsTheMaster()
    {
        QWidget window;
        ListPane *master = households(window);
        ModelPane *detail = pupils(window);
        master->setLeaveAlso([detail] { return detail->post(); });
        const int yamada = master->cursor()->current();
        QVERIFY(detail->model()->setValue(detail->formRow(), QStringLiteral("NENDO"), QVariant()));

        // The target row is whichever of the two rows is not current, so the test holds whatever
        // position the list opened on.
        QVERIFY(!master->target()->moveTo(yamada == 0 ? 1 : 0));
        QCOMPARE(master->cursor()->current(), yamada);
        QCOMPARE(master->cursor()->currentKey().toInt(), m_yamada);
        QVERIFY(detail->model()->isEditing());
        QTRY_COMPARE(f.warnings, QStringList{QStringLiteral("「入学年度」は必ず入力してください。")});

        // Once the required year is given the pending pupil posts, the move goes through, and
        // exactly one stored pupil has NENDO 2021.
        QVERIFY(detail->model()->setValue(detail->formRow(), QStringLiteral("NENDO"), 2021));
        QVERIFY(master->target()->moveTo(yamada == 0 ? 1 : 0));
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE NENDO = 2021")).toInt(), 1);
    }

    void failedReadIsTold_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("the quick list") << true;
        QTest::newRow("the rows read") << false;
    }

    void failedReadIsTold()
    {
        QFETCH(bool, listed);
        QWidget window;
        RecordPane *pane = listed ? static_cast<RecordPane *>(households(window)) : pupils(window);
        // A filter naming a column that does not exist makes the load fail and be told once.
        QVERIFY(!pane->load({QStringLiteral("NO_SUCH_FIELD = 1"), {}}, {}));
        QCOMPARE(f.warnings.size(), 1);
        // An empty filter reads every row: two households for the list, two pupils for the rows
        // read, so the count is 2 either way, the form returns to row 0, and success adds no
        // message.
        QVERIFY(pane->load({}, {}));
        QCOMPARE(pane->target()->count(), 2);
        QCOMPARE(pane->formRow(), 0);
        QCOMPARE(f.warnings.size(), 1);
    }
};

QTEST_MAIN(TestRecordPane)
#include "tst_record_pane.moc"
