// The panels of the student and guardian editor: what goes where, under
// which label, and the tab order that follows the panels.
#include "records/windows/TForm_Edit.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/TForm_EditTexts.h"
#include "widgets/BoolChoice.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/EraDateEdit.h"
#include "widgets/InputMode.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelParts;

using namespace editTexts;

// Household names and relation on a four-column grid: labels go in columns 0 and 2, edits in 1 and
// 3, and the name and its reading span columns 1 to 3.
QWidget *TForm_Edit::buildGuardianBox()
{
    auto *box = new QGroupBox(t(GuardianBox), this);
    HouseholdFields &h = m_householdFields;
    auto *g = new QGridLayout(box);
    g->addWidget(label(Name, box), 0, 0);
    g->addWidget(h.hogosya, 0, 1, 1, 3);
    g->addWidget(label(Reading, box), 1, 0);
    g->addWidget(h.hogosyaYomi, 1, 1, 1, 3);
    g->addWidget(label(Relation, box), 2, 0);
    g->addWidget(h.zokugara, 2, 1);
    g->addWidget(label(Id, box), 2, 2);
    g->addWidget(h.parentId, 2, 3);
    g->addWidget(label(Surname, box), 3, 0);
    g->addWidget(h.sei, 3, 1);
    g->addWidget(label(SurnameReading, box), 3, 2);
    g->addWidget(h.seiYomi, 3, 3);
    g->addWidget(label(Father, box), 4, 0);
    g->addWidget(h.father, 4, 1);
    g->addWidget(label(FatherReading, box), 4, 2);
    g->addWidget(h.fatherYomi, 4, 3);
    g->addWidget(label(Mother, box), 5, 0);
    g->addWidget(h.mother, 5, 1);
    g->addWidget(label(MotherReading, box), 5, 2);
    g->addWidget(h.motherYomi, 5, 3);
    // Every edit in the two-column rows gets at least six characters; the casts give the list one
    // type across the edit classes.
    for (QWidget *w : {static_cast<QWidget *>(h.zokugara), static_cast<QWidget *>(h.parentId), static_cast<QWidget *>(h.sei),
                       static_cast<QWidget *>(h.seiYomi), static_cast<QWidget *>(h.father), static_cast<QWidget *>(h.fatherYomi),
                       static_cast<QWidget *>(h.mother), static_cast<QWidget *>(h.motherYomi)})
        minimumChars(w, 6);
    // Row 6 holds no widgets; its stretch keeps rows 0 to 5 together at the top of the box.
    g->setRowStretch(6, 1);
    return box;
}

QWidget *TForm_Edit::buildDetailBox()
{
    auto *box = new QGroupBox(t(DetailBox), this);
    HouseholdFields &h = m_householdFields;
    auto *g = new QGridLayout(box);
    g->addWidget(label(Zipcode, box), 0, 0);
    g->addWidget(h.zipcode, 0, 1);
    g->addWidget(label(Address, box), 1, 0);
    // The place spans columns 1 and 2, and the address follows in column 3 of the same row.
    g->addWidget(h.place, 1, 1, 1, 2);
    g->addWidget(h.address, 1, 3);
    minimumChars(h.address, 8);
    g->addWidget(label(Address2, box), 2, 0);
    g->addWidget(h.address2, 2, 1, 1, 3);
    g->addWidget(label(District, box), 3, 0);
    g->addWidget(h.district, 3, 1, 1, 2);
    g->addWidget(label(WalkingGroup, box), 4, 0);
    g->addWidget(h.group, 4, 1, 1, 2);
    const char *tels[] = {Tel1, Tel2, Tel3};
    for (int i = 0; i < 3; ++i) {
        // Phone i goes on row 5 + i with its name beside it; for example, i = 2 lands on row 7.
        g->addWidget(label(tels[i], box), 5 + i, 0);
        g->addWidget(h.tel[i], 5 + i, 1);
        minimumChars(h.tel[i], 6);
        g->addWidget(label(TelName, box), 5 + i, 2);
        g->addWidget(h.telName[i], 5 + i, 3);
    }
    // Column 3 takes the extra width, so the address and the phone names grow with the box.
    g->setColumnStretch(3, 1);
    return box;
}

QWidget *TForm_Edit::buildPupilBox()
{
    auto *box = new QGroupBox(t(PupilBox), this);
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(box);
    g->addWidget(label(StudentId, box), 0, 0);
    // The short fields are left-aligned so they keep their fixed width instead of filling the
    // cell.
    g->addWidget(p.studentId, 0, 1, Qt::AlignLeft);
    g->addWidget(labelWithNote(EntryYear, EntryYearNote, box), 1, 0);
    g->addWidget(p.nendo, 1, 1, Qt::AlignLeft);
    // Grade and class share one cell through a nested row, which ends in a stretch so both stay at
    // their fixed sizes.
    auto *gradeClass = new QHBoxLayout;
    gradeClass->addWidget(p.gakunen);
    gradeClass->addWidget(new QLabel(t(GradeClassDash), box));
    gradeClass->addWidget(p.classCode);
    gradeClass->addStretch();
    g->addWidget(label(GradeClass, box), 2, 0);
    g->addLayout(gradeClass, 2, 1);
    g->addWidget(label(Number, box), 3, 0);
    g->addWidget(p.bangou, 3, 1, Qt::AlignLeft);
    g->addWidget(labelWithNote(Exchange, ExchangeNote, box), 4, 0);
    g->addWidget(p.kouryuClass, 4, 1, Qt::AlignLeft);
    g->addWidget(label(PupilSurname, box), 5, 0);
    g->addWidget(p.sei, 5, 1);
    g->addWidget(label(PupilSurnameReading, box), 5, 2);
    g->addWidget(p.seiYomi, 5, 3);
    g->addWidget(label(PupilGiven, box), 6, 0);
    g->addWidget(p.mei, 6, 1);
    g->addWidget(label(PupilGivenReading, box), 6, 2);
    g->addWidget(p.meiYomi, 6, 3);
    g->addWidget(label(Birthday, box), 7, 0);
    g->addWidget(p.birthday, 7, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(labelWithNote(BirthOrder, BirthOrderNote, box), 8, 0);
    g->addWidget(p.birthOrder, 8, 1, Qt::AlignLeft);
    g->addWidget(label(Sex, box), 9, 0);
    g->addWidget(p.sex, 9, 1);
    return box;
}

QWidget *TForm_Edit::buildHistoryBox()
{
    auto *box = new QGroupBox(t(HistoryBox), this);
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(box);
    const char *rows[] = {History1, History2};
    for (int i = 0; i < 2; ++i) {
        // History row i takes two grid rows: 2i for the school over columns 1 to 4, and 2i + 1 for
        // the in date, the dash and the out date. For example, i = 1 uses rows 2 and 3.
        g->addWidget(label(rows[i], box), i * 2, 0);
        g->addWidget(p.zenreki[i], i * 2, 1, 1, 4);
        g->addWidget(label(Period, box), i * 2 + 1, 0);
        g->addWidget(p.zenrekiIn[i], i * 2 + 1, 1);
        g->addWidget(new QLabel(t(PeriodDash), box), i * 2 + 1, 2);
        g->addWidget(p.zenrekiOut[i], i * 2 + 1, 3);
    }
    // Column 4 takes the extra width, so the date columns keep their fixed sizes.
    g->setColumnStretch(4, 1);
    return box;
}

QWidget *TForm_Edit::buildTransferBox()
{
    auto *box = new QGroupBox(t(TransferBox), this);
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(box);
    // Each row pairs a date or school on the left with its reason or location on the right:
    // move-in and last school first, then move-out and next school.
    g->addWidget(label(MoveInDate, box), 0, 0);
    g->addWidget(p.moveInDate, 0, 1);
    g->addWidget(label(MoveInReason, box), 0, 2);
    g->addWidget(p.moveInReason, 0, 3);
    g->addWidget(label(LastSchool, box), 1, 0);
    g->addWidget(p.lastSchool, 1, 1);
    g->addWidget(label(Location, box), 1, 2);
    g->addWidget(p.lastSchoolAddress, 1, 3);
    g->addWidget(label(MoveOutDate, box), 2, 0);
    g->addWidget(p.moveOutDate, 2, 1);
    g->addWidget(label(MoveOutReason, box), 2, 2);
    g->addWidget(p.moveOutReason, 2, 3);
    g->addWidget(label(NextSchool, box), 3, 0);
    g->addWidget(p.nextSchool, 3, 1);
    g->addWidget(label(Location, box), 3, 2);
    g->addWidget(p.nextSchoolAddress, 3, 3);
    // The six text edits get at least eight characters each.
    for (QWidget *w : {static_cast<QWidget *>(p.lastSchool), static_cast<QWidget *>(p.nextSchool),
                       static_cast<QWidget *>(p.moveInReason), static_cast<QWidget *>(p.moveOutReason),
                       static_cast<QWidget *>(p.lastSchoolAddress), static_cast<QWidget *>(p.nextSchoolAddress)})
        minimumChars(w, 8);
    // Column 3 takes the extra width, so the reasons and locations grow with the box.
    g->setColumnStretch(3, 1);
    return box;
}

void TForm_Edit::buildLayout()
{
    // Left: search, guardian list and its navigator; right: the household.
    auto *guardianSide = new QVBoxLayout;
    // addSearchBox creates the box that searchBox returns; setTabOrders and FormShow both read it,
    // so this must run first.
    KeywordSearchBox *search = addSearchBox(this, [this](Trigger trigger) { ExecuteSQL(trigger); });
    search->setToolTip(t(SearchHint));
    guardianSide->addWidget(search);
    DataGrid *guardianGrid = m_guardians->grid();
    DataNavigator *guardianNavigator = m_guardians->navigator();
    guardianSide->addWidget(guardianGrid, 1);
    guardianSide->addWidget(new QLabel(t(GuardianNavigatorLabel), this));
    guardianSide->addWidget(guardianNavigator);
    auto *top = new QHBoxLayout;
    top->addLayout(guardianSide);
    top->addWidget(buildGuardianBox());
    top->addWidget(buildDetailBox(), 1);

    // Below: the pupils of the household, their panels and the photo.
    m_pupilArea = new QWidget(this);
    auto *pupilSide = new QVBoxLayout;
    pupilSide->addWidget(m_pupils->grid(), 1);
    pupilSide->addWidget(new QLabel(t(PupilNavigatorLabel), m_pupilArea));
    pupilSide->addWidget(m_pupils->navigator());
    auto *records = new QVBoxLayout;
    records->addWidget(buildHistoryBox());
    records->addWidget(buildTransferBox());
    records->addStretch();
    // Installing bottom on m_pupilArea makes the pupil grid, navigator, panels and photo its
    // children, which the focus checks rely on.
    auto *bottom = new QHBoxLayout(m_pupilArea);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addLayout(pupilSide);
    bottom->addWidget(buildPupilBox());
    bottom->addLayout(records, 1);
    bottom->addWidget(m_photo, 0, Qt::AlignTop);

    // The sibling fields belong to the search window; not shown here.
    m_pupilFields.brotherOrder->hide();
    m_pupilFields.brothers->hide();

    // Both grids take the guardian navigator's natural width, so each grid lines up with the
    // navigator under it.
    const int navWidth = guardianNavigator->sizeHint().width();
    guardianGrid->setFixedWidth(navWidth);
    // The guardian grid is kept at least nine default rows tall.
    guardianGrid->setMinimumHeight(guardianGrid->verticalHeader()->defaultSectionSize() * 9);
    m_pupils->grid()->setFixedWidth(navWidth);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    // The top half and m_pupilArea both get stretch 1, so they share the height above the close
    // row.
    layout->addLayout(top, 1);
    layout->addWidget(m_pupilArea, 1);
    layout->addLayout(closeRow);
    setTabOrders();
}

void TForm_Edit::setTabOrders()
{
    HouseholdFields &h = m_householdFields;
    PupilFields &p = m_pupilFields;
    QList<QWidget *> order;
    const KeywordSearchBox *search = searchBox();
    // parentId, studentId, the sibling edits and the photo are left out of the chain; the chain
    // goes from the search box to the close button.
    order << search->keywordEdit() << search->searchButton() << search->clearButton() << m_guardians->grid() << h.hogosya << h.hogosyaYomi << h.zokugara
          << h.sei << h.seiYomi << h.father << h.fatherYomi << h.mother << h.motherYomi << h.zipcode
          << h.place << h.address << h.address2 << h.district << h.group << h.tel[0] << h.telName[0]
          << h.tel[1] << h.telName[1] << h.tel[2] << h.telName[2] << m_pupils->grid() << p.nendo << p.gakunen
          << p.classCode << p.bangou << p.kouryuClass << p.sei << p.seiYomi << p.mei << p.meiYomi
          << p.birthday << p.birthOrder << p.sex->trueButton() << p.sex->falseButton() << p.zenreki[0]
          << p.zenrekiIn[0] << p.zenrekiOut[0] << p.zenreki[1] << p.zenrekiIn[1] << p.zenrekiOut[1]
          << p.moveInDate << p.moveInReason << p.lastSchool << p.lastSchoolAddress << p.moveOutDate
          << p.moveOutReason << p.nextSchool << p.nextSchoolAddress << m_close;
    // Each neighbouring pair is chained once, so n widgets take n - 1 calls, the last one ending
    // on the close button.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace pelmora
