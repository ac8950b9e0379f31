#include "records/windows/GuardianWindow.h"
#include "records/windows/PanelParts.h"
#include "data/datasets/DatasetModel.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/RecordSearch.h"
#include "records/windows/GuardianWindowTexts.h"
#include "records/windows/ListSearch.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/InputMode.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"
#include "widgets/Prompts.h"
#include "widgets/RecordForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelParts;

using namespace guardianTexts;

GuardianWindow::GuardianWindow(DataSession &session, const char *caption, QWidget *parent)
    : QDialog(parent),
      m_list(new RecordList(session, QStringLiteral("parent_mst"), {{QStringLiteral("HOGOSYA"), t(GuardianColumn)}}, this)),
      m_record(new DatasetModel(session, householdRecordDefinition(), this)),
      m_cursor(new RecordCursor(m_list, m_record, this)), m_form(new RecordForm(m_record, this)), m_fields(this),
      m_grid(new DataGrid(this)),
      m_nav(new DataNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                                  | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel
                                  | DataNavigator::Refresh,
                              this)),
      m_searchBox(new KeywordSearchBox(this))
{
    setWindowTitle(t(caption));
    connect(m_record, &DatasetModel::refused, this, &GuardianWindow::showMessage, Qt::QueuedConnection);
    connect(m_cursor, &NavigationTarget::failed, this, &GuardianWindow::showMessage);
    m_grid->setBrowseOnly(true);
    m_grid->setDeleteEnabled(false);
    m_grid->setModel(m_list);
    m_grid->setSelectionModel(m_cursor->selection());
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_nav->setTarget(m_cursor);
    m_fields.bind(*m_form);
    connect(m_searchBox, &KeywordSearchBox::searchRequested, this, [this] { ExecuteSQL(Trigger::Search); });
    connect(m_searchBox, &KeywordSearchBox::clearRequested, this, [this] { ExecuteSQL(Trigger::ClearFilter); });
    m_cursor->setInputCommit([this] { return m_form->commit(); });
    m_form->setCancelTarget(m_cursor);
    connect(m_cursor, &RecordCursor::recordChanged, this, [this] { householdChanged(); });
    // plKanaDBEdit4Enter: entering a name puts the household into edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_fields.nameEdits().contains(now) && !static_cast<QLineEdit *>(now)->isReadOnly())
            m_cursor->edit();
    });
    for (QWidget *w : {static_cast<QWidget *>(m_fields.parentId), static_cast<QWidget *>(m_fields.hogosya),
                       static_cast<QWidget *>(m_fields.sei)})
        lightGreen(w);
    m_fields.loadLookups(session, this);
}

GuardianWindow::~GuardianWindow() = default;

void GuardianWindow::showMessage(const QString &message)
{
    warn(this, message);
}

QGroupBox *GuardianWindow::buildGuardianBox()
{
    auto *box = new QGroupBox(t(GuardianBox), this);
    HouseholdFields &h = m_fields;
    fixedChars(h.parentId, 4);
    auto *g = new QGridLayout(box);
    g->addWidget(label(Id, box), 0, 0);
    g->addWidget(h.parentId, 0, 1, Qt::AlignLeft);
    g->addWidget(label(Name, box), 1, 0);
    g->addWidget(h.hogosya, 1, 1);
    g->addWidget(label(Reading, box), 1, 2);
    g->addWidget(h.hogosyaYomi, 1, 3);
    g->addWidget(label(Relation, box), 2, 0);
    g->addWidget(h.zokugara, 2, 1);
    return box;
}

QGroupBox *GuardianWindow::buildDetailBox()
{
    auto *box = new QGroupBox(t(DetailBox), this);
    HouseholdFields &h = m_fields;
    auto *g = new QGridLayout(box);
    g->addWidget(label(Surname, box), 0, 0);
    g->addWidget(h.sei, 0, 1);
    g->addWidget(label(SurnameReading, box), 0, 2);
    g->addWidget(h.seiYomi, 0, 3);
    g->addWidget(label(Father, box), 1, 0);
    g->addWidget(h.father, 1, 1);
    g->addWidget(label(Reading, box), 1, 2);
    g->addWidget(h.fatherYomi, 1, 3);
    g->addWidget(label(Mother, box), 2, 0);
    g->addWidget(h.mother, 2, 1);
    g->addWidget(label(Reading, box), 2, 2);
    g->addWidget(h.motherYomi, 2, 3);
    auto *zip = new QHBoxLayout;
    zip->addWidget(h.zipcode);
    zip->addWidget(h.place, 1);
    g->addWidget(label(Zipcode, box), 3, 0);
    g->addLayout(zip, 3, 1, 1, 3);
    g->addWidget(label(Address, box), 4, 0);
    g->addWidget(h.address, 4, 1, 1, 3);
    g->addWidget(label(Address2, box), 5, 0);
    g->addWidget(h.address2, 5, 1, 1, 3);
    const char *tels[][2] = {{Tel, TelName}, {Contact1, Contact1Name}, {Contact2, Contact2Name}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(label(tels[i][0], box), 6 + i, 0);
        g->addWidget(h.tel[i], 6 + i, 1);
        g->addWidget(label(tels[i][1], box), 6 + i, 2);
        g->addWidget(h.telName[i], 6 + i, 3);
    }
    g->addWidget(label(District, box), 9, 0);
    g->addWidget(h.district, 9, 1);
    g->addWidget(label(WalkingGroup, box), 9, 2);
    g->addWidget(h.group, 9, 3);
    return box;
}

void GuardianWindow::arrange(QWidget *below, QHBoxLayout *buttons)
{
    auto *left = new QVBoxLayout;
    left->addWidget(m_searchBox);
    left->addWidget(m_grid, 1);
    left->addWidget(m_nav);
    const int navWidth = m_nav->sizeHint().width();
    m_grid->setFixedWidth(qMax(navWidth, chars(m_grid, 14)));
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() * 12);

    auto *right = new QVBoxLayout;
    right->addWidget(buildGuardianBox());
    right->addWidget(buildDetailBox());
    if (below)
        right->addWidget(below, 1);
    else
        right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void GuardianWindow::focusList()
{
    m_grid->setFocus();
}

void GuardianWindow::setFieldsReadOnly(bool readOnly)
{
    m_form->setReadOnly(readOnly);
}

bool GuardianWindow::postHousehold()
{
    return m_form->commit() && (!m_record->isEditing() || m_cursor->post());
}

void GuardianWindow::householdChanged()
{
    m_form->setRow(m_cursor->recordRow());
}

void GuardianWindow::ExecuteSQL(Trigger trigger)
{
    if (!postHousehold())
        return;
    listSearch::reload(*m_cursor, *m_searchBox, trigger == Trigger::Search, guardianKeywordCondition, guardianOrder(),
                       m_noHitRestores ? listSearch::NoHit::RestoreList : listSearch::NoHit::StayEmpty, this);
}

} // namespace pelmora
