/*
 * The walking-group editor runs a DatasetModel over TToukou, with grid titles taken from
 * GridColumns, and a ModelCursor whose selection the grid shares and which the navigator drives. A
 * RecordForm binds six editors to the cursor's current row. Whenever the cursor state changes,
 * followCurrentGroup reloads the leader drop-down, but only if the current group id differs from
 * the one it last loaded. Closing goes through reject, which commits and submits pending edits and
 * keeps the dialog open when the post is refused.
 */
#include "records/windows/TForm_Toukouhan.h"
#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "data/datasets/WalkingGroupLeaders.h"
#include "records/ModelCursor.h"
#include "records/windows/PanelParts.h"
#include "records/windows/TForm_ToukouhanTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/HourMinuteEdit.h"
#include "widgets/InputMode.h"
#include "widgets/LookupCombo.h"
#include "widgets/Prompts.h"
#include "widgets/RefusedPost.h"
#include "widgets/RecordForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

using namespace panelParts;

using namespace toukouhanTexts;

namespace {

// Titles only apply to GridColumns entries that the dataset has; a missing column (index below 0)
// is skipped.
DatasetDef groups()
{
    DatasetDef def = dataset(QStringLiteral("TToukou"));
    for (const ShownColumn &s : GridColumns)
        if (const int i = def.columnIndex(QString::fromLatin1(s.column)); i >= 0)
            def.columns[i].label = t(s.title);
    return def;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint leaves out the default title-bar buttons.
TForm_Toukouhan::TForm_Toukouhan(DataSession &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_session(session),
      m_model(new DatasetModel(session, groups(), this)), m_cursor(new ModelCursor(m_model, this)),
      m_form(new RecordForm(m_model, this)), m_grid(new DataGrid(this)),
      m_navigator(new DataNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next
                                        | DataNavigator::Last | DataNavigator::Insert | DataNavigator::Delete
                                        | DataNavigator::Post | DataNavigator::Cancel,
                                    this)),
      m_close(new QPushButton(t(Close), this))
{
    setObjectName(QStringLiteral("TForm_Toukouhan"));
    setWindowTitle(t(Caption));
    // Queued, so the refusal message is shown from the event loop after the emitting call has
    // returned, not inside it.
    connect(m_model, &DatasetModel::refused, this, [this](const QString &m) { showRefusedPost(this, *m_model, m); },
            Qt::QueuedConnection);
    connect(m_cursor, &NavigationTarget::failed, this, [this](const QString &m) { warn(this, m); });

    // The grid only browses; editing happens in the panel.
    m_grid->setBrowseOnly(true);
    m_grid->setModel(m_model);
    // Sharing the cursor's selection model lets grid clicks move the cursor, and lets cursor moves
    // show in the grid.
    m_grid->setSelectionModel(m_cursor->selection());
    QList<int> shown;
    const int charWidth = fullWidthChar(m_grid);
    int gridWidth = 0;
    for (const ShownColumn &s : GridColumns) {
        const int c = m_model->columnOf(QString::fromLatin1(s.column));
        shown << c;
        // Each width is full-width characters plus 14 px; for example, 3 characters at 13 px gives
        // 53 px, and the grid's minimum width is the sum plus 24.
        const int w = charWidth * s.widthChars + 14;
        m_grid->setColumnWidth(c, w);
        gridWidth += w;
    }
    QHeaderView *header = m_grid->horizontalHeader();
    for (int i = 0; i < shown.size(); ++i)
        header->moveSection(header->visualIndex(shown[i]), i);
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_grid->setColumnHidden(c, !shown.contains(c));
    m_grid->setMinimumWidth(gridWidth + 24);
    // At least 16 rows of the default row height.
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() * 16);

    auto *panel = new QWidget(this);
    buildPanel(panel);
    m_navigator->setTarget(m_cursor);
    connect(m_navigator, &DataNavigator::clicked, this, [this](DataNavigator::Button b) { DBNavigator1Click(b); });
    // Panel edits are committed into the model before the cursor acts on a row.
    m_cursor->setInputCommit([this] { return m_form->commit(); });
    m_form->setCancelTarget(m_cursor);
    connect(m_cursor->selection(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_form->setRow(m_cursor->current()); });
    // The leader list is rechecked on every cursor state change, for example after a post, when a
    // new group gets its id.
    connect(m_cursor, &NavigationTarget::stateChanged, this, &TForm_Toukouhan::followCurrentGroup);

    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &TForm_Toukouhan::Button1Click);

    auto *right = new QVBoxLayout;
    right->addWidget(panel);
    right->addWidget(m_navigator);
    right->addStretch();
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    right->addLayout(closeRow);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(right);

    // A failed load is reported but does not stop construction; the cursor and form then work on
    // whatever the model holds.
    try {
        m_model->reload();
    } catch (const Error &e) {
        warn(this, e.message());
    }
    m_cursor->toFirst();
    m_form->setRow(m_cursor->current());
    followCurrentGroup();
}

TForm_Toukouhan::~TForm_Toukouhan() = default;

void TForm_Toukouhan::buildPanel(QWidget *panel)
{
    m_districtId = edit(panel, InputMode::Latin);
    m_district = edit(panel, InputMode::Japanese);
    m_group = edit(panel, InputMode::Latin);
    m_leader = new LookupCombo(panel);
    m_leader->setMinimumContentsLength(14);
    m_place = edit(panel, InputMode::Japanese);
    m_time = new HourMinuteEdit(panel);
    const int digit = m_time->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_districtId->setMaximumWidth(digit * 8);
    m_group->setMaximumWidth(digit * 10);
    m_time->setMaximumWidth(digit * 8);

    auto *form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(t(DistrictIdLabel), m_districtId);
    form->addRow(t(DistrictLabel), m_district);
    form->addRow(t(GroupLabel), m_group);
    form->addRow(t(LeaderLabel), m_leader);
    form->addRow(t(PlaceLabel), m_place);
    form->addRow(t(TimeLabel), m_time);

    m_form->bind(m_districtId, QStringLiteral("TOUKOU_TIKUID"));
    m_form->bind(m_district, QStringLiteral("TOUKOU_TIKU"));
    m_form->bind(m_group, QStringLiteral("TOUKOU_HAN"));
    m_form->bind(m_leader, QStringLiteral("HANTYO_ID"));
    m_form->bind(m_place, QStringLiteral("MEETINGPLACE"));
    m_form->bind(m_time, QStringLiteral("MEETINGTIME"));
}

void TForm_Toukouhan::followCurrentGroup()
{
    // The leader list follows the current group; an unposted group has no
    // members yet, so its list stays empty until it is posted.
    const int row = m_cursor->current();
    // No current row gives a null group, and so an empty leader list.
    const QVariant group = row >= 0 ? m_model->value(row, QStringLiteral("TOUKOU_ID")) : QVariant();
    // Skips the query while the group is unchanged.
    if (m_leaderListLoaded && group == m_leaderGroup)
        return;
    m_leaderGroup = group;
    m_leaderListLoaded = true;
    QList<LookupChoice> leaders;
    // A null group, with no row or an unposted insert, and a failed query both leave the list
    // empty.
    if (!group.isNull()) {
        try {
            leaders = walkingGroupLeaderCandidates(m_session, group.toInt());
        } catch (const Error &e) {
            warn(this, e.message());
        }
    }
    m_leader->setChoices(leaders);
}

void TForm_Toukouhan::DBNavigator1Click(int button)
{
    // Only Insert needs handling here: the focus goes to the first editor.
    if (button != DataNavigator::Insert)
        return;
    m_districtId->setFocus();
    // Clearing the flag forces the leader list to reload for the new row even when its id equals
    // the previous one.
    m_leaderListLoaded = false;
    followCurrentGroup();
}

bool TForm_Toukouhan::postPending()
{
    // Panel edits go into the model first; a commit that fails keeps the dialog open.
    if (!m_form->commit())
        return false;
    // A group inserted and left empty is dropped rather than refused.
    if (m_cursor->isUntouchedInsert())
        m_cursor->cancel();
    // The submit result decides whether the dialog may close.
    return m_model->submit();
}

void TForm_Toukouhan::Button1Click()
{
    // QDialog's close handling goes through reject, so the close button posts just as Escape does.
    close();
}

void TForm_Toukouhan::reject()
{
    // A refused post keeps the dialog open with the pending row.
    if (!postPending())
        return;
    QDialog::reject();
}

} // namespace pelmora
