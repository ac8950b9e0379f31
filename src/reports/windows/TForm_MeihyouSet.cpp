/*
 * Builds the name sheet settings as a vertical stack of group boxes: a title edit, radio groups
 * made by radioGroup(), a rows spin box, and a row with the make and close buttons. settings()
 * reads every widget into a NameSheetSettings. It clamps the rows to what the chosen notation
 * allows and adds the class limits given at construction. The make button launches the name-sheet
 * report over this dialog with those settings and leaves the dialog open; close rejects it.
 */
#include "reports/windows/TForm_MeihyouSet.h"

#include "reports/windows/MeihyouSetTexts.h"
#include "reports/windows/ReportWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pelmora {

namespace {

using Notation = NameSheetSettings::Notation;
using Heading = NameSheetSettings::Heading;

// These are the button ids of the two yes/no groups. The first choice is yes, so settings()
// compares checkedId() with YesIndex.
constexpr int YesIndex = 0;
constexpr int NoIndex = 1;

} // namespace

TForm_MeihyouSet::TForm_MeihyouSet(AppContext &context, const QString &onlyClassGrade, const QString &onlyClassCode,
                                   QWidget *parent)
    : QDialog(parent), m_context(context), m_onlyGrade(onlyClassGrade.toInt()), m_onlyClass(onlyClassCode)
{
    setObjectName(QStringLiteral("TForm_MeihyouSet"));
    setWindowTitle(meihyouSetTexts::Caption);
    auto *layout = new QVBoxLayout(this);

    auto *titleBox = new QGroupBox(meihyouSetTexts::TitleGroup, this);
    auto *titleRow = new QHBoxLayout(titleBox);
    Edit1 = new QLineEdit(QString::fromUtf8(nameSheetTexts::DefaultTitle), titleBox);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    titleRow->addWidget(Edit1);
    layout->addWidget(titleBox);

    // radioGroup() adds each box to the layout itself, so the order of these calls, with the rows
    // box placed between them, is the order on screen.
    RadioGroup2 = radioGroup("RadioGroup2", meihyouSetTexts::NotationGroup,
                             {meihyouSetTexts::NotationKanji, meihyouSetTexts::NotationKana,
                              meihyouSetTexts::NotationBoth},
                             0, 3);
    // Button ids are indexes into columnChoices(), which settings() uses again to turn the checked
    // id back into a column count.
    RadioGroup1 = radioGroup("RadioGroup1", meihyouSetTexts::ColumnsGroup, NameSheetSettings::columnChoices(), 0, 6);
    RadioGroup3 = radioGroup("RadioGroup3", meihyouSetTexts::HeadingGroup,
                             {meihyouSetTexts::HeadingSmall, meihyouSetTexts::HeadingMedium,
                              meihyouSetTexts::HeadingLarge},
                             0, 3);

    auto *rowsBox = new QGroupBox(meihyouSetTexts::RowsGroup, this);
    auto *rowsRow = new QHBoxLayout(rowsBox);
    EditGyousuu = new QSpinBox(rowsBox);
    EditGyousuu->setObjectName(QStringLiteral("EditGyousuu"));
    EditGyousuu->setRange(1, NameSheetSettings::MaxRows);
    EditGyousuu->setValue(NameSheetSettings::DefaultRows);
    rowsRow->addWidget(EditGyousuu);
    rowsRow->addStretch(1);
    layout->addWidget(rowsBox);

    const QStringList yesNo{meihyouSetTexts::Yes, meihyouSetTexts::No};
    RadioGroup4 = radioGroup("RadioGroup4", meihyouSetTexts::EldestGroup, yesNo, NoIndex, 2);
    RadioGroup5 = radioGroup("RadioGroup5", meihyouSetTexts::TeacherGroup, yesNo, NoIndex, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *make = new QPushButton(meihyouSetTexts::Make, this);
    make->setObjectName(QStringLiteral("Btn_Make"));
    make->setDefault(true);
    auto *close = new QPushButton(meihyouSetTexts::Close, this);
    close->setObjectName(QStringLiteral("Btn_Close"));
    buttons->addWidget(make);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // idClicked fires only on user clicks, not when a button is checked in code.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(make, &QPushButton::clicked, this, [this] { Btn_MakeClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QButtonGroup *TForm_MeihyouSet::radioGroup(const char *objectName, const char *caption, const QStringList &choices,
                                           int checked, int columns)
{
    auto *box = new QGroupBox(caption, this);
    auto *grid = new QGridLayout(box);
    auto *group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(objectName));
    // Each button's id is its choice index, and it sits in grid cell (i / columns, i % columns).
    // For example, with 6 columns the seventh choice goes to row 1, column 0.
    for (int i = 0; i < choices.size(); ++i) {
        auto *button = new QRadioButton(choices.at(i), box);
        button->setChecked(i == checked);
        group->addButton(button, i);
        grid->addWidget(button, i / columns, i % columns);
    }
    // This adds the box to the dialog's own layout, so it relies on the constructor having set a
    // QVBoxLayout first.
    static_cast<QBoxLayout *>(layout())->addWidget(box);
    return group;
}

void TForm_MeihyouSet::RadioGroup2Click()
{
    // The reading above the name needs taller rows.
    EditGyousuu->setMaximum(NameSheetSettings::maxRows(Notation(RadioGroup2->checkedId())));
}

NameSheetSettings TForm_MeihyouSet::settings() const
{
    NameSheetSettings s;
    s.title = Edit1->text();
    s.notation = Notation(RadioGroup2->checkedId());
    s.columns = NameSheetSettings::columnChoices().at(RadioGroup1->checkedId()).toInt();
    s.heading = Heading(RadioGroup3->checkedId());
    // The rows are clamped again because the spin box limit follows the notation only after a
    // notation click. For example, a value at MaxRows with a notation allowing fewer rows gives
    // that notation's limit.
    s.rows = qMin(EditGyousuu->value(), NameSheetSettings::maxRows(s.notation));
    s.eldest = RadioGroup4->checkedId() == YesIndex;
    s.teacher = RadioGroup5->checkedId() == YesIndex;
    s.onlyGrade = m_onlyGrade;
    s.onlyClass = m_onlyClass;
    return s;
}

void TForm_MeihyouSet::Btn_MakeClick()
{
    // The sheet opens over this window, which stays for another try.
    AppContext context = m_context;
    // Works on a copy, so m_context keeps its own main window. Only the launched report sees this
    // dialog as its parent window.
    context.mainWindow = this;
    launchReport(context, QStringLiteral("name-sheet"), settings().toOptions());
}

} // namespace pelmora
