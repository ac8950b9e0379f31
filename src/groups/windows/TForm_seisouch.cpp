/*
 * Shows the cleaning groups twice, in two read-only grids over TSeisou and TSeisou2, and exchanges
 * the two selected groups through cleaningDuties::exchange. FormShow loads both panes ordered by
 * SEISOU_ID. The button reads each pane's current SEISOU_ID and HANNAME, calls exchange and
 * reports the result in the status bar. It then reloads both panes and moves each cursor back to
 * the row it had. The TEACHER column is hidden in both grids.
 */
#include "groups/windows/TForm_seisouch.h"
#include "groups/windows/GroupsWindowTexts.h"

#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "groups/CleaningDuties.h"
#include "records/ModelCursor.h"
#include "records/windows/PanelParts.h"
#include "widgets/DataGrid.h"
#include "widgets/Prompts.h"
#include "windows/RecordPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>

namespace pelmora {

using namespace groupsWindowTexts;

namespace {

// A read-only definition, so neither grid accepts edits and FormClose has nothing to post.
DatasetDef readOnlyGroups(const char *name)
{
    DatasetDef def = dataset(QString::fromLatin1(name));
    def.readOnly = true;
    return def;
}

// Sets column widths in characters, makes the last column stretch and shows at least 8 rows.
void showGroups(DataGrid *grid, const DatasetModel *model)
{
    grid->setColumnHidden(model->columnOf(QStringLiteral("TEACHER")), true);
    const struct { const char *field; int chars; } widths[] = {
        {"SEISOU_ID", 3}, {"HANNAME", 8}, {"TANTOU", 8}, {"SYUUGOU", 12}, {"BASYO", 16}};
    for (const auto &w : widths)
        grid->setColumnWidth(model->columnOf(QString::fromLatin1(w.field)), panelParts::chars(grid, w.chars));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 8);
}

// A null QVariant when the pane has no current row, which Btn_ExchangeClick treats as nothing
// selected.
QVariant currentId(ModelPane *pane)
{
    const int row = pane->cursor()->current();
    return row >= 0 ? pane->model()->value(row, QStringLiteral("SEISOU_ID")) : QVariant();
}

QString currentName(ModelPane *pane)
{
    const int row = pane->cursor()->current();
    return row >= 0 ? pane->model()->value(row, QStringLiteral("HANNAME")).toString() : QString();
}

} // namespace

TForm_seisouch::TForm_seisouch(DataSession &session, QWidget *parent)
    : RecordWindow(parent), m_session(session), m_upper(new ModelPane(session, readOnlyGroups("TSeisou"), this)),
      m_lower(new ModelPane(session, readOnlyGroups("TSeisou2"), this)),
      m_exchange(new QPushButton(QString::fromUtf8(ExchangeButton), this)),
      m_close(new QPushButton(QString::fromUtf8(Close), this)), m_status(new QStatusBar(this))
{
    setObjectName(QStringLiteral("TForm_seisouch"));
    setWindowTitle(QString::fromUtf8(ExchangeCaption));
    m_exchange->setObjectName(QStringLiteral("Btn_Exchange"));
    m_exchange->setAutoDefault(false);
    m_close->setAutoDefault(false);
    m_status->setSizeGripEnabled(false);
    showGroups(m_upper->addGrid(this), m_upper->model());
    showGroups(m_lower->addGrid(this), m_lower->model());
    // Only the upper grid gets a minimum width; the lower grid shares the layout's width.
    m_upper->grid()->setMinimumWidth(panelParts::chars(this, 56));
    connect(m_exchange, &QPushButton::clicked, this, &TForm_seisouch::Btn_ExchangeClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *middle = new QHBoxLayout;
    middle->addStretch();
    middle->addWidget(m_exchange);
    middle->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_upper->grid(), 1);
    layout->addLayout(middle);
    layout->addWidget(m_lower->grid(), 1);
    layout->addLayout(bottom);
    layout->addWidget(m_status);
    FormShow();
}

void TForm_seisouch::FormShow()
{
    const QStringList order{QStringLiteral("SEISOU_ID")};
    // An empty filter loads all groups, in SEISOU_ID order.
    m_upper->load({}, order);
    m_lower->load({}, order);
}

void TForm_seisouch::Btn_ExchangeClick()
{
    const QVariant upper = currentId(m_upper);
    const QVariant lower = currentId(m_lower);
    // Both grids need a current row; otherwise the click does nothing.
    if (upper.isNull() || lower.isNull())
        return;
    // Names are read before the exchange, since the reload below replaces the rows.
    const QString upperName = currentName(m_upper);
    const QString lowerName = currentName(m_lower);
    try {
        // A false result is reported as the same group and skips the reload.
        if (!cleaningDuties::exchange(m_session, upper, lower)) {
            m_status->showMessage(QString::fromUtf8(SameGroup));
            return;
        }
        m_status->showMessage(QString(Exchanged).arg(upperName, lowerName));
    } catch (const Error &e) {
        warn(this, e.message());
    }
    // Both lists show what is stored now; the selections stay on their groups.
    const int upperRow = m_upper->cursor()->current();
    const int lowerRow = m_lower->cursor()->current();
    FormShow();
    // Row numbers are restored, which relies on the reload giving the same rows in the same
    // SEISOU_ID order.
    m_upper->cursor()->moveTo(upperRow);
    m_lower->cursor()->moveTo(lowerRow);
}

} // namespace pelmora
