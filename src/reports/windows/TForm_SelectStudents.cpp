/*
 * Builds the pupil selection dialog: a grid over a SelectionModel on the left and, on the right,
 * the extraction panel, a label settings panel and the report buttons. The radio buttons and the
 * two combo boxes set the model's view to the whole school, a grade or a class. The ticks live in
 * the model, and a label shows the ticked and total counts after every model change or reset. The
 * bus and label buttons each give the model's table to a new report in a SelectionReportWindow,
 * and the opener decides which of the two is visible. However the dialog ends, done() saves the
 * label presets first.
 */
#include "reports/windows/TForm_SelectStudents.h"

#include "common/Error.h"
#include "reports/bus/BusRosterReport.h"
#include "reports/labels/NameLabelReport.h"
#include "reports/selection/SelectionModel.h"
#include "reports/selection/SelectionQueries.h"
#include "reports/windows/LabelSettingsPanel.h"
#include "reports/windows/SelectStudentsTexts.h"
#include "reports/windows/SelectionReportWindow.h"
#include "widgets/Prompts.h"
#include "windows/LaunchWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelmora {

namespace texts = selectStudentsTexts;

TForm_SelectStudents::TForm_SelectStudents(AppContext &context, SelectionOpener opener, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form_SelectStudents"));
    setWindowTitle(QString::fromUtf8(texts::Caption));
    m_model = new SelectionModel(this);
    // The model is filled from the session and the school's top grade before the grid is given it.
    // buildSelection() uses the same top grade for its grade list.
    m_model->build(*context.session, context.school.topGrade());

    auto *layout = new QHBoxLayout(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    // Row height is the font's line height plus 6 pixels, so rows grow with the font.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The loop reads one width for each of SelectionModel::ColumnCount columns, so the array must
    // have at least that many entries.
    const int widths[] = {28, 28, 40, 80, 80, 110, 40};
    for (int column = 0; column < SelectionModel::ColumnCount; ++column)
        m_grid->setColumnWidth(column, widths[column]);
    m_grid->setMinimumSize(440, 420);
    layout->addWidget(m_grid, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(buildSelection());
    m_labels = new LabelSettingsPanel(context.programFolder, this);
    side->addWidget(m_labels);
    side->addStretch();

    m_busButton = new QPushButton(QString::fromUtf8(texts::BusButton), this);
    m_busButton->setObjectName(QStringLiteral("Btn_Bus"));
    m_busButton->setToolTip(QString::fromUtf8(texts::BusHint));
    connect(m_busButton, &QPushButton::clicked, this, &TForm_SelectStudents::Btn_BusClick);
    m_labelButton = new QPushButton(QString::fromUtf8(texts::LabelButton), this);
    m_labelButton->setObjectName(QStringLiteral("Btn_Label"));
    connect(m_labelButton, &QPushButton::clicked, this, &TForm_SelectStudents::Btn_LabelClick);
    auto *close = new QPushButton(QString::fromUtf8(texts::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_busButton);
    buttons->addWidget(m_labelButton);
    buttons->addStretch();
    buttons->addWidget(close);
    side->addLayout(buttons);
    layout->addLayout(side);

    // A bus roster opening shows only the bus button. Every other opener shows the label panel and
    // the label button instead.
    m_labels->setVisible(opener != SelectionOpener::BusRoster);
    m_labelButton->setVisible(opener != SelectionOpener::BusRoster);
    m_busButton->setVisible(opener == SelectionOpener::BusRoster);
    // Both signals refresh the count, so any tick or model rebuild updates it. The call below sets
    // the first text.
    connect(m_model, &SelectionModel::dataChanged, this, [this] { showCount(); });
    connect(m_model, &SelectionModel::modelReset, this, [this] { showCount(); });
    showCount();
}

TForm_SelectStudents::~TForm_SelectStudents() = default;

QWidget *TForm_SelectStudents::buildSelection()
{
    auto *group = new QGroupBox(QString::fromUtf8(texts::ExtractGroup), this);
    auto *box = new QVBoxLayout(group);
    auto *choices = new QHBoxLayout;
    m_extraction = new QButtonGroup(this);
    // Button ids are the caption indexes 0, 1 and 2. School, Grade and Class are used as these ids
    // in the handlers.
    const char *captions[] = {texts::WholeSchool, texts::ByGrade, texts::ByClass};
    for (int i = 0; i < 3; ++i) {
        auto *choice = new QRadioButton(QString::fromUtf8(captions[i]), group);
        m_extraction->addButton(choice, i);
        choices->addWidget(choice);
    }
    m_extraction->button(School)->setChecked(true);
    box->addLayout(choices);

    m_grades = new QComboBox(group);
    m_grades->setObjectName(QStringLiteral("ComboBox1"));
    for (int grade : selectionQueries::grades(*m_context.session, m_context.school.topGrade()))
        m_grades->addItem(QString(texts::GradeItem).arg(grade), grade);
    m_classes = new QComboBox(group);
    m_classes->setObjectName(QStringLiteral("ComboBox2"));
    m_classes->addItems(selectionQueries::classNames(*m_context.session));
    // One place for both lists, as wide as the wider: switching the view
    // neither widens the window nor moves the panel.
    m_lists = new QStackedWidget(group);
    // The page order matters because RadioGroup1Click() switches by index: 0 is empty, 1 is the
    // grades and 2 is the classes.
    m_lists->addWidget(new QWidget(m_lists));   // the whole school: no list
    m_lists->addWidget(m_grades);
    m_lists->addWidget(m_classes);
    box->addWidget(m_lists);

    auto *all = new QPushButton(QString::fromUtf8(texts::SelectAll), group);
    all->setObjectName(QStringLiteral("Btn_SelectAll"));
    auto *none = new QPushButton(QString::fromUtf8(texts::SelectNone), group);
    none->setObjectName(QStringLiteral("Btn_SelectNone"));
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    auto *tickButtons = new QHBoxLayout;
    tickButtons->addWidget(all);
    tickButtons->addWidget(none);
    m_count = new QLabel(group);
    // Room for the counts of a large school, so the panel keeps its width.
    m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QString(texts::TickedCount).arg(QStringLiteral("88888"), QStringLiteral("88888"))));
    tickButtons->addWidget(m_count, 1);
    box->addLayout(tickButtons);

    connect(m_extraction, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(m_grades, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(m_classes, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    return group;
}

void TForm_SelectStudents::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A damaged presets file is told once; the defaults stand meanwhile.
    if (!m_damageTold && !m_labels->damage().isEmpty() && m_labels->isVisibleTo(this)) {
        m_damageTold = true;
        warn(this, m_labels->damage());
    }
}

void TForm_SelectStudents::showClass(const QString &className)
{
    // Checking a button in code emits no idClicked, so the list page and the view are set here
    // directly. A class name that is not in the list falls back to the first class.
    m_extraction->button(Class)->setChecked(true);
    const int index = m_classes->findText(className);
    m_classes->setCurrentIndex(index >= 0 ? index : 0);
    m_lists->setCurrentWidget(m_classes);
    ComboBox2Change();
}

void TForm_SelectStudents::RadioGroup1Click()
{
    const int choice = m_extraction->checkedId();
    // Every click on a choice button, even the one already checked, restarts the grade or class
    // list at its first entry.
    m_lists->setCurrentIndex(choice == Grade ? 1 : choice == Class ? 2 : 0);
    if (choice == Grade) {
        m_grades->setCurrentIndex(0);
        ComboBox1Change();
    } else if (choice == Class) {
        m_classes->setCurrentIndex(0);
        ComboBox2Change();
    } else {
        m_model->setView(SelectionView::school());
    }
}

void TForm_SelectStudents::ComboBox1Change()
{
    // No class rows at all: a grade that matches no pupil.
    m_model->setView(SelectionView::ofGrade(m_grades->currentData().toInt()));
}

void TForm_SelectStudents::ComboBox2Change()
{
    // The class view comes from the session, looked up by the class name shown.
    m_model->setView(selectionQueries::classView(*m_context.session, m_classes->currentText()));
}

void TForm_SelectStudents::tickAll(bool ticked)
{
    m_model->tickAll(ticked);
    // The first row becomes current after ticking, if there is one. An empty view leaves the
    // current index as it is.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void TForm_SelectStudents::showCount()
{
    // The first number is how many rows the table reports as ticked, and the second is the model's
    // row count. For example, 3 ticked of 25 rows fills the text with 3 and 25.
    m_count->setText(QString(texts::TickedCount)
                         .arg(QString::number(m_model->table().tickedRows().size()),
                              QString::number(m_model->rowCount())));
}

void TForm_SelectStudents::Btn_BusClick()
{
    // The report is built from the model's table at click time and moved into the new window,
    // which is created with this dialog as its parent.
    auto report = std::make_unique<BusRosterReport>(m_model->table(), m_context.school);
    launchWindow<SelectionReportWindow>(
        [&] { return new SelectionReportWindow(QStringLiteral("TLRBusmeibo"), std::move(report), this); });
}

void TForm_SelectStudents::Btn_LabelClick()
{
    // The label settings are read from the panel at click time, so each label window keeps the
    // settings shown when it opened.
    auto report = std::make_unique<NameLabelReport>(m_model->table(), m_labels->settings());
    launchWindow<SelectionReportWindow>(
        [&] { return new SelectionReportWindow(QStringLiteral("TLRNameLabel"), std::move(report), this); });
}

void TForm_SelectStudents::done(int result)
{
    // The presets registered in this opening go to the file as it closes.
    try {
        // Accept and reject both pass through done(), so the presets are saved however the dialog
        // ends. A failed save only produces a warning, and the dialog still closes.
        m_labels->savePresets();
    } catch (const Error &error) {
        warn(this, QString(texts::PresetNotSaved).arg(error.message()));
    }
    QDialog::done(result);
}

void launchPupilSelection(AppContext &context, SelectionOpener opener, const QString &className)
{
    launchWindow<TForm_SelectStudents>(
        [&] { return new TForm_SelectStudents(context, opener, context.mainWindow); },
        [&](TForm_SelectStudents &window) {
            // The second callback selects the class only for a class workbench opening. Other
            // openers keep the whole-school view.
            if (opener == SelectionOpener::ClassWorkbench)
                window.showClass(className);
        });
}

} // namespace pelmora
