// The group assignment windows offscreen on both engines: 新組確定 through
// the window, a group picked in the class grid, the exchange button and the
// club member list over an empty club table.
#include "RecordsFixture.h"

#include "data/datasets/DatasetModel.h"
#include "data/safety/SafetyTexts.h"
#include "groups/windows/ClassGroupWindow.h"
#include "groups/windows/GroupsWindowTexts.h"
#include "groups/windows/TFormClubMemberList.h"
#include "groups/windows/TForm_NewClass.h"
#include "groups/windows/TForm_seisouch.h"
#include "records/ModelCursor.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/LookupCombo.h"
#include "windows/RecordPane.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

using namespace pelmora;

namespace {

QPushButton *button(QWidget &w, const char *name)
{
    // Finds a push button by its object name.
    return w.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class TestGroupWindows : public QObject
{
    Q_OBJECT

    test::RecordsFixture f;

    QString pupilValue(int id, const char *column)
    {
        // The column name is put into the SQL text with arg because a column cannot be a bound
        // parameter. The id is bound.
        return f.scalar(QStringLiteral("SELECT %1 FROM student_mst WHERE STUDENT_ID = :ID").arg(QLatin1String(column)),
                        {{QStringLiteral(":ID"), id}})
            .toString();
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void newClassesThroughTheWindow()
    {
        test::TestSchool school = f.school();
        // Classes exist in grades 1, 2 and 9. The grade box shows 0, 1 and 2, so grade 9 is left
        // out.
        school.classRoom(1, QStringLiteral("1")).classRoom(2, QStringLiteral("1")).classRoom(9, QStringLiteral("特1"));
        const int typed = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 1});
        const int stored = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 2,
                                         .more = {{QStringLiteral("NEWCLASS"), QStringLiteral("3")}}});
        const int keeps = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 3});

        TForm_NewClass w(f.s());
        w.show();
        QStringList grades;
        for (int i = 0; i < w.gradeBox()->count(); ++i)
            grades << w.gradeBox()->itemText(i);
        QCOMPARE(grades, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));

        w.gradeBox()->setCurrentText(QStringLiteral("2"));
        // setCurrentText alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand to load grade 2.
        Q_EMIT w.gradeBox()->activated(w.gradeBox()->currentIndex());
        DatasetModel *model = w.pupils()->model();
        QCOMPARE(model->rowCount(), 3);
        // A 新組 typed but not yet stored goes into the same pass.
        QVERIFY(model->setData(model->index(0, model->columnOf(QStringLiteral("NEWCLASS"))), QStringLiteral("2")));
        // OK moves the typed pupil to class 2 and the stored pupil to class 3. The third pupil
        // keeps class 1, so the status reports 2 moved.
        button(w, "Btn_OK")->click();

        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(pupilValue(typed, "CLASS"), QStringLiteral("2"));
        QCOMPARE(pupilValue(stored, "CLASS"), QStringLiteral("3"));
        QCOMPARE(pupilValue(stored, "NEWCLASS"), QString());
        QCOMPARE(pupilValue(keeps, "CLASS"), QStringLiteral("1"));
        const QString status = w.statusBar()->currentMessage();
        QVERIFY2(status.contains(QString(groupsWindowTexts::NewClassesMoved).arg(2)), qPrintable(status));
        // The status bar names the backup written before the pass.
        const QString note = QString::fromUtf8(safetyTexts::BackupWritten).arg(QString());
        const qsizetype at = status.indexOf(note);
        QVERIFY2(at > 0, qPrintable(status));
        QVERIFY2(QFileInfo(status.mid(at + note.size())).isFile(), qPrintable(status));
        // The grid shows the stored rows, in their new classes, no 新組 left.
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->value(r, QStringLiteral("CLASS")).toString() + u'/' + model->value(r, QStringLiteral("NEWCLASS")).toString();
        // After the pass the grid reloads from the stored rows. Every 新組 is empty, and the classes
        // are 1, 2 and 3.
        QCOMPARE(shown, QStringList({QStringLiteral("1/"), QStringLiteral("2/"), QStringLiteral("3/")}));
    }

    // Typing 2 Enter 3 Enter fills the 新組 of two pupils, one under the
    // other; their classes, numbers and names stay as stored.
    void newClassesAreTypedDownTheColumn()
    {
        test::TestSchool school = f.school();
        school.classRoom(2, QStringLiteral("1"));
        const int first = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 1});
        const int second = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 2});
        const int last = school.pupil({.grade = 2, .classCode = QStringLiteral("1"), .bangou = 3});

        TForm_NewClass w(f.s());
        // The window is made active so the typed keys reach it.
        QVERIFY(test::RecordsFixture::activate(w));
        w.gradeBox()->setCurrentText(QStringLiteral("2"));
        Q_EMIT w.gradeBox()->activated(w.gradeBox()->currentIndex());
        DatasetModel *model = w.pupils()->model();
        const int newClass = model->columnOf(QStringLiteral("NEWCLASS"));
        // Class, number and names are read-only, so only the 新組 column can be typed into.
        for (const char *shown : {"CLASS", "BANGOU", "SEI", "MEI"})
            QVERIFY2(!(model->flags(model->index(0, model->columnOf(QString::fromLatin1(shown)))) & Qt::ItemIsEditable),
                     shown);
        // The grid opens on the 新組 cell of the first pupil.
        QCOMPARE(w.grid()->currentIndex(), model->index(0, newClass));
        w.grid()->setFocus();

        // Each value followed by Return is entered and moves to the row below. After two values
        // the cursor is on the third row.
        for (const char *typed : {"2", "3"}) {
            test::RecordsFixture::type(QString::fromLatin1(typed));
            test::RecordsFixture::press(Qt::Key_Return);
        }
        QCOMPARE(w.grid()->currentIndex(), model->index(2, newClass));
        // Enter on the last pupil stays there; no new row.
        test::RecordsFixture::press(Qt::Key_Return);
        test::RecordsFixture::press(Qt::Key_Down);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(w.grid()->currentIndex(), model->index(2, newClass));

        // Closing the window stores the typed values and reports success.
        QVERIFY(w.FormClose());
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(pupilValue(first, "NEWCLASS"), QStringLiteral("2"));
        QCOMPARE(pupilValue(second, "NEWCLASS"), QStringLiteral("3"));
        QCOMPARE(pupilValue(last, "NEWCLASS"), QString());
        for (const int id : {first, second, last})
            QCOMPARE(pupilValue(id, "CLASS"), QStringLiteral("1"));
        QCOMPARE(pupilValue(second, "BANGOU"), QStringLiteral("2"));
    }

    void aGroupChosenInTheClassGridIsPostedOnTheClassSwitch()
    {
        test::TestSchool school = f.school();
        // Class 1年1組 has a teacher and 1年2組 has none. Each class has one pupil.
        school.classRoom(1, QStringLiteral("1"), QStringLiteral("1年1組"), QStringLiteral("横山 恵"))
            .classRoom(1, QStringLiteral("2"), QStringLiteral("1年2組"));
        school.cleaningGroup(QStringLiteral("1班"), {}, {}, QStringLiteral("廊下"));
        const int second = school.cleaningGroup(QStringLiteral("2班"), {}, {}, QStringLiteral("音楽室"));
        const int pupil = school.pupil({.grade = 1, .classCode = QStringLiteral("1")});
        school.pupil({.grade = 1, .classCode = QStringLiteral("2"), .mei = QStringLiteral("次郎")});

        TForm_Seisouhan w(f.s());
        w.show();
        QCOMPARE(w.className()->text(), QStringLiteral("1年1組"));
        QCOMPARE(w.teacherName()->text(), QStringLiteral("横山 恵"));
        DatasetModel *model = w.pupils()->model();
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex cell = model->index(0, model->columnOf(QStringLiteral("SEISOU_ID")));
        w.grid()->setCurrentIndex(cell);
        w.grid()->edit(cell);
        // Editing the group cell opens a LookupCombo. Item 1 is the second group, shown as its
        // name, a full-width space and its area.
        auto *combo = qobject_cast<LookupCombo *>(w.grid()->indexWidget(cell));
        QVERIFY(combo);
        QCOMPARE(combo->itemText(1), QStringLiteral("2班　音楽室"));   // group name and area
        QCOMPARE(combo->maxVisibleItems(), 25);
        // The choice is made through the activated signal, as a user pick would be.
        Q_EMIT combo->activated(1);
        // The looked-up columns follow the key before it is stored.
        QCOMPARE(model->value(0, QStringLiteral("BASYO")).toString(), QStringLiteral("音楽室"));

        // Moving the class grid to the next class stores the pupil's chosen group and then loads
        // class 2, whose only pupil is 次郎.
        w.classes()->navigator()->click(DataNavigator::Next);
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(pupilValue(pupil, "SEISOU_ID"), QString::number(second));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->value(0, QStringLiteral("MEI")).toString(), QStringLiteral("次郎"));
        QCOMPARE(w.className()->text(), QStringLiteral("1年2組"));
        QCOMPARE(w.teacherName()->text(), QString());   // a class without a teacher
    }

    void exchangeButtonAndTheSameGroupTwice()
    {
        test::TestSchool school = f.school();
        const int a = school.cleaningGroup(QStringLiteral("1班"), {}, QStringLiteral("図書室前"), QStringLiteral("廊下"));
        const int b = school.cleaningGroup(QStringLiteral("2班"), {}, {}, QStringLiteral("音楽室"));
        const auto area = [this](int id) {
            return f.scalar(QStringLiteral("SELECT BASYO FROM seisou_mst WHERE SEISOU_ID = :ID"), {{QStringLiteral(":ID"), id}})
                .toString();
        };

        TForm_seisouch w(f.s());
        w.show();
        // The upper list selects the first group and the lower list the second, so the exchange
        // button swaps the areas of a and b.
        w.upper()->cursor()->moveTo(0);
        w.lower()->cursor()->moveTo(1);
        button(w, "Btn_Exchange")->click();
        QVERIFY(f.warnings.isEmpty());
        QCOMPARE(area(a), QStringLiteral("音楽室"));
        QCOMPARE(area(b), QStringLiteral("廊下"));
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString(groupsWindowTexts::Exchanged).arg(QStringLiteral("1班"), QStringLiteral("2班")));
        // Both lists show the stored duties and keep their selections.
        QCOMPARE(w.upper()->cursor()->current(), 0);
        QCOMPARE(w.upper()->model()->value(0, QStringLiteral("BASYO")).toString(), QStringLiteral("音楽室"));
        QCOMPARE(w.lower()->model()->value(1, QStringLiteral("BASYO")).toString(), QStringLiteral("廊下"));

        // Pointing both lists at the same group gives the SameGroup message and leaves the areas
        // as they were.
        w.lower()->cursor()->moveTo(0);
        button(w, "Btn_Exchange")->click();
        QCOMPARE(w.statusBar()->currentMessage(), QString::fromUtf8(groupsWindowTexts::SameGroup));
        QCOMPARE(area(a), QStringLiteral("音楽室"));
    }

    void clubMemberListPrintsOnlyWhatItShows_data()
    {
        QTest::addColumn<bool>("clubs");
        QTest::addColumn<bool>("enrolled");
        // The three cases are no clubs at all, a club whose only pupil has left, and a club with
        // one enrolled member.
        QTest::newRow("empty club table") << false << false;
        QTest::newRow("only a pupil who has left") << true << false;
        QTest::newRow("an enrolled member") << true << true;
    }
    void clubMemberListPrintsOnlyWhatItShows()
    {
        QFETCH(bool, clubs);
        QFETCH(bool, enrolled);
        test::TestSchool school = f.school();
        int club = 0;
        if (clubs) {
            club = school.club(QStringLiteral("野球部"));
            // The pupil is enrolled only when moveOut is a null date. Otherwise the pupil left the
            // day before.
            school.pupil({.grade = 2, .moveOut = enrolled ? QDate() : QDate::currentDate().addDays(-1), .clubId = club});
        }
        SchoolInfo info;
        info.kind = QStringLiteral("小学校");
        QList<int> printed;
        // The print callback records the club id it is asked to print.
        TFormClubMemberList w(f.s(), info, [&printed](int id) { printed << id; });
        w.show();
        // The club grid shows the club whenever one exists. The member grid shows only the
        // enrolled pupil.
        QCOMPARE(w.clubGrid()->rowCount(), clubs ? 1 : 0);
        QCOMPARE(w.memberGrid()->rowCount(), enrolled ? 1 : 0);
        // Printing calls the callback only when the member grid has rows. Otherwise the
        // NothingToPrint warning is shown and nothing is printed.
        button(w, "BtnList1")->click();
        if (enrolled) {
            QCOMPARE(printed, QList<int>({club}));
            QVERIFY(f.warnings.isEmpty());
        } else {
            QVERIFY(printed.isEmpty());
            QCOMPARE(f.warnings, QStringList({QString::fromUtf8(groupsWindowTexts::NothingToPrint)}));
        }
    }
};

QTEST_MAIN(TestGroupWindows)
#include "tst_group_windows.moc"
