/*
 * The student window pairs a searchable pupil list over student_mst with a household pane that
 * follows the current pupil's HOGOSYA_ID, and with a photo panel keyed by the current pupil. Every
 * list reload (on show, on a sort change, on a search) goes through ExecuteSQL, which first posts
 * both panes and stops if either post fails. A change of current pupil, or of the pupil row's
 * data, runs followHousehold, which reloads the household only when the id differs from the one
 * already loaded. Changing household needs the pupil in edit: the household is posted, the picker
 * is asked, and the chosen id is written into the pupil row, whose dataChanged signal then reloads
 * the household pane.
 */
#include "records/windows/TForm_Student.h"
#include "records/windows/PanelParts.h"
#include "windows/RecordPane.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/windows/ListSearch.h"
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/TForm_Select_Parent.h"
#include "records/windows/TForm_StudentTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/RecordForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

using namespace panelParts;

using namespace studentTexts;

namespace {

constexpr int PhotoFrameSize = 169;

} // namespace

TForm_Student::TForm_Student(DataSession &session, QWidget *parent)
    : RecordWindow(parent), m_session(session),
      m_pupils(new ListPane(session, QStringLiteral("student_mst"),
                            {{QStringLiteral("SEI"), t(SurnameColumn)}, {QStringLiteral("MEI"), t(GivenColumn)}},
                            pupilRecordDefinition(), this)),
      m_household(new ModelPane(session, householdRecordDefinition(), this)), m_pupilFields(this),
      m_householdFields(this)
{
    setObjectName(QStringLiteral("TForm_Student"));
    setWindowTitle(t(Caption));

    m_pupils->addGrid(this)->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pupils->addNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                               | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel
                               | DataNavigator::Refresh,
                           this);
    // m_photo, the three buttons and the field binding must exist before buildLayout, which places
    // them.
    m_photo = new PupilPhotoPanel(session, PhotoFrameSize, this);
    // The photo is only attached to a posted pupil: a pupil in edit is posted first. If that post
    // fails, the target is a null QVariant instead of the current key; when not editing, the
    // current key is used as is.
    m_photo->setPasteTarget([this]() -> QVariant {
        return m_pupils->model()->isEditing() && !m_pupils->cursor()->post() ? QVariant()
                                                                             : m_pupils->cursor()->currentKey();
    });
    connect(m_photo, &PupilPhotoPanel::failed, this, &TForm_Student::showMessage);
    m_changeHousehold = new QPushButton(t(ChangeHousehold), this);
    m_map = new QPushButton(t(Map), this);
    m_close = new QPushButton(t(Close), this);
    for (QPushButton *b : {m_changeHousehold, m_map, m_close})
        b->setAutoDefault(false);

    m_pupilFields.bind(*m_pupils->form());
    m_householdFields.bind(*m_household->form());
    buildLayout();

    // Leaving a pupil posts it and its household.
    m_pupils->setLeaveAlso([this] { return m_household->post(); });
    // From here on the panes and m_sort exist; m_sort is created inside buildLayout, so this
    // connect must come after it.
    connect(m_pupils, &RecordPane::currentChanged, this, &TForm_Student::pupilChanged);
    // Catches the household id written by Button4Click; edits to other columns also arrive here,
    // but followHousehold returns early while HOGOSYA_ID is unchanged.
    connect(m_pupils->model(), &QAbstractItemModel::dataChanged, this, &TForm_Student::followHousehold);
    // A sort change reloads as if the window had just been shown, that is not as a search.
    connect(m_sort, &QButtonGroup::idClicked, this, [this] { FormShow(); });
    connect(m_changeHousehold, &QPushButton::clicked, this, &TForm_Student::Button4Click);
    connect(m_map, &QPushButton::clicked, this, &TForm_Student::Btn_MapClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    // Default picker and URL opener; setHouseholdPicker and setUrlOpener replace them.
    m_pickHousehold = [this](QWidget *parent) { return TForm_Select_Parent::pick(m_session, parent); };
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    m_householdFields.loadLookups(session, this);
    // Loads the list once at construction; the grid takes the focus, which search mode later moves
    // to the keyword.
    FormShow();
    m_pupils->grid()->setFocus();
}

TForm_Student::~TForm_Student() = default;

void TForm_Student::setSearchOnly(bool searchOnly)
{
    m_searchOnly = searchOnly;
    for (QGroupBox *box : dataPanels())
        box->setEnabled(!searchOnly);
    m_photo->setReadOnly(searchOnly);
    // Search mode keeps only the browse buttons; edit, post and cancel come back when it is turned
    // off.
    const auto browse = DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                        | DataNavigator::Refresh;
    m_pupils->navigator()->setVisibleButtons(searchOnly ? browse
                                        : browse | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel);
    // The search mode shows itself: a red search panel, a yellow keyword.
    QPalette panel = palette();
    QLineEdit *keywordEdit = searchBox()->keywordEdit();
    QPalette keyword = keywordEdit->palette();
    if (searchOnly) {
        panel.setColor(QPalette::Window, Qt::red);
        keyword.setColor(QPalette::Base, Qt::yellow);
    }
    searchBox()->setPalette(panel);
    // The background only fills in search mode, so the red panel colour is painted only then.
    searchBox()->setAutoFillBackground(searchOnly);
    keywordEdit->setPalette(keyword);
    if (searchOnly)
        keywordEdit->setFocus();
}

void TForm_Student::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Puts the focus back on the keyword each time a search-only window is shown, after the base
    // class has shown it, overriding the grid focus set in the constructor.
    if (m_searchOnly)
        searchBox()->keywordEdit()->setFocus();
}

PupilSortKey TForm_Student::sortKey() const
{
    // checkedId is -1 when no button is checked; qMax maps that to 0, the first sort key. The ids
    // 0 to 3 come from buildListSide.
    return PupilSortKey(qMax(0, m_sort->checkedId()));
}

void TForm_Student::FormShow()
{
    ExecuteSQL(Trigger::Shown);
}

bool TForm_Student::postAll()
{
    // Short-circuits: when the pupil post fails, the household is not posted.
    return m_pupils->post() && m_household->post();
}

void TForm_Student::ExecuteSQL(Trigger trigger)
{
    // A reload never runs over a record whose post was refused; the list stays as it is.
    if (!postAll())
        return;
    listSearch::reload(*m_pupils, *searchBox(), trigger == Trigger::Search, pupilKeywordCondition,
                       pupilOrder(sortKey()), listSearch::NoHit::StayEmpty);
}

void TForm_Student::pupilChanged()
{
    m_photo->setPupil(m_pupils->cursor()->currentKey());
    followHousehold();
}

void TForm_Student::followHousehold()
{
    // With no form row the id is null, and a household is still loaded for that null id.
    const int row = m_pupils->formRow();
    const QVariant id = row >= 0 ? m_pupils->model()->value(row, QStringLiteral("HOGOSYA_ID")) : QVariant();
    // Example: renaming a pupil fires dataChanged with the same HOGOSYA_ID, so nothing is
    // reloaded.
    if (m_household->model()->isLoaded() && id == m_householdId)
        return;
    m_householdId = id;
    m_household->load(householdById(id), {});
}

void TForm_Student::Button4Click()
{
    const int row = m_pupils->formRow();
    if (row < 0)
        return;
    // The new id is written into the pupil row, which must already be in edit.
    if (!m_pupils->cursor()->isEditing()) {
        showMessage(t(NotInEdit));
        return;
    }
    // Writing the new id reloads the household pane through followHousehold, so its pending edits
    // are posted first; if that post is refused, the change stops here.
    if (!m_household->post())
        return;
    // An unset picker counts as a cancel.
    const QVariant chosen = m_pickHousehold ? m_pickHousehold(this) : QVariant();
    if (chosen.isNull())
        return;   // cancelled: the pupil keeps its household
    m_pupils->model()->setValue(row, QStringLiteral("HOGOSYA_ID"), chosen);
}

void TForm_Student::Btn_MapClick()
{
    m_householdFields.openMap(m_openUrl, this);
}

bool TForm_Student::FormClose()
{
    // The window may close only when both panes post.
    return postAll();
}

} // namespace pelmora
