/*
 * Builds the guardian window: a searchable grid of parent_mst rows on the left, and on the right
 * the household form in two group boxes with an optional widget below. The ListPane owns the data
 * cursor, and the household fields are bound to its form in the constructor. arrange() places
 * everything once the caller supplies the optional widget and a button row. Closing the window and
 * running a search both post pending edits first, and stop when posting fails.
 */
#include "records/windows/GuardianWindow.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/RecordSearch.h"
#include "records/windows/GuardianWindowTexts.h"
#include "records/windows/ListSearch.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/InputMode.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelParts;

using namespace guardianTexts;

GuardianWindow::GuardianWindow(DataSession &session, const char *caption, QWidget *parent)
    : RecordWindow(parent),
      m_guardians(new ListPane(session, QStringLiteral("parent_mst"), {{QStringLiteral("HOGOSYA"), t(GuardianColumn)}},
                               householdRecordDefinition(), this)),
      m_householdFields(this)
{
    setWindowTitle(t(caption));
    m_guardians->addGrid(this);
    m_guardians->addNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                                  | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel
                                  | DataNavigator::Refresh,
                              this);
    addSearchBox(this, [this](Trigger trigger) { ExecuteSQL(trigger); });
    m_householdFields.bind(*m_guardians->form());
    // plKanaDBEdit4Enter: entering a name puts the household into edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus entering any writable household name edit calls edit() on the cursor, so typing a
        // name needs no Edit press first; read-only edits are left alone.
        if (now && m_householdFields.nameEdits().contains(now) && !static_cast<QLineEdit *>(now)->isReadOnly())
            m_guardians->cursor()->edit();
    });
    for (QWidget *w : {static_cast<QWidget *>(m_householdFields.parentId), static_cast<QWidget *>(m_householdFields.hogosya),
                       static_cast<QWidget *>(m_householdFields.sei)})
        lightGreen(w);
    m_householdFields.loadLookups(session, this);
}

GuardianWindow::~GuardianWindow() = default;

QGroupBox *GuardianWindow::buildGuardianBox()
{
    auto *box = new QGroupBox(t(GuardianBox), this);
    HouseholdFields &h = m_householdFields;
    // The id field is sized to four characters and left-aligned, so it does not stretch across its
    // column.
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
    HouseholdFields &h = m_householdFields;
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
    // Zip code and place share one row spanning columns 1 to 3, with the place taking the spare
    // width.
    auto *zip = new QHBoxLayout;
    zip->addWidget(h.zipcode);
    zip->addWidget(h.place, 1);
    g->addWidget(label(Zipcode, box), 3, 0);
    g->addLayout(zip, 3, 1, 1, 3);
    g->addWidget(label(Address, box), 4, 0);
    g->addWidget(h.address, 4, 1, 1, 3);
    g->addWidget(label(Address2, box), 5, 0);
    g->addWidget(h.address2, 5, 1, 1, 3);
    // Each row pairs a label for a number with a label for the name on it: rows 6, 7 and 8 hold
    // tel[0..2] and telName[0..2].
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
    DataGrid *grid = m_guardians->grid();
    DataNavigator *navigator = m_guardians->navigator();
    auto *left = new QVBoxLayout;
    left->addWidget(searchBox());
    left->addWidget(grid, 1);
    left->addWidget(navigator);
    // The grid width is the larger of the navigator's width and 14 characters, so the navigator
    // buttons never overhang it.
    grid->setFixedWidth(qMax(navigator->sizeHint().width(), chars(grid, 14)));
    // This leaves room for at least 12 rows of default height.
    grid->setMinimumHeight(grid->verticalHeader()->defaultSectionSize() * 12);

    auto *right = new QVBoxLayout;
    right->addWidget(buildGuardianBox());
    right->addWidget(buildDetailBox());
    // Without a widget below, a stretch pushes the two boxes to the top.
    if (below)
        right->addWidget(below, 1);
    else
        right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    // The right column takes all extra width, while the left stays at the grid's fixed width.
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

// Closing proceeds only as far as post() allows, and its result is returned as is.
bool GuardianWindow::FormClose()
{
    return m_guardians->post();
}

void GuardianWindow::ExecuteSQL(Trigger trigger)
{
    // Nothing is reloaded when post() fails, so the current record stays on screen.
    if (!m_guardians->post())
        return;
    // Only a Search trigger is passed as true; m_noHitRestores chooses whether a search with no
    // hits restores the list or leaves it empty.
    listSearch::reload(*m_guardians, *searchBox(), trigger == Trigger::Search, guardianKeywordCondition,
                       guardianOrder(), m_noHitRestores ? listSearch::NoHit::RestoreList : listSearch::NoHit::StayEmpty);
}

} // namespace pelmora
