#include "records/windows/TForm_Edit.h"
#include "records/windows/PanelParts.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/ModelCursor.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/RecordSearch.h"
#include "records/windows/ListSearch.h"
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/TForm_EditTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/NameEdit.h"
#include "widgets/PhotoFrame.h"
#include "widgets/Prompts.h"
#include "widgets/RecordForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace pelmora {

using namespace panelParts;

using namespace editTexts;

namespace {

constexpr int PhotoFrameSize = 129;

} // namespace

TForm_Edit::TForm_Edit(DataSession &session, QWidget *parent)
    : QDialog(parent), m_session(session),
      m_parents(new RecordList(session, QStringLiteral("parent_mst"),
                               {{QStringLiteral("HOGOSYA"), t(GuardianColumn)}}, this)),
      m_parent(new DatasetModel(session, householdRecordDefinition(), this)),
      m_parentCursor(new RecordCursor(m_parents, m_parent, this)), m_parentForm(new RecordForm(m_parent, this)),
      m_pupils(new DatasetModel(session, pupilRecordDefinition(), this)), m_pupilCursor(new ModelCursor(m_pupils, this)),
      m_pupilForm(new RecordForm(m_pupils, this)), m_household(this), m_pupil(this)
{
    setObjectName(QStringLiteral("TForm_Edit"));
    setWindowTitle(t(Caption));
    for (auto *model : {m_parent, m_pupils})
        connect(model, &DatasetModel::refused, this, &TForm_Edit::showMessage, Qt::QueuedConnection);
    connect(m_parentCursor, &NavigationTarget::failed, this, &TForm_Edit::showMessage);
    connect(m_pupilCursor, &NavigationTarget::failed, this, &TForm_Edit::showMessage);

    m_parentGrid = new DataGrid(this);
    m_parentGrid->setBrowseOnly(true);
    m_parentGrid->setDeleteEnabled(false);
    m_parentGrid->setModel(m_parents);
    m_parentGrid->setSelectionModel(m_parentCursor->selection());
    m_parentGrid->horizontalHeader()->setStretchLastSection(true);
    m_parentGrid->setToolTip(t(GuardianListHint));
    m_parentNav = new DataNavigator(DataNavigator::AllButtons, this);
    m_parentNav->setTarget(m_parentCursor);

    m_pupilGrid = new DataGrid(this);
    m_pupilGrid->setBrowseOnly(true);
    m_pupilGrid->setDeleteEnabled(false);
    m_pupilGrid->setModel(m_pupils);
    m_pupilGrid->setSelectionModel(m_pupilCursor->selection());
    for (int c = 0; c < m_pupils->columnCount(); ++c) {
        const QString name = m_pupils->definition().columns[c].name;
        m_pupilGrid->setColumnHidden(c, name != QLatin1String("SEI") && name != QLatin1String("MEI"));
    }
    m_pupilGrid->horizontalHeader()->setStretchLastSection(true);
    m_pupilNav = new DataNavigator(DataNavigator::AllButtons, this);
    m_pupilNav->setTarget(m_pupilCursor);

    m_photo = new PupilPhotoPanel(session, PhotoFrameSize, this);
    m_photo->setPasteTarget([this] { return pupilForPaste(); });
    connect(m_photo, &PupilPhotoPanel::failed, this, &TForm_Edit::showMessage);
    m_close = new QPushButton(t(Close), this);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    m_household.bind(*m_parentForm);
    m_pupil.bind(*m_pupilForm);
    // Moving to another household posts the pupil first, as the link of a
    // household and its pupils does.
    m_parentCursor->setInputCommit([this] { return m_parentForm->commit() && postPupil(); });
    m_pupilCursor->setInputCommit([this] { return m_pupilForm->commit(); });
    m_parentForm->setCancelTarget(m_parentCursor);
    m_pupilForm->setCancelTarget(m_pupilCursor);
    connect(m_parentCursor, &RecordCursor::recordChanged, this, &TForm_Edit::guardianChanged);
    connect(m_pupilCursor->selection(), &QItemSelectionModel::currentRowChanged, this, &TForm_Edit::pupilChanged);
    connect(m_pupilCursor, &NavigationTarget::stateChanged, this, [this] {
        m_parentNav->setDeleteHidden(m_pupils->rowCount() > 0);
    });
    connect(m_parentNav, &DataNavigator::clicked, this, [this](DataNavigator::Button b) { DBNavigator1Click(b); });
    connect(m_pupilNav, &DataNavigator::clicked, this, [this](DataNavigator::Button b) { DBNavigator2Click(b); });
    connect(qApp, &QApplication::focusChanged, this, &TForm_Edit::focusChanged);

    buildLayout();
    connect(m_searchBox, &KeywordSearchBox::searchRequested, this, [this] { ExecuteSQL(Trigger::Search); });
    connect(m_searchBox, &KeywordSearchBox::clearRequested, this, [this] { ExecuteSQL(Trigger::ClearFilter); });
    FormShow();
    m_parentGrid->setFocus();
}

TForm_Edit::~TForm_Edit() = default;

void TForm_Edit::showMessage(const QString &message)
{
    warn(this, message);
}

void TForm_Edit::FormShow()
{
    m_household.loadLookups(m_session, this);
    ExecuteSQL(Trigger::Shown);
}

bool TForm_Edit::postPupil()
{
    return m_pupilForm->commit() && (!m_pupils->isEditing() || m_pupilCursor->post());
}

bool TForm_Edit::postGuardian()
{
    return m_parentForm->commit() && (!m_parent->isEditing() || m_parentCursor->post());
}

void TForm_Edit::ExecuteSQL(Trigger trigger)
{
    if (!postGuardian() || !postPupil())
        return;
    listSearch::reload(*m_parentCursor, *m_searchBox, trigger == Trigger::Search, guardianKeywordCondition,
                       guardianOrder(), listSearch::NoHit::RestoreList, this);
}

void TForm_Edit::guardianChanged()
{
    const int row = m_parentCursor->recordRow();
    m_parentForm->setRow(row);
    const SqlCondition pupils = pupilsOfHousehold(m_parentCursor->currentKey());
    m_pupils->setCondition(pupils.sql, pupils.params);
    m_pupils->setOrder(pupilsOfHouseholdOrder());
    try {
        m_pupils->reload();
    } catch (const Error &e) {
        showMessage(e.message());
    }
    // Moving to the first pupil shows it; an empty list moves nowhere.
    m_pupilCursor->toFirst();
    if (m_pupils->rowCount() == 0)
        pupilChanged();
}

void TForm_Edit::pupilChanged()
{
    const int row = m_pupilCursor->current();
    m_pupilForm->setRow(row);
    m_photo->setPupil(row >= 0 ? m_pupils->value(row, QStringLiteral("STUDENT_ID")) : QVariant());
}

bool TForm_Edit::insertPupil()
{
    const QVariant parentId = m_parentCursor->currentKey();
    if (parentId.isNull()) {
        showMessage(t(GuardianFirst));
        return false;
    }
    if (!m_pupils->isInserting() && !m_pupilCursor->insert())
        return false;
    const int row = m_pupilCursor->current();
    m_pupilForm->setRow(row);
    m_photo->setPupil({});
    return m_pupils->setValue(row, QStringLiteral("HOGOSYA_ID"), parentId);
}

QVariant TForm_Edit::pupilForPaste()
{
    // A new pupil is posted first: the photo belongs to a stored pupil.
    if (m_pupils->isEditing() && !postPupil())
        return {};
    const int row = m_pupilCursor->current();
    return row >= 0 ? m_pupils->value(row, QStringLiteral("STUDENT_ID")) : QVariant();
}

void TForm_Edit::DBNavigator1Click(int button)
{
    if (button == DataNavigator::Insert || button == DataNavigator::Edit)
        m_household.hogosya->setFocus();
}

void TForm_Edit::DBNavigator2Click(int button)
{
    if (button == DataNavigator::Insert) {
        // The navigator inserted the row; it belongs to the current household.
        const QVariant parentId = m_parentCursor->currentKey();
        if (parentId.isNull()) {
            m_pupilCursor->cancel();
            showMessage(t(GuardianFirst));
            return;
        }
        insertPupil();
    }
    if (button == DataNavigator::Insert || button == DataNavigator::Edit)
        m_pupil.nendo->setFocus();
    // A move shows its pupil through the selection; these change the row
    // (or its id) where the selection does not follow.
    if (button == DataNavigator::Post || button == DataNavigator::Cancel || button == DataNavigator::Delete
        || button == DataNavigator::Refresh)
        pupilChanged();
}

void TForm_Edit::plKanaDBEdit4Enter()
{
    // On an empty list entering a name starts a new household.
    if (m_parentCursor->recordRow() < 0)
        m_parentCursor->insert();
    m_parentCursor->edit();
}

void TForm_Edit::plKanaDBEdit5Enter()
{
    if (m_pupilCursor->current() < 0 && !insertPupil())
        return;
    m_pupilCursor->edit();
    if (m_pupil.sei->text().isEmpty() && !m_household.sei->text().isEmpty()) {
        m_pupil.sei->setText(m_household.sei->text());
        m_pupilForm->commit(m_pupil.sei);
    }
}

bool TForm_Edit::OnParentsEdit()
{
    return postPupil();
}

bool TForm_Edit::OnStudentsEdit()
{
    return postGuardian();
}

void TForm_Edit::focusChanged(QWidget *old, QWidget *now)
{
    if (!now || m_returningFocus || !isAncestorOf(now))
        return;
    const bool wasPupilSide = old && m_pupilArea->isAncestorOf(old);
    if (m_parentGrid == now && wasPupilSide) {
        if (!OnParentsEdit()) {
            m_returningFocus = true;
            QTimer::singleShot(0, this, [this] { m_pupil.nendo->setFocus(); m_returningFocus = false; });
            return;
        }
    } else if (m_pupilArea->isAncestorOf(now) && !wasPupilSide) {
        if (!OnStudentsEdit()) {
            m_returningFocus = true;
            QTimer::singleShot(0, this, [this] { m_household.hogosya->setFocus(); m_returningFocus = false; });
            return;
        }
    }
    if (m_household.nameEdits().contains(now))
        plKanaDBEdit4Enter();
    else if (now == m_pupil.sei || now == m_pupil.mei)
        plKanaDBEdit5Enter();
}

bool TForm_Edit::FormClose()
{
    // A household started by entering a name and left empty is dropped.
    if (m_parentForm->commit() && m_parentCursor->isUntouchedInsert())
        m_parentCursor->cancel();
    if (m_pupilForm->commit() && m_pupilCursor->isUntouchedInsert())
        m_pupilCursor->cancel();
    return postGuardian() && postPupil();
}

void TForm_Edit::reject()
{
    if (!FormClose())
        return;
    QDialog::reject();
}

} // namespace pelmora
