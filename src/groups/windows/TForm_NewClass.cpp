/*
 * Lets the user type a new class for each pupil of one grade, then makes that entry the pupils'
 * class. The constructor builds a ModelPane over a reduced pupils dataset (gradePupils) and shows
 * it in a DataGrid where only NEWCLASS can be edited. It then fills the grade combo in FormCreate
 * and loads the first grade. ComboGakunenSelect reloads the pupils of the chosen grade.
 * Btn_OKClick stores pending edits, checks the grade's classes, takes a backup through BulkStep,
 * runs newClassAssignment::apply and reloads. FormClose is the common first step: it commits the
 * open editor, drops an untouched new row and posts, and both other methods stop when it fails.
 */
#include "groups/windows/TForm_NewClass.h"
#include "groups/windows/GroupsWindowTexts.h"

#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"
#include "data/safety/BulkStep.h"
#include "groups/NewClassAssignment.h"
#include "records/windows/PanelParts.h"
#include "widgets/DataGrid.h"
#include "widgets/Prompts.h"
#include "widgets/WrappingStatusBar.h"
#include "windows/RecordPane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace pelmora {

using namespace groupsWindowTexts;

namespace {

// One visible grid column: the dataset field, the heading text, the width in characters, whether
// the text is centred and whether the user may type into it.
struct Shown
{
    const char *field;
    const char *title;
    int widthChars;
    bool centred;
    bool editable;
};
// Only 新組 is typed here; the pupil editor changes the rest.
constexpr Shown Columns[] = {{"CLASS", ClassColumn, 3, true, false},
                             {"BANGOU", NumberColumn, 3, true, false},
                             {"SEI", SeiColumn, 7, false, false},
                             {"MEI", MeiColumn, 7, false, false},
                             {"NEWCLASS", NewClassColumn, 3, true, true}};

// The pupil rows the grid shows: the five columns and the key.
DatasetDef gradePupils()
{
    // Starts from the full TStudents definition and keeps only the key plus the Columns fields.
    // Each field is relabelled, aligned, and made read-only unless marked editable.
    const DatasetDef all = dataset(QStringLiteral("TStudents"));
    DatasetDef def = all;
    def.columns.clear();
    // The key comes first; the constructor hides its column.
    def.columns << *all.column(QStringLiteral("STUDENT_ID"));
    for (const Shown &s : Columns) {
        ColumnDef c = *all.column(QString::fromLatin1(s.field));
        c.label = QString::fromUtf8(s.title);
        c.centred = s.centred;
        c.readOnly = !s.editable;
        def.columns << c;
    }
    return def;
}

} // namespace

TForm_NewClass::TForm_NewClass(DataSession &session, QWidget *parent)
    : RecordWindow(parent), m_session(session), m_pupils(new ModelPane(session, gradePupils(), this)),
      m_grade(new QComboBox(this)), m_grid(new DataGrid(this)),
      m_apply(new QPushButton(QString::fromUtf8(ApplyNewClass), this)),
      m_close(new QPushButton(QString::fromUtf8(Close), this)), m_status(new WrappingStatusBar(this))
{
    setObjectName(QStringLiteral("TForm_NewClass"));
    setWindowTitle(QString::fromUtf8(NewClassCaption));
    m_grade->setObjectName(QStringLiteral("ComboGakunen"));
    m_apply->setObjectName(QStringLiteral("Btn_OK"));
    m_apply->setToolTip(QString::fromUtf8(ApplyNewClassHint));
    m_apply->setAutoDefault(false);
    m_close->setAutoDefault(false);
    m_status->setSizeGripEnabled(false);

    DatasetModel *model = m_pupils->model();
    m_grid->setModel(model);
    // Typing down the 新組 column: Enter goes to the next pupil's 新組.
    const int newClass = model->columnOf(QStringLiteral("NEWCLASS"));
    m_grid->setEnterMovesDownIn(newClass);
    m_grid->setAppendEnabled(false);   // pupils are added in the pupil editor
    // The key stays in the model but does not show.
    m_grid->setColumnHidden(model->columnOf(QStringLiteral("STUDENT_ID")), true);
    int width = 0;
    for (const Shown &s : Columns) {
        const int c = model->columnOf(QString::fromLatin1(s.field));
        m_grid->setColumnWidth(c, panelParts::chars(m_grid, s.widthChars));
        width += m_grid->columnWidth(c);
    }
    // The new-class column takes Latin input mode.
    m_grid->setColumnInputMode(newClass, InputMode::Latin);
    // Room for the five columns plus a 60-pixel margin.
    m_grid->setMinimumWidth(width + 60);
    // Tall enough for 18 rows.
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() * 18);

    auto *gradeRow = new QHBoxLayout;
    gradeRow->addWidget(new QLabel(QString::fromUtf8(GradeLabel), this));
    gradeRow->addWidget(m_grade);
    gradeRow->addStretch();
    auto *right = new QVBoxLayout;
    right->addLayout(gradeRow);
    right->addWidget(new QLabel(QString::fromUtf8(NewClassGuide), this));
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    right->addLayout(buttons);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    body->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);

    // activated fires only on a user's choice, not when FormCreate fills the combo.
    connect(m_grade, &QComboBox::activated, this, &TForm_NewClass::ComboGakunenSelect);
    connect(m_apply, &QPushButton::clicked, this, &TForm_NewClass::Btn_OKClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The combo is filled before the first load, which reads its current text, the first item
    // added.
    FormCreate();
    ComboGakunenSelect();
}

void TForm_NewClass::FormCreate()
{
    // A fixed "0" entry comes first, so the combo is never empty and the first load uses it; the
    // grades from the session follow.
    m_grade->addItem(QStringLiteral("0"));
    try {
        // If the grade query throws, the combo keeps "0" and any grades added before the error.
        for (const int grade : newClassAssignment::gradeChoices(m_session))
            m_grade->addItem(QString::number(grade));
    } catch (const Error &e) {
        warn(this, e.message());
    }
}

void TForm_NewClass::ComboGakunenSelect()
{
    // Pending edits of the rows shown are stored before the reload. If the post is refused, the
    // grid keeps the pupils and the typing already there.
    if (!FormClose())
        return;
    int grade = 0;
    try {
        // gradeOf reads the combo text and may throw; the grid then keeps its rows.
        grade = newClassAssignment::gradeOf(m_grade->currentText());
    } catch (const Error &e) {
        warn(this, e.message());
        return;
    }
    m_pupils->load(newClassAssignment::pupilsOfGrade(grade), newClassAssignment::pupilOrder());
    DatasetModel *model = m_pupils->model();
    // Puts the cursor on the first pupil's NEWCLASS cell, so typing starts there.
    if (model->rowCount() > 0)
        m_grid->setCurrentIndex(model->index(0, model->columnOf(QStringLiteral("NEWCLASS"))));
}

void TForm_NewClass::Btn_OKClick()
{
    // What is typed is stored first: the pass works on the stored rows.
    if (!FormClose())
        return;
    // Declared outside the try, so the catch can still show the backup note.
    QString backup;
    try {
        const int grade = newClassAssignment::gradeOf(m_grade->currentText());
        // Checked before the guard is built, so a grade that fails this check takes no backup.
        newClassAssignment::requireClasses(m_session, grade);
        // The guard lives to the end of the try block, and its progress texts go to the status
        // bar.
        const BulkStep guard(m_session, BulkStepKind::NewClasses,
                             [this](const QString &text) { m_status->showMessage(text); });
        backup = guard.backupNote();
        // apply returns the number of pupils moved, which is shown together with the backup note.
        const int moved = newClassAssignment::apply(m_session, grade);
        m_status->showMessage(QString(NewClassesMoved).arg(moved) + QStringLiteral("　") + backup);
    } catch (const Error &e) {
        // Empty when the failure came before the backup note was read.
        if (!backup.isEmpty())
            m_status->showMessage(backup);
        warn(this, e.message());
    }
    // The rows that moved (all, or those before a refused one) show as stored.
    ComboGakunenSelect();
}

bool TForm_NewClass::FormClose()
{
    // Commits the cell being typed into, so its text reaches the model before the post.
    m_grid->commitOpenEditor();
    // Drops a new row that nobody typed into, so the post does not try to store it.
    m_grid->discardUntouchedRow();
    // False when the post is refused, which stops both callers.
    return m_pupils->post();
}

} // namespace pelmora
