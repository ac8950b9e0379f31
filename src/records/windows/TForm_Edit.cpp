/*
 * Runs the household and pupil editor: a list pane of parent_mst households, a model pane of the
 * current household's pupils, and the photo panel for the current pupil. Moving to another
 * household reloads the pupils, and moving to another pupil resets the photo. Application-wide
 * focus changes are watched so the side the user leaves gets posted; when a post is refused, focus
 * is sent back once the event loop returns. Pupil inserts are tied to the current household
 * through HOGOSYA_ID. Closing drops untouched inserts and then posts both sides.
 */
#include "records/windows/TForm_Edit.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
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
#include "widgets/KeywordSearchBox.h"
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

// Side length, in pixels, of the square photo frame.
constexpr int PhotoFrameSize = 129;

} // namespace

TForm_Edit::TForm_Edit(DataSession &session, QWidget *parent)
    : RecordWindow(parent),
      m_guardians(new ListPane(session, QStringLiteral("parent_mst"), {{QStringLiteral("HOGOSYA"), t(GuardianColumn)}},
                               householdRecordDefinition(), this)),
      m_pupils(new ModelPane(session, pupilRecordDefinition(), this)), m_householdFields(this), m_pupilFields(this)
{
    setObjectName(QStringLiteral("TForm_Edit"));
    setWindowTitle(t(Caption));

    m_guardians->addGrid(this)->setToolTip(t(GuardianListHint));
    m_guardians->addNavigator(DataNavigator::AllButtons, this);
    DataGrid *pupilGrid = m_pupils->addGrid(this);
    const DatasetModel *pupils = m_pupils->model();
    // Only SEI and MEI stay visible in the pupil grid; every other column of the pupil dataset is
    // hidden by its index.
    for (int c = 0; c < pupils->columnCount(); ++c) {
        const QString name = pupils->definition().columns[c].name;
        pupilGrid->setColumnHidden(c, name != QLatin1String("SEI") && name != QLatin1String("MEI"));
    }
    m_pupils->addNavigator(DataNavigator::AllButtons, this);

    m_photo = new PupilPhotoPanel(session, PhotoFrameSize, this);
    // Before a paste is stored, pupilForPaste posts a pending pupil so the photo has a stored id
    // to belong to.
    m_photo->setPasteTarget([this] { return pupilForPaste(); });
    connect(m_photo, &PupilPhotoPanel::failed, this, &TForm_Edit::showMessage);
    m_close = new QPushButton(t(Close), this);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    m_householdFields.bind(*m_guardians->form());
    m_pupilFields.bind(*m_pupils->form());
    // Moving to another household posts the pupil first, as the link of a
    // household and its pupils does.
    m_guardians->setLeaveAlso([this] { return m_pupils->post(); });
    connect(m_guardians, &RecordPane::currentChanged, this, &TForm_Edit::guardianChanged);
    connect(m_pupils, &RecordPane::currentChanged, this, &TForm_Edit::pupilChanged);
    // The household delete button is hidden while the household has pupils, checked again on each
    // state change of the pupil cursor.
    connect(m_pupils->cursor(), &NavigationTarget::stateChanged, this, [this] {
        m_guardians->navigator()->setDeleteHidden(m_pupils->model()->rowCount() > 0);
    });
    connect(m_guardians->navigator(), &DataNavigator::clicked, this,
            [this](DataNavigator::Button b) { DBNavigator1Click(b); });
    connect(m_pupils->navigator(), &DataNavigator::clicked, this,
            [this](DataNavigator::Button b) { DBNavigator2Click(b); });
    // Focus changes anywhere in the application reach focusChanged, which ignores widgets outside
    // this window; the destructor undoes this connection.
    connect(qApp, &QApplication::focusChanged, this, &TForm_Edit::focusChanged);

    buildLayout();
    m_householdFields.loadLookups(session, this);
    // FormShow must come after buildLayout, because the reload reads searchBox, which buildLayout
    // creates.
    FormShow();
    m_guardians->grid()->setFocus();
}

TForm_Edit::~TForm_Edit()
{
    // The dialog's own destructor hides it, which moves the focus: by then
    // this is no longer a TForm_Edit, and its panes are gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm_Edit::FormShow()
{
    ExecuteSQL(Trigger::Shown);
}

void TForm_Edit::ExecuteSQL(Trigger trigger)
{
    // A pending household or pupil that cannot be posted stops the reload, so the values typed
    // stay in place.
    if (!m_guardians->post() || !m_pupils->post())
        return;
    listSearch::reload(*m_guardians, *searchBox(), trigger == Trigger::Search, guardianKeywordCondition,
                       guardianOrder(), listSearch::NoHit::RestoreList);
}

void TForm_Edit::guardianChanged()
{
    // The pupils are reloaded with the condition for the new household's key, which can be null
    // when there is no current household.
    m_pupils->load(pupilsOfHousehold(m_guardians->cursor()->currentKey()), pupilsOfHouseholdOrder());
}

void TForm_Edit::pupilChanged()
{
    const int row = m_pupils->cursor()->current();
    // With no current row (-1) the photo panel gets a null id and shows nothing.
    m_photo->setPupil(row >= 0 ? m_pupils->model()->value(row, QStringLiteral("STUDENT_ID")) : QVariant());
}

bool TForm_Edit::insertPupil()
{
    const QVariant parentId = m_guardians->cursor()->currentKey();
    // Without a current household there is nothing to link the pupil to, so no row is inserted.
    if (parentId.isNull()) {
        showMessage(t(GuardianFirst));
        return false;
    }
    // An insert already under way, such as the one the navigator has just made, is reused rather
    // than started twice.
    if (!m_pupils->model()->isInserting() && !m_pupils->cursor()->insert())
        return false;
    const int row = m_pupils->cursor()->current();
    // The form is moved to the new row before the household id is written.
    m_pupils->form()->setRow(row);
    // A new pupil has no stored photo, so the frame is cleared.
    m_photo->setPupil({});
    // The result is that of setValue: false when the household id could not be written.
    return m_pupils->model()->setValue(row, QStringLiteral("HOGOSYA_ID"), parentId);
}

QVariant TForm_Edit::pupilForPaste()
{
    // A new pupil is posted first: the photo belongs to a stored pupil.
    if (m_pupils->model()->isEditing() && !m_pupils->post())
        return {};
    const int row = m_pupils->cursor()->current();
    return row >= 0 ? m_pupils->model()->value(row, QStringLiteral("STUDENT_ID")) : QVariant();
}

void TForm_Edit::DBNavigator1Click(int button)
{
    if (button == DataNavigator::Insert || button == DataNavigator::Edit)
        m_householdFields.hogosya->setFocus();
}

void TForm_Edit::DBNavigator2Click(int button)
{
    if (button == DataNavigator::Insert) {
        // The navigator inserted the row; it belongs to the current household.
        const QVariant parentId = m_guardians->cursor()->currentKey();
        if (parentId.isNull()) {
            // The navigator's row is cancelled so that no pupil is left without a household.
            m_pupils->cursor()->cancel();
            showMessage(t(GuardianFirst));
            return;
        }
        // insertPupil sees the insert already under way and fills HOGOSYA_ID on the navigator's
        // row.
        insertPupil();
    }
    if (button == DataNavigator::Insert || button == DataNavigator::Edit)
        m_pupilFields.nendo->setFocus();
    // A move shows its pupil through the selection; these change the row
    // (or its id) where the selection does not follow.
    if (button == DataNavigator::Post || button == DataNavigator::Cancel || button == DataNavigator::Delete
        || button == DataNavigator::Refresh)
        m_pupils->showCurrent();
}

void TForm_Edit::plKanaDBEdit4Enter()
{
    // On an empty list entering a name starts a new household.
    if (m_guardians->cursor()->recordRow() < 0)
        m_guardians->cursor()->insert();
    // Puts the household in edit mode, so typing a name changes the record.
    m_guardians->cursor()->edit();
}

void TForm_Edit::plKanaDBEdit5Enter()
{
    // Entering a pupil name on an empty pupil list first inserts a pupil for the current
    // household; a refused insert stops here.
    if (m_pupils->cursor()->current() < 0 && !insertPupil())
        return;
    m_pupils->cursor()->edit();
    // An empty pupil surname is filled from the household surname and committed, so the model gets
    // it as if it had been typed.
    if (m_pupilFields.sei->text().isEmpty() && !m_householdFields.sei->text().isEmpty()) {
        m_pupilFields.sei->setText(m_householdFields.sei->text());
        m_pupils->form()->commit(m_pupilFields.sei);
    }
}

bool TForm_Edit::OnParentsEdit()
{
    return m_pupils->post();
}

bool TForm_Edit::OnStudentsEdit()
{
    return m_guardians->post();
}

void TForm_Edit::focusChanged(QWidget *old, QWidget *now)
{
    // Only focus landing inside this window counts, and never while focus is being sent back.
    if (!now || m_returningFocus || !isAncestorOf(now))
        return;
    // The side left is judged from the old widget: a widget under m_pupilArea counts as the pupil
    // side.
    const bool wasPupilSide = old && m_pupilArea->isAncestorOf(old);
    if (m_guardians->grid() == now && wasPupilSide) {
        if (!OnParentsEdit()) {
            m_returningFocus = true;
            // Focus is moved back in a zero timer, after the current focus change finishes;
            // m_returningFocus keeps that move from being handled again.
            QTimer::singleShot(0, this, [this] { m_pupilFields.nendo->setFocus(); m_returningFocus = false; });
            return;
        }
    } else if (m_pupilArea->isAncestorOf(now) && !wasPupilSide) {
        if (!OnStudentsEdit()) {
            m_returningFocus = true;
            QTimer::singleShot(0, this, [this] { m_householdFields.hogosya->setFocus(); m_returningFocus = false; });
            return;
        }
    }
    // Once the posting checks have passed, entering a name edit starts or edits the record on its
    // side.
    if (m_householdFields.nameEdits().contains(now))
        plKanaDBEdit4Enter();
    else if (now == m_pupilFields.sei || now == m_pupilFields.mei)
        plKanaDBEdit5Enter();
}

bool TForm_Edit::FormClose()
{
    // A household started by entering a name and left empty is dropped.
    m_guardians->dropUntouchedInsert();
    // Untouched pupil inserts are dropped as well, before either side is posted.
    m_pupils->dropUntouchedInsert();
    // The household is posted first; when that is refused the pupil post is not tried, and the
    // close stops.
    return m_guardians->post() && m_pupils->post();
}

} // namespace pelmora
