/*
 * Builds the class workbench window from three model panes: the classes, the current class's
 * pupils, and the current pupil's household. Signals chain the panes together. A class becoming
 * current reloads the pupil list through ExecuteSQL, a pupil becoming current loads its photo and
 * household, and edits to a pupil row make the household follow again. Leaving a class or pupil,
 * reloading the list, renumbering, opening a document and closing all post pending pupil and
 * household edits first, and each stops when posting fails. The document buttons come from a table
 * of DocumentButton entries whose callbacks hand the launcher's AppContext to a report or sheet
 * runner.
 */
#include "classwork/windows/TFormEditClass.h"
#include "classwork/windows/TFormEditClassTexts.h"
#include "windows/RecordPane.h"
#include "classwork/AttendanceRenumbering.h"
#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"
#include "records/ModelCursor.h"
#include "records/RecordDefinitions.h"
#include "records/windows/PanelParts.h"
#include "records/windows/PupilPhotoPanel.h"
#include "reports/windows/NameSheetLaunch.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/TForm_SelectStudents.h"
#include "widgets/Prompts.h"
#include "windows/AppContext.h"
#include "widgets/BoolChoice.h"
#include "widgets/DataGrid.h"
#include "widgets/EraDateEdit.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"
#include "widgets/RecordForm.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelmora {

using namespace panelParts;
using namespace editClassTexts;

namespace {

constexpr int PhotoFrameSize = 193;

// Key column of the pupil rows; its value identifies the current pupil to the photo panel and to
// certificates.
const QString StudentId = QStringLiteral("STUDENT_ID");

// The pupil record, its attendance number titled 番号 and centred in the list.
DatasetDef classPupilDefinition()
{
    // Works on a copy of the pupil definition, so only this window's list sees the relabelled
    // column; a definition without BANGOU comes back unchanged.
    DatasetDef def = pupilRecordDefinition();
    for (ColumnDef &c : def.columns)
        if (c.name == QLatin1String("BANGOU")) {
            c.label = t(NumberColumn);
            c.centred = true;
        }
    return def;
}

} // namespace

// The order of steps matters. The grid, navigators and photo panel must exist before buildLayout
// places them. buildLayout must run before the connects and bindFields, because it creates m_sort,
// m_sex, the buttons, m_club and m_brothers, which are null until then.
TFormEditClass::TFormEditClass(DataSession &session, QWidget *parent)
    : RecordWindow(parent), m_session(session),
      m_classes(new ModelPane(session, dataset(QStringLiteral("TClass")), this)),
      m_pupils(new ModelPane(session, classPupilDefinition(), this)),
      m_household(new ModelPane(session, householdRecordDefinition(), this)), m_pupilFields(this),
      m_householdFields(this)
{
    setObjectName(QStringLiteral("FormEditClass"));
    setWindowTitle(t(Caption));

    // The class navigator only moves between classes; the class row is never edited here.
    m_classes->addNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last,
                            this);
    m_pupils->addGrid(this);
    m_pupils->addNavigator(DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last
                               | DataNavigator::Edit | DataNavigator::Post | DataNavigator::Cancel
                               | DataNavigator::Refresh,
                           this);

    m_photo = new PupilPhotoPanel(session, PhotoFrameSize, this);
    // The lambda is evaluated at paste time, so it always reads the pupil current then, or a null
    // QVariant when the list is empty.
    m_photo->setPasteTarget([this] { return currentPupil(); });
    connect(m_photo, &PupilPhotoPanel::failed, this, &TFormEditClass::showMessage);

    buildLayout();
    bindFields();

    // Leaving a pupil posts its household; leaving a class posts both.
    m_pupils->setLeaveAlso([this] { return m_household->post(); });
    m_classes->setLeaveAlso([this] { return postAll(); });
    // Reloading with Trigger::Shown passes no keyword, so changing class also drops any name
    // filter.
    connect(m_classes, &RecordPane::currentChanged, this, [this] { ExecuteSQL(Trigger::Shown); });
    connect(m_pupils, &RecordPane::currentChanged, this, &TFormEditClass::pupilChanged);
    // Any change in a pupil row makes the household follow; followHousehold itself skips the
    // reload while HOGOSYA_ID is unchanged.
    connect(m_pupils->model(), &QAbstractItemModel::dataChanged, this, &TFormEditClass::followHousehold);
    // Changing the sort key or the sex choice reloads the same way, and this also clears a keyword
    // filter.
    connect(m_sort, &QButtonGroup::idClicked, this, [this] { ExecuteSQL(Trigger::Shown); });
    connect(m_sex, &QButtonGroup::idClicked, this, [this] { ExecuteSQL(Trigger::Shown); });
    connect(m_renumber, &QPushButton::clicked, this, &TFormEditClass::Btn_RenbansetClick);
    connect(m_attach, &QPushButton::clicked, this, &TFormEditClass::Btn_PhotoClick);
    connect(m_rotateRight, &QPushButton::clicked, this, [this] { Btn_RotateClick(true); });
    connect(m_rotateLeft, &QPushButton::clicked, this, [this] { Btn_RotateClick(false); });
    connect(m_map, &QPushButton::clicked, this, &TFormEditClass::Btn_MapClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    // Default dialogs; the setters in the header can replace these three functions.
    m_pickPhotoFile = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, t(PhotoDialogTitle), {}, t(PhotoFileFilter));
    };
    m_pickPdfFile = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, t(SavePdfTitle), suggested, t(PdfFileFilter));
    };
    m_openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    // The lookup choices are filled before FormShow loads the first class and its pupils, so the
    // combos already hold their choices when rows are first shown.
    m_householdFields.loadLookups(session, this);
    loadClubs();
    FormShow();
    m_pupils->grid()->setFocus();
}

TFormEditClass::~TFormEditClass() = default;

// bindShown is used for exactly the widgets the layout paints sky blue, and bind for the editable
// ones.
void TFormEditClass::bindFields()
{
    RecordForm &pupil = *m_pupils->form();
    PupilFields &p = m_pupilFields;
    pupil.bind(p.bangou, QStringLiteral("BANGOU"));
    pupil.bind(p.kouryuClass, QStringLiteral("KOURYU_CLASS"));
    pupil.bindShown(p.sei, QStringLiteral("SEI"));
    pupil.bindShown(p.mei, QStringLiteral("MEI"));
    pupil.bindShown(p.seiYomi, QStringLiteral("SEI_YOMI"));
    pupil.bindShown(p.meiYomi, QStringLiteral("MEI_YOMI"));
    pupil.bindShown(p.birthday, QStringLiteral("BIRTHDAY"));
    pupil.bindShown(p.sex, QStringLiteral("SEX"));
    pupil.bindShown(p.birthOrder, QStringLiteral("BIRTH_ORDER"));
    // Each of the two history entries binds three columns, e.g. i = 1 gives ZENREKI2, ZENREKI2_IN
    // and ZENREKI2_OUT.
    const char *history[] = {"ZENREKI1", "ZENREKI2"};
    for (int i = 0; i < 2; ++i) {
        const QString field = QString::fromLatin1(history[i]);
        pupil.bind(p.zenreki[i], field);
        pupil.bind(p.zenrekiIn[i], field + QStringLiteral("_IN"));
        pupil.bind(p.zenrekiOut[i], field + QStringLiteral("_OUT"));
    }
    pupil.bind(p.moveInDate, QStringLiteral("MOVEIN_DATE"));
    pupil.bind(p.moveInReason, QStringLiteral("MOVEIN_REASON"));
    pupil.bind(p.lastSchool, QStringLiteral("LAST_SCHOOL"));
    pupil.bind(p.lastSchoolAddress, QStringLiteral("LAST_SCHOOL_AD"));
    pupil.bind(p.moveOutDate, QStringLiteral("MOVEOUT_DATE"));
    pupil.bind(p.moveOutReason, QStringLiteral("MOVEOUT_REASON"));
    pupil.bind(p.nextSchool, QStringLiteral("NEXT_SCHOOL"));
    pupil.bind(p.nextSchoolAddress, QStringLiteral("NEXT_SCHOOL_AD"));
    // The club combo stores CLUB_ID; its choices come from loadClubs.
    pupil.bind(m_club, QStringLiteral("CLUB_ID"));
    pupil.bindShown(p.brotherOrder, QStringLiteral("BROTHER_ORDER"));
    // The window's own read-only m_brothers is bound, not p.brothers, which buildLayout hides.
    pupil.bindShown(m_brothers, QStringLiteral("BROTHERS"));

    RecordForm &home = *m_household->form();
    HouseholdFields &h = m_householdFields;
    home.bindShown(h.parentId, QStringLiteral("PARENT_ID"));
    home.bindShown(h.hogosya, QStringLiteral("HOGOSYA"));
    home.bind(h.hogosyaYomi, QStringLiteral("HOGOSYA_YOMI"));
    home.bind(h.zokugara, QStringLiteral("ZOKUGARA"));
    home.bindShown(h.sei, QStringLiteral("SEI"));
    home.bind(h.seiYomi, QStringLiteral("SEI_YOMI"));
    home.bind(h.father, QStringLiteral("FATHER"));
    home.bind(h.fatherYomi, QStringLiteral("FATHER_YOMI"));
    home.bind(h.mother, QStringLiteral("MOTHER"));
    home.bind(h.motherYomi, QStringLiteral("MOTHER_YOMI"));
    home.bindShown(h.zipcode, QStringLiteral("ZIPCODE"));
    // Both the zip code edit and the place widget are bound to the same ZIPCODE column.
    home.bindShown(h.place, QStringLiteral("ZIPCODE"));
    home.bindShown(h.address, QStringLiteral("ADDRESS"));
    home.bindShown(h.address2, QStringLiteral("ADDRESS2"));
    home.bind(h.district, QStringLiteral("TIKU_ID"));
    home.bind(h.group, QStringLiteral("TOUKOU_ID"));
    const char *tels[] = {"TEL1", "TEL2", "TEL3"};
    // TEL1 to TEL3 each pair with a name column, e.g. TEL2 with TEL2_NAME.
    for (int i = 0; i < 3; ++i) {
        home.bind(h.tel[i], QString::fromLatin1(tels[i]));
        home.bind(h.telName[i], QString::fromLatin1(tels[i]) + QStringLiteral("_NAME"));
    }

    m_classes->form()->bindShown(m_className, QStringLiteral("CLASS_NAME"));
}

// Builds the club choices from a throwaway TClub model ordered by ORD, then CLUB_ID. Each row
// gives the stored CLUB_ID and the displayed CLUB text. If loading throws, the message is shown
// and the combo keeps whatever choices it had.
void TFormEditClass::loadClubs()
{
    try {
        DatasetModel clubs(m_session, QStringLiteral("TClub"));
        clubs.setOrder({QStringLiteral("ORD"), QStringLiteral("CLUB_ID")});
        clubs.reload();
        QList<LookupChoice> choices;
        for (int r = 0; r < clubs.rowCount(); ++r)
            choices.append({clubs.value(r, QStringLiteral("CLUB_ID")), clubs.value(r, QStringLiteral("CLUB")).toString()});
        m_club->setChoices(choices);
    } catch (const Error &e) {
        showMessage(e.message());
    }
}

void TFormEditClass::FormShow()
{
    // The classes in grade-then-class order; the first is current and its
    // pupils are listed as it becomes current.
    m_classes->load({}, {QStringLiteral("GAKUNEN"), QStringLiteral("CLASS")});
}

bool TFormEditClass::postAll()
{
    // The pupils are posted before the household, and the && skips the household when the pupil
    // post fails.
    return m_pupils->post() && m_household->post();
}

// Reloads the pupil list for the current class under the chosen sort, sex and, for a search only,
// keyword. When posting fails, nothing changes, including the teacher name.
void TFormEditClass::ExecuteSQL(Trigger trigger)
{
    if (!postAll())
        return;
    const int row = m_classes->formRow();
    // The homeroom teacher by name (the class row holds the staff id).
    m_teacherName->setText(row >= 0 ? m_classes->model()->value(row, QStringLiteral("TANNINNAME")).toString()
                                    : QString());
    const bool search = trigger == Trigger::Search;
    // checkedId() is -1 when no radio button is checked; qMax turns that into id 0.
    const auto sex = SexChoice(qMax(0, m_sex->checkedId()));
    SqlCondition condition{QStringLiteral("1 = 0"), {}};   // no class: no pupils
    if (row >= 0) {
        const DatasetModel &classes = *m_classes->model();
        condition = classPupilCondition(classes.value(row, QStringLiteral("GAKUNEN")).toInt(),
                                        classes.value(row, QStringLiteral("CLASS")).toString(), sex,
                                        search ? searchBox()->keyword() : QString());
    }
    // When the load fails, the filter state of the search box is left as it was.
    if (!m_pupils->load(condition, classPupilOrder(ClassSortKey(qMax(0, m_sort->checkedId())), sex)))
        return;
    searchBox()->setFiltered(search);
    // A search without hits silently brings the class back.
    if (search && m_pupils->target()->count() == 0)
        ExecuteSQL(Trigger::ClearFilter);
}

QVariant TFormEditClass::currentPupil() const
{
    const int row = m_pupils->formRow();
    // Null when there is no current pupil row; callers use isNull() to mean "no pupil".
    return row >= 0 ? m_pupils->model()->value(row, StudentId) : QVariant();
}

void TFormEditClass::pupilChanged()
{
    m_photo->setPupil(currentPupil());
    followHousehold();
}

// Loads the household of the current pupil row. Moving between siblings who share a HOGOSYA_ID
// keeps the loaded household and its pending edits instead of reloading it.
void TFormEditClass::followHousehold()
{
    const int row = m_pupils->formRow();
    const QVariant id = row >= 0 ? m_pupils->model()->value(row, QStringLiteral("HOGOSYA_ID")) : QVariant();
    if (m_household->model()->isLoaded() && id == m_householdId)
        return;
    // The id is remembered before loading, so the next call compares against the household just
    // requested.
    m_householdId = id;
    m_household->load(householdById(id), {});
}

// Posts first, so renumbering works on stored values, then renumbers the loaded pupil list around
// the current cursor row.
void TFormEditClass::Btn_RenbansetClick()
{
    if (!postAll())
        return;
    try {
        renumberAttendance(m_session, *m_pupils->model(), m_pupils->cursor()->current());
    } catch (const Error &e) {
        // Nothing was committed: show the numbers as they are stored.
        showMessage(e.message());
        ExecuteSQL(Trigger::Shown);
        return;
    }
    // Only after success; the failure path has already reloaded the list.
    m_pupils->showCurrent();
}

void TFormEditClass::Btn_PhotoClick()
{
    if (currentPupil().isNull())
        return;
    // A null picker behaves like a cancelled dialog.
    const QString path = m_pickPhotoFile ? m_pickPhotoFile(this) : QString();
    if (path.isEmpty())
        return;   // cancelled
    m_photo->attachFile(path);
}

void TFormEditClass::Btn_RotateClick(bool clockwise)
{
    m_photo->rotate(clockwise);
}

void TFormEditClass::Btn_MapClick()
{
    m_householdFields.openMap(m_openUrl, this);
}

// Finds the button by the object name that buildDocumentsBox gave it; returns null for an unknown
// name.
QPushButton *TFormEditClass::documentButton(const char *objectName) const
{
    return findChild<QPushButton *>(QString::fromLatin1(objectName));
}

QVariant TFormEditClass::currentClassValue(const char *field) const
{
    const int row = m_classes->formRow();
    // Null when no class is current, e.g. before the class list has loaded.
    return row >= 0 ? m_classes->model()->value(row, QString::fromLatin1(field)) : QVariant();
}

// A form prints what is stored: the pending edits are posted first.
void TFormEditClass::openDocument(const std::function<void(AppContext &)> &open)
{
    // Without a launcher context, or when posting fails, the button does nothing.
    if (!m_context || !postAll())
        return;
    try {
        open(*m_context);
    } catch (const Error &e) {
        // Errors from the launch become a warning; the window stays as it was.
        warn(this, e.message());
    }
}

QList<TFormEditClass::DocumentButton> TFormEditClass::documentButtons()
{
    const auto nameSheet = [this] {
        // The name sheet needs a current class; with none, the click is ignored silently.
        if (currentClassValue("CLASS").isNull())
            return;
        openDocument([this](AppContext &c) {
            launchNameSheet(c, currentClassValue("GAKUNEN").toString(), currentClassValue("CLASS").toString());
        });
    };
    const auto nameLabels = [this] {
        openDocument([this](AppContext &c) {
            launchPupilSelection(c, SelectionOpener::ClassWorkbench, currentClassValue("CLASS_NAME").toString());
        });
    };
    // Returns a click handler that snapshots the current pupil's id at click time. The transfer
    // variant adds a --transfer flag with an empty value.
    const auto certificate = [this](bool transfer) {
        return [this, transfer] {
            const QVariant pupil = currentPupil();
            if (pupil.isNull()) {
                warn(this, QString::fromUtf8(NoPupilForCertificate));
                return;
            }
            QHash<QString, QString> options{{QStringLiteral("--pupil"), pupil.toString()}};
            if (transfer)
                options.insert(QStringLiteral("--transfer"), QString());
            openDocument([options](AppContext &c) { launchReport(c, QStringLiteral("certificate"), options); });
        };
    };
    using documents::DocumentMode;
    // Binds a member handler and a mode into a no-argument callback, so one handler serves several
    // buttons.
    const auto sheet = [this](void (TFormEditClass::*handler)(DocumentMode), DocumentMode mode) {
        return [this, handler, mode] { (this->*handler)(mode); };
    };
    const auto onePdf = [this](SheetDocument document, const char *title) {
        return [this, document, title] { saveSheetDocumentPdf(document, title); };
    };
    // Each form opens from one line here; a form not yet in the program has
    // no `open` and its button waits, disabled, with a hint.
    return {
        {"Btn_Youroku1_Form", FormSheet, Youroku1Hint, 0, 1, sheet(&TFormEditClass::PrintYouroku1, DocumentMode::Blank)},
        {"Btn_Youroku1_One", OnePupil, Youroku1Hint, 0, 2, sheet(&TFormEditClass::PrintYouroku1, DocumentMode::CurrentPupil)},
        {"Btn_Youroku1_Class", WholeClass, Youroku1Hint, 0, 3, sheet(&TFormEditClass::PrintYouroku1, DocumentMode::WholeList), false, onePdf(SheetDocument::Youroku1, Youroku1)},
        {"Btn_Youroku2_Form", FormSheet, Youroku2Hint, 1, 1, sheet(&TFormEditClass::PrintYouroku2, DocumentMode::Blank)},
        {"Btn_Youroku2_One", OnePupil, Youroku2Hint, 1, 2, sheet(&TFormEditClass::PrintYouroku2, DocumentMode::CurrentPupil)},
        {"Btn_Youroku2_Class", WholeClass, Youroku2Hint, 1, 3, sheet(&TFormEditClass::PrintYouroku2, DocumentMode::WholeList), false, onePdf(SheetDocument::Youroku2, Youroku2)},
        {"Btn_Prt_meihyou", NameSheet, nullptr, 2, 0, nameSheet},
        {"Btn_NameLabel", NameLabel, NameLabelHint, 2, 1, nameLabels},
        {"Btn_Prt_Kenshin1", Kenshin1, nullptr, 3, 0, sheet(&TFormEditClass::Btn_Prt_Kenshin1Click, DocumentMode::CurrentPupil)},
        {"Btn_Prt_Kenshin2", KenshinClass, nullptr, 3, 1, sheet(&TFormEditClass::Btn_Prt_Kenshin1Click, DocumentMode::WholeList), false, onePdf(SheetDocument::Kenshin, KenshinTitle)},
        {"Btn_Prt_Tyousa1", Tyousa1, nullptr, 4, 0, sheet(&TFormEditClass::Btn_Prt_Tyousa1Click, DocumentMode::CurrentPupil)},
        {"Btn_Prt_Tyousa2", TyousaClass, nullptr, 4, 1, sheet(&TFormEditClass::Btn_Prt_Tyousa1Click, DocumentMode::WholeList), false, onePdf(SheetDocument::Tyousa, TyousaTitle)},
        {"Btn_Zaigaku1", CertificateGeneral, nullptr, 5, 0, certificate(false)},
        {"Btn_Zaigaku2", CertificateTransfer, nullptr, 5, 1, certificate(true)},
        {"Btn_Textbook", Textbook, nullptr, 6, 0, [this] { Btn_TextbookClick(); }},
        {"Btn_OfficerRoster", OfficerRoster, nullptr, 6, 1, {}, true},
    };
}

bool TFormEditClass::FormClose()
{
    // Returning false keeps the session open when the pending edits cannot be posted.
    if (!postAll())
        return false;
    // As the other editors do: the next window opens the data afresh.
    m_session.close();
    return true;
}

} // namespace pelmora
