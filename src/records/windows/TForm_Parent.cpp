#include "records/windows/TForm_Parent.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/windows/GuardianWindowTexts.h"
#include "records/windows/PanelParts.h"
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
    DatasetDef def = pupilRecordDefinition();
    def.readOnly = true;
    for (const auto &column : PupilColumns)
        if (const int i = def.columnIndex(QString::fromLatin1(column[0])); i >= 0)
            def.columns[i].label = QString::fromUtf8(column[1]);
    return def;
}

} // namespace

TForm_Parent::TForm_Parent(DataSession &session, QWidget *parent)
    : GuardianWindow(session, ListCaption, parent), m_pupils(new DatasetModel(session, pupilsShown(), this)),
      m_pupilGrid(new DataGrid(this))
{
    setObjectName(QStringLiteral("TForm_Parent"));
    m_pupilGrid->setBrowseOnly(true);
    m_pupilGrid->setDeleteEnabled(false);
    m_pupilGrid->setModel(m_pupils);
    QList<int> shown;
    for (const auto &column : PupilColumns)
        shown << m_pupils->columnOf(QString::fromLatin1(column[0]));
    QHeaderView *header = m_pupilGrid->horizontalHeader();
    for (int i = 0; i < shown.size(); ++i)
        header->moveSection(header->visualIndex(shown[i]), i);
    for (int c = 0; c < m_pupils->columnCount(); ++c)
        m_pupilGrid->setColumnHidden(c, !shown.contains(c));
    const int unit = panelParts::fullWidthChar(m_pupilGrid);
    int width = 0;
    for (int i = 0; i < shown.size(); ++i) {
        m_pupilGrid->setColumnWidth(shown[i], unit * (i < 3 ? 2 : 4) + 16);
        width += m_pupilGrid->columnWidth(shown[i]);
    }
    m_pupilGrid->setMinimumWidth(width + unit * 2);
    header->setStretchLastSection(true);
    m_pupilGrid->setMinimumHeight(m_pupilGrid->verticalHeader()->defaultSectionSize() * 5);

    auto *box = new QGroupBox(QString::fromUtf8(PupilsBox), this);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_pupilGrid);

    auto *close = new QPushButton(QString::fromUtf8(Close), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    arrange(box, buttons);
    ExecuteSQL(Trigger::Shown);
    focusList();
}

TForm_Parent::~TForm_Parent() = default;

void TForm_Parent::householdChanged()
{
    GuardianWindow::householdChanged();
    const SqlCondition of = pupilsOfHousehold(m_cursor->currentKey());
    m_pupils->setCondition(of.sql, of.params);
    m_pupils->setOrder(pupilsOfHouseholdOrder());
    try {
        m_pupils->reload();
    } catch (const Error &e) {
        showMessage(e.message());
    }
}

bool TForm_Parent::FormClose()
{
    return postHousehold();
}

void TForm_Parent::reject()
{
    if (!FormClose())
        return;
    QDialog::reject();
}

} // namespace pelmora
