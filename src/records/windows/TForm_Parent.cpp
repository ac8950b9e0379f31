/*
 * Builds the guardian list on GuardianWindow and adds a read-only grid of the current household's
 * pupils. The pupil definition is copied and retitled from PupilColumns. The grid shows only those
 * columns, in that order, and every currentChanged from the guardian pane reloads it by the
 * current guardian's key.
 */
#include "records/windows/TForm_Parent.h"
#include "data/datasets/DatasetModel.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/windows/GuardianWindowTexts.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
#include "widgets/DataGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace guardianTexts;

namespace {

// The household's pupils, shown only, under the titles of this window.
DatasetDef pupilsShown()
{
    // Works on a copy marked read-only; a PupilColumns name missing from the definition gives a
    // negative index and is skipped.
    DatasetDef def = pupilRecordDefinition();
    def.readOnly = true;
    for (const auto &column : PupilColumns)
        if (const int i = def.columnIndex(QString::fromLatin1(column[0])); i >= 0)
            def.columns[i].label = QString::fromUtf8(column[1]);
    return def;
}

} // namespace

TForm_Parent::TForm_Parent(DataSession &session, QWidget *parent)
    : GuardianWindow(session, ListCaption, parent), m_pupils(new ModelPane(session, pupilsShown(), this))
{
    setObjectName(QStringLiteral("TForm_Parent"));
    DataGrid *grid = m_pupils->addGrid(this);
    const DatasetModel *pupils = m_pupils->model();
    QList<int> shown;
    for (const auto &column : PupilColumns)
        shown << pupils->columnOf(QString::fromLatin1(column[0]));
    QHeaderView *header = grid->horizontalHeader();
    // moveSection takes visual positions, so each column is moved from wherever it now sits to
    // slot i; for shown {5, 2}, model column 5 goes to slot 0, then column 2 to slot 1.
    for (int i = 0; i < shown.size(); ++i)
        header->moveSection(header->visualIndex(shown[i]), i);
    for (int c = 0; c < pupils->columnCount(); ++c)
        grid->setColumnHidden(c, !shown.contains(c));
    const int unit = panelParts::fullWidthChar(grid);
    int width = 0;
    for (int i = 0; i < shown.size(); ++i) {
        // The first three shown columns get two full-width characters plus 16 pixels, the rest
        // four; with a 14-pixel unit that is 44 and 72 pixels.
        grid->setColumnWidth(shown[i], unit * (i < 3 ? 2 : 4) + 16);
        width += grid->columnWidth(shown[i]);
    }
    // The minimum width is the sum of the shown columns plus two more characters, and the height
    // leaves room for five rows.
    grid->setMinimumWidth(width + unit * 2);
    grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 5);

    auto *box = new QGroupBox(QString::fromUtf8(PupilsBox), this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(grid);

    auto *close = new QPushButton(QString::fromUtf8(Close), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    arrange(box, buttons);
    // Connected before the initial query, so if ExecuteSQL changes the current guardian, the pupil
    // grid follows at once.
    connect(m_guardians, &RecordPane::currentChanged, this, &TForm_Parent::guardianChanged);
    ExecuteSQL(Trigger::Shown);
    m_guardians->grid()->setFocus();
}

TForm_Parent::~TForm_Parent() = default;

void TForm_Parent::guardianChanged()
{
    // Loads with no current pupil row, since the pupils are only shown.
    m_pupils->load(pupilsOfHousehold(m_guardians->cursor()->currentKey()), pupilsOfHouseholdOrder(),
                   ModelPane::Current::NoCurrent);
}

} // namespace pelmora
