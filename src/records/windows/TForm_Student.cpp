#include "records/windows/TForm_Student.h"
#include "records/windows/PanelParts.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/MapLink.h"
#include "records/RecordCursor.h"
#include "records/RecordDefinitions.h"
#include "records/RecordList.h"
#include "records/windows/ListSearch.h"
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/TForm_Select_Parent.h"
#include "records/windows/TForm_StudentTexts.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/Prompts.h"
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
    : QDialog(parent), m_session(session),
      m_list(new RecordList(session, QStringLiteral("student_mst"),
                            {{QStringLiteral("SEI"), t(SurnameColumn)}, {QStringLiteral("MEI"), t(GivenColumn)}}, this)),
      m_record(new DatasetModel(session, pupilRecordDefinition(), this)),
      m_cursor(new RecordCursor(m_list, m_record, this)), m_form(new RecordForm(m_record, this)),
      m_household(new DatasetModel(session, householdRecordDefinition(), this)),
      m_householdForm(new RecordForm(m_household, this)), m_pupilFields(this), m_householdFields(this)
{
    setObjectName(QStringLiteral("TForm_Student"));
    setWindowTitle(t(Caption));
    for (auto *model : {m_record, m_household})
        connect(model, &DatasetModel::refused, this, &TForm_Student::showMessage, Qt::QueuedConnection);
    connect(m_cursor, &NavigationTarget::failed, this, &TForm_Student::showMessage);

    m_grid = new DataGrid(this);
    m_grid->setBrowseOnly(true);
    m_grid->setDeleteEnabled(false);
    m_grid->setModel(m_list);
    m_grid->setSelectionModel(m_cursor->selection());
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_nav = new DataNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                                  | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel
                                  | DataNavigator::Refresh,
                              this);
    m_nav->setTarget(m_cursor);
    m_photo = new PupilPhotoPanel(session, PhotoFrameSize, this);
    m_photo->setPasteTarget([this]() -> QVariant {
        return m_record->isEditing() && !m_cursor->post() ? QVariant() : m_cursor->currentKey();
    });
    connect(m_photo, &PupilPhotoPanel::failed, this, &TForm_Student::showMessage);
    m_changeHousehold = new QPushButton(t(ChangeHousehold), this);
    m_map = new QPushButton(t(Map), this);
    m_close = new QPushButton(t(Close), this);
    for (QPushButton *b : {m_changeHousehold, m_map, m_close})
        b->setAutoDefault(false);

    m_pupilFields.bind(*m_form);
    m_householdFields.bind(*m_householdForm);
    buildLayout();

    // Leaving a pupil posts it and its household.
    m_cursor->setInputCommit([this] { return m_form->commit() && postHousehold(); });
    m_form->setCancelTarget(m_cursor);
    connect(m_cursor, &RecordCursor::recordChanged, this, &TForm_Student::pupilChanged);
    connect(m_record, &QAbstractItemModel::dataChanged, this, &TForm_Student::followHousehold);
    connect(m_searchBox, &KeywordSearchBox::searchRequested, this, [this] { ExecuteSQL(Trigger::Search); });
    connect(m_searchBox, &KeywordSearchBox::clearRequested, this, [this] { ExecuteSQL(Trigger::ClearFilter); });
    connect(m_sort, &QButtonGroup::idClicked, this, [this] { FormShow(); });
    connect(m_changeHousehold, &QPushButton::clicked, this, &TForm_Student::Button4Click);
    connect(m_map, &QPushButton::clicked, this, &TForm_Student::Btn_MapClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    m_pickHousehold = [this](QWidget *parent) { return TForm_Select_Parent::pick(m_session, parent); };
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    m_householdFields.loadLookups(session, this);
    FormShow();
    m_grid->setFocus();
}

TForm_Student::~TForm_Student() = default;

void TForm_Student::showMessage(const QString &message)
{
    warn(this, message);
}

void TForm_Student::setSearchOnly(bool searchOnly)
{
    m_searchOnly = searchOnly;
    for (QGroupBox *box : dataPanels())
        box->setEnabled(!searchOnly);
    m_photo->setReadOnly(searchOnly);
    const auto browse = DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                        | DataNavigator::Refresh;
    m_nav->setVisibleButtons(searchOnly ? browse
                                        : browse | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel);
    // The search mode shows itself: a red search panel, a yellow keyword.
    QPalette panel = palette();
    QPalette keyword = keywordEdit()->palette();
    if (searchOnly) {
        panel.setColor(QPalette::Window, Qt::red);
        keyword.setColor(QPalette::Base, Qt::yellow);
    }
    m_searchBox->setPalette(panel);
    m_searchBox->setAutoFillBackground(searchOnly);
    keywordEdit()->setPalette(keyword);
    if (searchOnly)
        keywordEdit()->setFocus();
}

void TForm_Student::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_searchOnly)
        keywordEdit()->setFocus();
}

PupilSortKey TForm_Student::sortKey() const
{
    return PupilSortKey(qMax(0, m_sort->checkedId()));
}

void TForm_Student::FormShow()
{
    ExecuteSQL(Trigger::Shown);
}

bool TForm_Student::postHousehold()
{
    return m_householdForm->commit() && (!m_household->isEditing() || m_household->submit());
}

bool TForm_Student::postAll()
{
    return m_form->commit() && (!m_record->isEditing() || m_cursor->post()) && postHousehold();
}

void TForm_Student::ExecuteSQL(Trigger trigger)
{
    if (!postAll())
        return;
    listSearch::reload(*m_cursor, *m_searchBox, trigger == Trigger::Search, pupilKeywordCondition,
                       pupilOrder(sortKey()), listSearch::NoHit::StayEmpty, this);
}

void TForm_Student::pupilChanged()
{
    m_form->setRow(m_cursor->recordRow());
    m_photo->setPupil(m_cursor->currentKey());
    followHousehold();
}

void TForm_Student::followHousehold()
{
    const int row = m_cursor->recordRow();
    const QVariant id = row >= 0 ? m_record->value(row, QStringLiteral("HOGOSYA_ID")) : QVariant();
    if (m_household->isLoaded() && id == m_householdId)
        return;
    m_householdId = id;
    const SqlCondition household = householdById(id);
    m_household->setCondition(household.sql, household.params);
    try {
        m_household->reload();
    } catch (const Error &e) {
        showMessage(e.message());
    }
    m_householdForm->setRow(m_household->rowCount() > 0 ? 0 : -1);
}

void TForm_Student::Button4Click()
{
    const int row = m_cursor->recordRow();
    if (row < 0)
        return;
    if (!m_cursor->isEditing()) {
        showMessage(t(NotInEdit));
        return;
    }
    if (!postHousehold())
        return;
    const QVariant chosen = m_pickHousehold ? m_pickHousehold(this) : QVariant();
    if (chosen.isNull())
        return;   // cancelled: the pupil keeps its household
    m_record->setValue(row, QStringLiteral("HOGOSYA_ID"), chosen);
}

void TForm_Student::Btn_MapClick()
{
    const QString place = m_householdFields.placeName();
    const QString address = m_householdFields.address->text();
    if (place.isEmpty() && address.trimmed().isEmpty()) {
        showMessage(t(NoAddress));
        return;
    }
    try {
        m_openUrl(webMapUrl(place, address));
    } catch (const Error &e) {
        showMessage(e.message());
    }
}

bool TForm_Student::FormClose()
{
    return postAll();
}

void TForm_Student::reject()
{
    if (!FormClose())
        return;
    QDialog::reject();
}

} // namespace pelmora
