// The panels of the class workbench: what goes where, under which label.
#include "classwork/windows/TFormEditClass.h"
#include "classwork/windows/TFormEditClassTexts.h"
#include "windows/RecordPane.h"
#include "data/datasets/DatasetModel.h"
#include "records/windows/PanelParts.h"
#include "records/windows/PupilPhotoPanel.h"
#include "widgets/BoolChoice.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/EraDateEdit.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelParts;
using namespace editClassTexts;

namespace {

// Fixed width of each pupil-navigator button, which keeps the list side narrow.
constexpr int NavigatorButtonWidth = 24;

// What the workbench only shows is on sky blue, as its swatch explains.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);

// Marks a widget as shown only. The colours are set in all three colour groups, so a disabled
// widget is still drawn sky blue with black text. Line edits and plain-text edits stay enabled but
// read-only; any other widget is disabled instead.
void skyBlue(QWidget *w)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, SkyBlue);
        p.setColor(group, QPalette::Window, SkyBlue);
        p.setColor(group, QPalette::Button, SkyBlue);
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::ButtonText, Qt::black);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);   // may be selected and copied, never changed
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
        text->setReadOnly(true);   // scrolls when there are more lines than it shows
    } else {
        w->setEnabled(false);
    }
}

// Turning off autoDefault stops the button from becoming the dialog's default, so Enter in a field
// does not press it. A null hint leaves it without a tooltip.
QPushButton *button(const char *caption, const char *hint, QWidget *parent)
{
    auto *b = new QPushButton(t(caption), parent);
    b->setAutoDefault(false);
    if (hint)
        b->setToolTip(t(hint));
    return b;
}

QRadioButton *choice(QButtonGroup *group, int id, const char *caption, QWidget *parent)
{
    auto *b = new QRadioButton(t(caption), parent);
    // The id given to the group is the enum value the caller passes, so checkedId() maps back to
    // ClassSortKey or SexChoice.
    group->addButton(b, id);
    return b;
}

} // namespace

QGroupBox *TFormEditClass::buildClassBox()
{
    auto *box = new QGroupBox(t(ClassBox), this);
    m_className = shownEdit(box);
    m_teacherName = shownEdit(box);
    // Enabled explicitly; skyBlue then makes them read-only, so the class and teacher names can
    // still be selected and copied.
    m_className->setEnabled(true);
    m_teacherName->setEnabled(true);
    skyBlue(m_className);
    skyBlue(m_teacherName);
    DataNavigator *navigator = m_classes->navigator();
    navigator->setToolTip(t(ClassNavigatorHint));
    auto *g = new QGridLayout(box);
    g->addWidget(label(ClassName, box), 0, 0);
    g->addWidget(m_className, 0, 1);
    g->addWidget(label(Teacher, box), 1, 0);
    g->addWidget(m_teacherName, 1, 1);
    g->addWidget(navigator, 2, 0, 1, 2, Qt::AlignLeft);
    return box;
}

QWidget *TFormEditClass::buildListSide()
{
    auto *side = new QWidget(this);
    // The search box's search and clear triggers go straight to ExecuteSQL with their own Trigger.
    KeywordSearchBox *search = addSearchBox(side, [this](Trigger trigger) { ExecuteSQL(trigger); });
    search->setToolTip(t(SearchHint));
    search->keywordEdit()->setToolTip(t(KeywordHint));
    search->searchButton()->setToolTip(t(SearchButtonHint));
    search->clearButton()->setToolTip(t(ClearButtonHint));

    auto *sortBox = new QGroupBox(t(SortBox), side);
    sortBox->setToolTip(t(SortHint));
    m_sort = new QButtonGroup(this);
    // Two rows, as the sex choices: the list side stays narrow.
    auto *sortLayout = new QGridLayout(sortBox);
    sortLayout->addWidget(choice(m_sort, int(ClassSortKey::Number), SortNumber, sortBox), 0, 0);
    sortLayout->addWidget(choice(m_sort, int(ClassSortKey::Reading), SortReading, sortBox), 0, 1);
    sortLayout->addWidget(choice(m_sort, int(ClassSortKey::Birthday), SortBirthday, sortBox), 1, 0);
    // The defaults are set before the constructor connects idClicked, and setChecked does not emit
    // idClicked, so no reload happens here.
    m_sort->button(int(ClassSortKey::Number))->setChecked(true);

    auto *sexBox = new QGroupBox(t(SexBox), side);
    sexBox->setToolTip(t(SexHint));
    m_sex = new QButtonGroup(this);
    auto *sexLayout = new QGridLayout(sexBox);
    sexLayout->addWidget(choice(m_sex, int(SexChoice::BoysOnly), BoysOnly, sexBox), 0, 0);
    sexLayout->addWidget(choice(m_sex, int(SexChoice::GirlsOnly), GirlsOnly, sexBox), 0, 1);
    sexLayout->addWidget(choice(m_sex, int(SexChoice::BoysThenGirls), BoysThenGirls, sexBox), 1, 0);
    sexLayout->addWidget(choice(m_sex, int(SexChoice::Mixed), Mixed, sexBox), 1, 1);
    m_sex->button(int(SexChoice::BoysThenGirls))->setChecked(true);

    DataGrid *grid = m_pupils->grid();
    grid->setToolTip(t(PupilListHint));
    const DatasetModel *pupils = m_pupils->model();
    // Only the number and the two name columns stay visible; the rest of the pupil definition
    // stays in the model but is hidden in the grid.
    for (int c = 0; c < pupils->columnCount(); ++c) {
        const QString name = pupils->definition().columns[c].name;
        grid->setColumnHidden(c, name != QLatin1String("BANGOU") && name != QLatin1String("SEI")
                                     && name != QLatin1String("MEI"));
    }
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall enough for 13 rows at the default row height.
    grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 13);
    m_renumber = button(Renumber, RenumberHint, side);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search);
    layout->addWidget(sortBox);
    layout->addWidget(sexBox);
    layout->addWidget(grid, 1);
    layout->addWidget(m_renumber);
    layout->addWidget(m_pupils->navigator());
    // Narrower navigator buttons keep the list side at the list's own width,
    // so the workbench fits a 1024 × 768 screen.
    for (QToolButton *b : m_pupils->navigator()->findChildren<QToolButton *>())
        b->setFixedWidth(NavigatorButtonWidth);
    // The side is as wide as the narrowed navigator or 16 characters, whichever is larger.
    side->setFixedWidth(qMax(m_pupils->navigator()->sizeHint().width(), chars(side, 16)));
    return side;
}

QGroupBox *TFormEditClass::buildPupilBox()
{
    auto *box = new QGroupBox(t(PupilBox), this);
    PupilFields &p = m_pupilFields;
    p.kouryuClass->setToolTip(t(ExchangeHint));
    // The sky-blue swatch that explains the colour. skyBlue disables a label, so it is enabled
    // again to be drawn normally, with a plain box frame.
    auto *swatch = new QLabel(box);
    swatch->setFixedSize(chars(swatch, 1), swatch->fontMetrics().height());
    skyBlue(swatch);
    swatch->setEnabled(true);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *g = new QGridLayout(box);
    g->addWidget(label(Number, box), 0, 0);
    g->addLayout(row({p.bangou, label(Exchange, box), p.kouryuClass}), 0, 1);
    g->addLayout(row({swatch, new QLabel(t(NotEditable), box)}), 0, 2, Qt::AlignRight);
    g->addWidget(label(Name, box), 1, 0);
    g->addLayout(row({p.sei, p.mei}), 1, 1, 1, 2);
    g->addWidget(label(Reading, box), 2, 0);
    g->addLayout(row({p.seiYomi, p.meiYomi}), 2, 1, 1, 2);
    g->addWidget(label(Birthday, box), 3, 0);
    g->addLayout(row({p.birthday, label(BirthOrder, box), p.birthOrder, label(Sex, box), p.sex}), 3, 1, 1, 2);
    // These pupil fields are bound with bindShown and are edited only in the student editor.
    for (QWidget *w : {static_cast<QWidget *>(p.sei), static_cast<QWidget *>(p.mei), static_cast<QWidget *>(p.seiYomi),
                       static_cast<QWidget *>(p.meiYomi), static_cast<QWidget *>(p.birthday),
                       static_cast<QWidget *>(p.birthOrder), static_cast<QWidget *>(p.sex)})
        skyBlue(w);
    // The student editor's fields this window does not show.
    for (QWidget *w : {static_cast<QWidget *>(p.studentId), static_cast<QWidget *>(p.nendo),
                       static_cast<QWidget *>(p.gakunen), static_cast<QWidget *>(p.classCode)})
        w->hide();
    return box;
}

QWidget *TFormEditClass::buildHouseholdTab()
{
    auto *tab = new QWidget(this);
    HouseholdFields &h = m_householdFields;
    m_map = button(Map, nullptr, tab);
    // The household id box is four characters wide. skyBlue disables it if it is not a line edit,
    // so setEnabled(true) at the end restores it.
    fixedChars(h.parentId, 4);
    auto *g = new QGridLayout(tab);
    g->addWidget(label(HouseholdId, tab), 0, 0);
    g->addLayout(row({h.parentId}), 0, 1);
    g->addWidget(label(Relation, tab), 0, 2);
    g->addWidget(h.zokugara, 0, 3);
    g->addWidget(label(Guardian, tab), 1, 0);
    g->addWidget(h.hogosya, 1, 1);
    g->addWidget(label(GuardianReading, tab), 1, 2);
    g->addWidget(h.hogosyaYomi, 1, 3);
    g->addWidget(label(Surname, tab), 2, 0);
    g->addWidget(h.sei, 2, 1);
    g->addWidget(label(GuardianReading, tab), 2, 2);
    g->addWidget(h.seiYomi, 2, 3);
    g->addWidget(label(Father, tab), 3, 0);
    g->addWidget(h.father, 3, 1);
    g->addWidget(label(GuardianReading, tab), 3, 2);
    g->addWidget(h.fatherYomi, 3, 3);
    g->addWidget(label(Mother, tab), 4, 0);
    g->addWidget(h.mother, 4, 1);
    g->addWidget(label(GuardianReading, tab), 4, 2);
    g->addWidget(h.motherYomi, 4, 3);
    g->addWidget(label(Zipcode, tab), 5, 0);
    g->addLayout(row({h.zipcode, h.place}), 5, 1, 1, 3);
    g->addWidget(label(Address, tab), 6, 0);
    g->addWidget(h.address, 6, 1, 1, 2);
    g->addWidget(m_map, 6, 3, Qt::AlignLeft);
    g->addWidget(label(Address2, tab), 7, 0);
    g->addWidget(h.address2, 7, 1, 1, 3);
    // The three phone rows take grid rows 8 to 10, each with a name field in column 3.
    const char *tels[] = {Tel, Emergency1, Emergency2};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(label(tels[i], tab), 8 + i, 0);
        g->addWidget(h.tel[i], 8 + i, 1);
        g->addWidget(label(TelName, tab), 8 + i, 2);
        g->addWidget(h.telName[i], 8 + i, 3);
    }
    g->addWidget(label(District, tab), 11, 0);
    g->addWidget(h.district, 11, 1);
    g->addWidget(label(WalkingGroup, tab), 11, 2);
    g->addWidget(h.group, 11, 3);
    // The empty row 12 takes spare height, so the fields stay packed at the top.
    g->setRowStretch(12, 1);
    for (QWidget *w : {static_cast<QWidget *>(h.parentId), static_cast<QWidget *>(h.hogosya),
                       static_cast<QWidget *>(h.sei), static_cast<QWidget *>(h.zipcode),
                       static_cast<QWidget *>(h.place), static_cast<QWidget *>(h.address),
                       static_cast<QWidget *>(h.address2)})
        skyBlue(w);
    h.parentId->setEnabled(true);
    return tab;
}

QWidget *TFormEditClass::buildHistoryTab()
{
    auto *tab = new QWidget(this);
    PupilFields &p = m_pupilFields;
    p.zenreki[0]->setToolTip(t(HistoryHint));
    auto *g = new QGridLayout(tab);
    const char *labels[] = {History1, History2};
    for (int i = 0; i < 2; ++i) {
        // Each history entry takes two grid rows, e.g. entry 1 uses rows 2 and 3; row 4 then takes
        // spare height.
        g->addWidget(label(labels[i], tab), 2 * i, 0);
        g->addWidget(p.zenreki[i], 2 * i, 1);
        g->addWidget(label(Period, tab), 2 * i + 1, 0);
        g->addLayout(row({p.zenrekiIn[i], new QLabel(t(PeriodDash), tab), p.zenrekiOut[i]}), 2 * i + 1, 1);
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    return tab;
}

QWidget *TFormEditClass::buildMovesTab()
{
    auto *tab = new QWidget(this);
    PupilFields &p = m_pupilFields;
    auto *g = new QGridLayout(tab);
    g->addWidget(label(MoveInDate, tab), 0, 0);
    g->addLayout(row({p.moveInDate}), 0, 1);
    g->addWidget(label(MoveInReason, tab), 1, 0);
    g->addWidget(p.moveInReason, 1, 1);
    g->addWidget(label(LastSchool, tab), 2, 0);
    g->addWidget(p.lastSchool, 2, 1);
    g->addWidget(label(Location, tab), 3, 0);
    g->addWidget(p.lastSchoolAddress, 3, 1);
    g->addWidget(label(MoveOutDate, tab), 4, 0);
    g->addLayout(row({p.moveOutDate}), 4, 1);
    g->addWidget(label(MoveOutReason, tab), 5, 0);
    g->addWidget(p.moveOutReason, 5, 1);
    g->addWidget(label(NextSchool, tab), 6, 0);
    g->addWidget(p.nextSchool, 6, 1);
    g->addWidget(label(Location, tab), 7, 0);
    g->addWidget(p.nextSchoolAddress, 7, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(8, 1);
    return tab;
}

QTabWidget *TFormEditClass::buildTabs()
{
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildHouseholdTab(), t(HouseholdTab));
    tabs->addTab(buildHistoryTab(), t(HistoryTab));
    tabs->addTab(buildMovesTab(), t(MovesTab));
    return tabs;
}

QGroupBox *TFormEditClass::buildDocumentsBox()
{
    auto *box = new QGroupBox(t(DocumentsBox), this);
    auto *records = new QGridLayout;
    records->addWidget(new QLabel(t(Youroku1), box), 0, 0);
    records->addWidget(new QLabel(t(Youroku2), box), 1, 0);
    auto *others = new QGridLayout;
    for (const DocumentButton &d : documentButtons()) {
        // A button is live only with an open callback and without alwaysDisabled. Otherwise it
        // gets the not-available hint, or no hint when alwaysDisabled.
        const bool ready = bool(d.open) && !d.alwaysDisabled;
        QPushButton *b = button(d.caption, ready ? d.hint : (d.alwaysDisabled ? nullptr : NotAvailableYet), box);
        b->setObjectName(QString::fromLatin1(d.objectName));
        b->setEnabled(ready);
        // Only live buttons are connected; a disabled one never calls its callback.
        if (ready)
            connect(b, &QPushButton::clicked, this, d.open);
        // A whole-class PDF is offered as a context-menu action on the button, and its hint is
        // added on a new line after any existing tooltip.
        if (ready && d.savePdf) {
            auto *save = new QAction(t(SaveClassPdf), b);
            connect(save, &QAction::triggered, this, d.savePdf);
            b->addAction(save);
            b->setContextMenuPolicy(Qt::ActionsContextMenu);
            b->setToolTip(b->toolTip().isEmpty() ? t(SaveClassPdfHint) : b->toolTip() + u'\n' + t(SaveClassPdfHint));
        }
        // Rows 0 and 1 go into the records grid beside the two title labels in column 0; every
        // other row goes into the second grid.
        if (d.row < 2)
            records->addWidget(b, d.row, d.column);
        else
            others->addWidget(b, d.row, d.column);
    }
    for (QGridLayout *grid : {records, others})
        grid->setHorizontalSpacing(2);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, layout->contentsMargins().top(), 4, layout->contentsMargins().bottom());
    layout->addLayout(records);
    layout->addLayout(others);
    return box;
}

QWidget *TFormEditClass::buildRightSide()
{
    auto *side = new QWidget(this);
    m_attach = button(AttachPhoto, AttachPhotoHint, side);
    m_rotateRight = button(RotateRight, RotateRightHint, side);
    m_rotateLeft = button(RotateLeft, RotateLeftHint, side);
    auto *photoButtons = new QVBoxLayout;
    photoButtons->addWidget(m_attach);
    photoButtons->addWidget(m_rotateRight);
    photoButtons->addWidget(m_rotateLeft);
    photoButtons->addStretch();
    auto *photoRow = new QHBoxLayout;
    photoRow->addWidget(m_photo);
    photoRow->addLayout(photoButtons);
    photoRow->addStretch();

    m_close = button(Close, nullptr, side);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);

    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildClassBox());
    layout->addLayout(photoRow);
    layout->addWidget(buildDocumentsBox());
    layout->addStretch();
    layout->addLayout(closeRow);
    return side;
}

void TFormEditClass::buildLayout()
{
    // The club combo is created here rather than in PupilFields, and bindFields binds it to
    // CLUB_ID.
    m_club = new LookupCombo(this);
    minimumChars(m_club, 8);
    auto *note = new QGroupBox(t(NoteBox), this);
    auto *noteLayout = new QHBoxLayout(note);
    noteLayout->addWidget(label(Club, note));
    noteLayout->addWidget(m_club, 1);

    PupilFields &p = m_pupilFields;
    auto *siblings = new QGroupBox(t(SiblingsBox), this);
    auto *s = new QHBoxLayout(siblings);
    s->addWidget(label(BrotherOrder, siblings), 0, Qt::AlignTop);
    s->addWidget(p.brotherOrder, 0, Qt::AlignTop);
    m_brothers = new QPlainTextEdit(siblings);
    m_brothers->setReadOnly(true);
    // Three text lines plus both frame widths and 8 pixels of padding; longer sibling lists
    // scroll.
    m_brothers->setFixedHeight(m_brothers->fontMetrics().lineSpacing() * 3 + 2 * m_brothers->frameWidth() + 8);
    s->addWidget(label(Brothers, siblings), 0, Qt::AlignTop);
    s->addWidget(m_brothers, 1);
    // The shared PupilFields sibling widget is hidden and replaced by the read-only m_brothers.
    p.brothers->hide();
    skyBlue(p.brotherOrder);
    skyBlue(m_brothers);

    auto *middle = new QVBoxLayout;
    middle->addWidget(buildPupilBox());
    middle->addWidget(buildTabs(), 1);
    auto *notes = new QHBoxLayout;
    notes->addWidget(note, 0, Qt::AlignTop);
    notes->addWidget(siblings, 1);
    middle->addLayout(notes);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(buildListSide());
    layout->addLayout(middle, 1);
    layout->addWidget(buildRightSide());
    // Open at the size the panels ask for, as far as the screen allows.
    if (const QScreen *shown = screen())
        resize(sizeHint().boundedTo(shown->availableGeometry().size()));
}

} // namespace pelmora
