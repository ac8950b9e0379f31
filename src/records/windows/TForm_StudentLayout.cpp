// The panels of the student search window: what goes where, under which label.
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
#include "records/windows/TForm_Student.h"
#include "records/windows/TForm_StudentTexts.h"
#include "widgets/BoolChoice.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/EraDateEdit.h"
#include "widgets/InputMode.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelParts;

using namespace studentTexts;

namespace {

// The fields a pupil must have are shown on light green.
void mustHave(QWidget *w)
{
    // Base and Window are both tinted, and autoFill is set, so editors and plain widgets both show
    // the colour.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(0xE6, 0xF7, 0xE6));
    p.setColor(QPalette::Window, QColor(0xE6, 0xF7, 0xE6));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// Also creates m_sort, which the constructor connects only after buildLayout has run.
QWidget *TForm_Student::buildListSide()
{
    auto *side = new QWidget(this);
    // The search box's triggers go straight to ExecuteSQL.
    KeywordSearchBox *search = addSearchBox(side, [this](Trigger trigger) { ExecuteSQL(trigger); });

    auto *sortBox = new QGroupBox(t(SortBox), side);
    m_sort = new QButtonGroup(this);
    auto *sortLayout = new QGridLayout(sortBox);
    // The array index becomes the button id that sortKey turns into a PupilSortKey, so this order
    // must match that enum. Buttons sit two per row: i = 2 goes to row 1, column 0.
    const char *keys[] = {SortReading, SortClassNumber, SortClassReading, SortClassBirthday};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(t(keys[i]), sortBox);
        m_sort->addButton(b, i);
        sortLayout->addWidget(b, i / 2, i % 2);
    }
    // Id 0 starts checked; this is also what sortKey falls back to.
    m_sort->button(0)->setChecked(true);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    DataGrid *grid = m_pupils->grid();
    DataNavigator *navigator = m_pupils->navigator();
    layout->addWidget(search);
    layout->addWidget(grid, 1);
    layout->addWidget(sortBox);
    layout->addWidget(navigator);
    // The grid is as wide as the navigator's size hint or 14 characters from chars, whichever is
    // larger, so the navigator buttons fit above the sort box.
    grid->setFixedWidth(qMax(navigator->sizeHint().width(), chars(grid, 14)));
    return side;
}

// Labels go in column 0 and editors in column 1 for rows 0 to 9; the stretch on row 10 keeps them
// at the top.
QGroupBox *TForm_Student::buildPupilBox()
{
    m_pupilBox = new QGroupBox(t(PupilBox), this);
    QGroupBox *box = m_pupilBox;
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(box);
    g->addWidget(label(StudentId, box), 0, 0);
    g->addLayout(row({p.studentId}), 0, 1);
    g->addWidget(label(EntryYear, box), 1, 0);
    g->addLayout(row({p.nendo}), 1, 1);
    g->addWidget(label(GradeClass, box), 2, 0);
    g->addLayout(row({p.gakunen, new QLabel(t(Dash), box), p.classCode}), 2, 1);
    g->addWidget(label(Number, box), 3, 0);
    g->addLayout(row({p.bangou}), 3, 1);
    g->addWidget(labelWithNote(Exchange, ExchangeNote, box), 4, 0);
    g->addLayout(row({p.kouryuClass}), 4, 1);
    g->addWidget(label(Name, box), 5, 0);
    g->addLayout(row({p.sei, p.mei}), 5, 1);
    g->addWidget(label(Reading, box), 6, 0);
    g->addLayout(row({p.seiYomi, p.meiYomi}), 6, 1);
    g->addWidget(label(Birthday, box), 7, 0);
    g->addLayout(row({p.birthday}), 7, 1);
    g->addWidget(labelWithNote(BirthOrder, BirthOrderNote, box), 8, 0);
    g->addLayout(row({p.birthOrder}), 8, 1);
    g->addWidget(label(Sex, box), 9, 0);
    g->addWidget(p.sex, 9, 1);
    g->setRowStretch(10, 1);
    // The casts give the initializer list a single element type, since the fields are of different
    // widget types; these nine fields get the green tint.
    for (QWidget *w : {static_cast<QWidget *>(p.studentId), static_cast<QWidget *>(p.nendo),
                       static_cast<QWidget *>(p.gakunen), static_cast<QWidget *>(p.sei), static_cast<QWidget *>(p.mei),
                       static_cast<QWidget *>(p.seiYomi), static_cast<QWidget *>(p.meiYomi),
                       static_cast<QWidget *>(p.birthday), static_cast<QWidget *>(p.sex)})
        mustHave(w);
    return box;
}

// A four-column grid: label and editor pairs sit in columns 0–1 and 2–3, and wide fields span
// columns 1 to 3.
QGroupBox *TForm_Student::buildHouseholdBox()
{
    m_householdBox = new QGroupBox(t(HouseholdBox), this);
    QGroupBox *box = m_householdBox;
    HouseholdFields &h = m_householdFields;
    auto *g = new QGridLayout(box);
    // The household id editor is fixed at 4 characters wide.
    fixedChars(h.parentId, 4);
    g->addWidget(label(HouseholdId, box), 0, 0);
    g->addLayout(row({h.parentId}), 0, 1);
    g->addWidget(label(Relation, box), 0, 2);
    g->addWidget(h.zokugara, 0, 3);
    g->addWidget(label(Guardian, box), 1, 0);
    g->addWidget(h.hogosya, 1, 1);
    g->addWidget(label(GuardianReading, box), 1, 2);
    g->addWidget(h.hogosyaYomi, 1, 3);
    g->addWidget(label(Surname, box), 2, 0);
    g->addWidget(h.sei, 2, 1);
    g->addWidget(label(GuardianReading, box), 2, 2);
    g->addWidget(h.seiYomi, 2, 3);
    g->addWidget(label(Father, box), 3, 0);
    g->addWidget(h.father, 3, 1);
    g->addWidget(label(GuardianReading, box), 3, 2);
    g->addWidget(h.fatherYomi, 3, 3);
    g->addWidget(label(Mother, box), 4, 0);
    g->addWidget(h.mother, 4, 1);
    g->addWidget(label(GuardianReading, box), 4, 2);
    g->addWidget(h.motherYomi, 4, 3);
    g->addWidget(label(Zipcode, box), 5, 0);
    g->addLayout(row({h.zipcode, h.place}), 5, 1, 1, 3);
    g->addWidget(label(Address, box), 6, 0);
    g->addWidget(h.address, 6, 1, 1, 2);
    // The map button sits at the end of the address line, left-aligned in column 3.
    g->addWidget(m_map, 6, 3, Qt::AlignLeft);
    g->addWidget(label(Address2, box), 7, 0);
    g->addWidget(h.address2, 7, 1, 1, 3);
    g->addWidget(label(Tel, box), 8, 0);
    g->addWidget(h.tel[0], 8, 1);
    g->addWidget(h.telName[0], 8, 2, 1, 2);
    // Rows 9 and 10 hold the second and third numbers; for example, i = 1 puts tel[1] and
    // telName[1] on row 9 under the Emergency label.
    for (int i = 1; i < 3; ++i) {
        g->addWidget(label(Emergency, box), 8 + i, 0);
        g->addWidget(h.tel[i], 8 + i, 1);
        g->addWidget(h.telName[i], 8 + i, 2, 1, 2);
    }
    g->addWidget(label(District, box), 11, 0);
    g->addWidget(h.district, 11, 1);
    g->addWidget(label(WalkingGroup, box), 11, 2);
    g->addWidget(h.group, 11, 3);

    // The siblings box holds two pupil fields, not household fields; it spans columns 0 to 2,
    // leaving column 3 of row 12 for the change-household button.
    auto *siblings = new QGroupBox(t(SiblingsBox), box);
    auto *s = new QHBoxLayout(siblings);
    s->addWidget(m_pupilFields.brotherOrder);
    s->addWidget(m_pupilFields.brothers, 1);
    g->addWidget(siblings, 12, 0, 1, 3);
    g->addWidget(m_changeHousehold, 12, 3, Qt::AlignRight | Qt::AlignBottom);
    return box;
}

// Row 0 is the history heading, rows 1 and 2 the two entries (each with an in–out range), and rows
// 3 to 6 the move-in and move-out details.
QGroupBox *TForm_Student::buildRecordBox()
{
    m_recordBox = new QGroupBox(t(RecordBox), this);
    QGroupBox *box = m_recordBox;
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(box);
    g->addWidget(new QLabel(t(History), box), 0, 0, 1, 4);
    for (int i = 0; i < 2; ++i) {
        g->addWidget(p.zenreki[i], 1 + i, 0, 1, 2);
        g->addLayout(row({p.zenrekiIn[i], new QLabel(t(PeriodDash), box), p.zenrekiOut[i]}), 1 + i, 2, 1, 2);
    }
    g->addWidget(label(MoveInDate, box), 3, 0);
    g->addLayout(row({p.moveInDate}), 3, 1);
    g->addWidget(label(MoveInReason, box), 3, 2);
    g->addWidget(p.moveInReason, 3, 3);
    g->addWidget(label(LastSchool, box), 4, 0);
    g->addWidget(p.lastSchool, 4, 1);
    g->addWidget(label(Location, box), 4, 2);
    g->addWidget(p.lastSchoolAddress, 4, 3);
    g->addWidget(label(MoveOutDate, box), 5, 0);
    g->addLayout(row({p.moveOutDate}), 5, 1);
    g->addWidget(label(MoveOutReason, box), 5, 2);
    g->addWidget(p.moveOutReason, 5, 3);
    g->addWidget(label(NextSchool, box), 6, 0);
    g->addWidget(p.nextSchool, 6, 1);
    g->addWidget(label(Location, box), 6, 2);
    g->addWidget(p.nextSchoolAddress, 6, 3);
    // Only the editor columns 1 and 3 grow, so the labels stay at their natural width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return box;
}

// Three columns: the list side at its fixed grid width, the pupil and record boxes, and the
// household box with the photo pushed right. The two box columns share the spare width equally,
// and the close button sits alone at the bottom right.
void TForm_Student::buildLayout()
{
    auto *left = new QVBoxLayout;
    left->addWidget(buildPupilBox());
    left->addWidget(buildRecordBox());
    auto *photoRow = new QHBoxLayout;
    auto *right = new QVBoxLayout;
    right->addWidget(buildHouseholdBox());
    photoRow->addStretch();
    photoRow->addWidget(m_photo);
    right->addLayout(photoRow);
    right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addWidget(buildListSide());
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(closeRow);
}

} // namespace pelmora
