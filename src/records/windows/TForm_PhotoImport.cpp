/*
 * Imports photos in two stages. Btn_CheckClick opens a PhotoSource, matches and prepares a
 * PhotoImportPlan, then shows its rows and summary. Btn_ImportClick stores the plan's Store rows
 * under a BulkStep and reports the counts and the backup note. The plan and source last from a
 * successful check until the path, match mode or replace option changes, and forgetPlan clears
 * them. While a stage runs, setRunning disables the inputs, the dialog refuses to close, and the
 * progress callback pumps events on a throttle so キャンセル can raise the flag that stops the work.
 */
#include "records/windows/TForm_PhotoImport.h"
#include "records/windows/TForm_PhotoImportTexts.h"

#include "common/Error.h"
#include "data/safety/BulkStep.h"
#include "records/photoimport/PhotoImportStore.h"
#include "records/photoimport/PhotoImportTexts.h"
#include "records/photoimport/PhotoSource.h"
#include "widgets/Prompts.h"
#include "widgets/WrappingStatusBar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace pelmora {

using namespace photoImportWindowTexts;

TForm_PhotoImport::TForm_PhotoImport(DataSession &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setWindowTitle(QString::fromUtf8(Caption));
    buildLayout();
    // Sets the idle state: cancel disabled, and import disabled because no plan exists yet.
    setRunning(false);
    resize(900, 640);
}

TForm_PhotoImport::~TForm_PhotoImport() = default;

void TForm_PhotoImport::buildLayout()
{
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("Edit_Source"));
    m_folder = new QPushButton(QString::fromUtf8(ChooseFolder), this);
    m_zip = new QPushButton(QString::fromUtf8(ChooseZip), this);
    m_byNumber = new QRadioButton(QString::fromUtf8(MatchNumber), this);
    m_byId = new QRadioButton(QString::fromUtf8(MatchId), this);
    // Matching by grade, class and number is the default mode.
    m_byNumber->setChecked(true);
    m_replace = new QCheckBox(QString::fromUtf8(Replace), this);
    m_check = new QPushButton(QString::fromUtf8(Check), this);
    m_check->setObjectName(QStringLiteral("Btn_Check"));
    m_import = new QPushButton(QString::fromUtf8(Import), this);
    m_import->setObjectName(QStringLiteral("Btn_Import"));
    m_cancel = new QPushButton(QString::fromUtf8(Cancel), this);
    m_cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    m_close = new QPushButton(QString::fromUtf8(Close), this);
    m_close->setObjectName(QStringLiteral("Btn_Close"));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid_Plan"));
    m_grid->setModel(&m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The widths are set after setModel because header sections exist only once the model supplies
    // columns.
    m_grid->setColumnWidth(PhotoPlanModel::File, 260);
    m_grid->setColumnWidth(PhotoPlanModel::Pupil, 260);

    m_summary = new QPlainTextEdit(this);
    m_summary->setReadOnly(true);
    m_progress = new QProgressBar(this);
    m_statusBar = new WrappingStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(QString::fromUtf8(SourceLabel), this));
    sourceRow->addWidget(m_path, 1);
    sourceRow->addWidget(m_folder);
    sourceRow->addWidget(m_zip);

    auto *matchBox = new QGroupBox(QString::fromUtf8(MatchTitle), this);
    auto *matchRow = new QHBoxLayout(matchBox);
    matchRow->addWidget(m_byNumber);
    matchRow->addWidget(m_byId);
    matchRow->addStretch(1);
    // The group gives one buttonClicked signal for both radios, so either choice clears the plan.
    auto *group = new QButtonGroup(this);
    group->addButton(m_byNumber);
    group->addButton(m_byId);

    auto *optionRow = new QHBoxLayout;
    optionRow->addWidget(matchBox, 1);
    optionRow->addWidget(m_replace);
    optionRow->addWidget(m_check);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addLayout(optionRow);
    layout->addWidget(m_grid, 3);
    layout->addWidget(m_summary, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);

    connect(m_folder, &QPushButton::clicked, this, &TForm_PhotoImport::Btn_FolderClick);
    connect(m_zip, &QPushButton::clicked, this, &TForm_PhotoImport::Btn_ZipClick);
    connect(m_check, &QPushButton::clicked, this, &TForm_PhotoImport::Btn_CheckClick);
    connect(m_import, &QPushButton::clicked, this, &TForm_PhotoImport::Btn_ImportClick);
    connect(m_cancel, &QPushButton::clicked, this, &TForm_PhotoImport::Btn_CancelClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // A changed choice makes the pre-check stale.
    connect(m_path, &QLineEdit::textEdited, this, &TForm_PhotoImport::forgetPlan);
    connect(group, &QButtonGroup::buttonClicked, this, &TForm_PhotoImport::forgetPlan);
    connect(m_replace, &QCheckBox::toggled, this, &TForm_PhotoImport::forgetPlan);
}

void TForm_PhotoImport::setSource(const QString &path)
{
    // The path is shown with native separators; Btn_CheckClick converts it back before use.
    m_path->setText(QDir::toNativeSeparators(path));
    forgetPlan();
}

void TForm_PhotoImport::setMatch(PhotoMatch match)
{
    (match == PhotoMatch::Id ? m_byId : m_byNumber)->setChecked(true);
    forgetPlan();
}

void TForm_PhotoImport::setReplace(bool replace)
{
    m_replace->setChecked(replace);
    forgetPlan();
}

QString TForm_PhotoImport::summary() const
{
    return m_summary->toPlainText();
}

bool TForm_PhotoImport::canImport() const
{
    // Import is possible only after a check whose plan has at least one row to store.
    return m_plan && m_plan->count(PhotoResult::Store) > 0;
}

void TForm_PhotoImport::forgetPlan()
{
    // Ignored while a stage runs, so a change delivered during processEvents cannot drop the plan
    // or source in use.
    if (m_running)
        return;
    m_plan.reset();
    m_source.reset();
    m_model.setRows({});
    m_summary->clear();
    m_import->setEnabled(false);
}

void TForm_PhotoImport::Btn_FolderClick()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString::fromUtf8(FolderDialogTitle), QDir::homePath());
    if (!folder.isEmpty())
        setSource(folder);
}

void TForm_PhotoImport::Btn_ZipClick()
{
    const QString file = QFileDialog::getOpenFileName(this, QString::fromUtf8(ZipDialogTitle), QDir::homePath(),
                                                      QString::fromUtf8(ZipFilter));
    if (!file.isEmpty())
        setSource(file);
}

void TForm_PhotoImport::Btn_CancelClick()
{
    // Only raises a flag, which the running stage reads at its next stepReached.
    m_cancelRequested = true;
}

void TForm_PhotoImport::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        // Refusing the close event and skipping reject below keep both the close box and Escape
        // from ending the dialog mid-stage.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm_PhotoImport::reject()
{
    if (!m_running)
        QDialog::reject();
}

void TForm_PhotoImport::setRunning(bool running)
{
    m_running = running;
    // The cancel flag is cleared at every start and end, so a click from an earlier run cannot
    // stop the next one.
    m_cancelRequested = false;
    for (QWidget *w : std::initializer_list<QWidget *>{m_path, m_folder, m_zip, m_byNumber, m_byId, m_replace, m_check, m_close})
        w->setEnabled(!running);
    m_import->setEnabled(!running && canImport());
    m_cancel->setEnabled(running);
    if (!running)
        m_progress->reset();
    setCursor(running ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TForm_PhotoImport::showStatus(const QString &text)
{
    m_statusBar->showMessage(text);
}

bool TForm_PhotoImport::stepReached(int done, int total)
{
    // A zero maximum would turn the bar into a busy indicator, so an empty total becomes a maximum
    // of 1 with value 0.
    m_progress->setMaximum(qMax(1, total));
    m_progress->setValue(done);
    // Events are pumped only when the throttle is due, which is what lets the Cancel click reach
    // Btn_CancelClick; returning false tells the caller to stop.
    if (m_responsive.due())
        QCoreApplication::processEvents();
    return !m_cancelRequested;
}

void TForm_PhotoImport::Btn_CheckClick()
{
    if (m_running)
        return;
    // Cleared first, so a failed or cancelled check leaves no plan from an earlier one.
    forgetPlan();
    const QString path = QDir::fromNativeSeparators(m_path->text().trimmed());
    if (path.isEmpty()) {
        warn(this, QString::fromUtf8(NoSource));
        return;
    }
    PhotoImportOptions options;
    options.match = m_byId->isChecked() ? PhotoMatch::Id : PhotoMatch::Number;
    options.replace = m_replace->isChecked();

    setRunning(true);
    // Restores the idle state on every exit, including the returns from the catch blocks and any
    // exception not caught here.
    const auto done = qScopeGuard([this] { setRunning(false); });
    m_responsive.reset();
    try {
        m_source = std::make_unique<PhotoSource>(path);
        PhotoImportPlan plan = matchPhotos(m_session, *m_source, options);
        // The callback shows "n of total" and passes on stepReached's result as the go-on flag.
        preparePhotos(plan, *m_source, [this](int n, int total) {
            showStatus(QString(photoImportTexts::Preparing).arg(n).arg(total));
            return stepReached(n, total);
        });
        // Assigned only after preparation finished, so m_plan never holds a half-prepared plan.
        m_plan = std::move(plan);
    } catch (const PhotoImportCancelled &) {
        // After cancel or error only the source needs dropping, since forgetPlan already emptied
        // m_plan.
        m_source.reset();
        showStatus(QString::fromUtf8(CheckCancelled));
        return;
    } catch (const Error &e) {
        m_source.reset();
        showStatus(QString());
        warn(this, e.message());
        return;
    }
    m_model.setRows(m_plan->rows);
    m_summary->setPlainText(m_plan->lines().join(u'\n'));
    // The import button is enabled afterwards by the scope guard's setRunning(false), because
    // canImport is true by then; with 12 Store rows the status says 12.
    const int storing = m_plan->count(PhotoResult::Store);
    showStatus(storing > 0 ? QString(Checked).arg(storing) : QString::fromUtf8(NothingToStore));
}

void TForm_PhotoImport::Btn_ImportClick()
{
    // Guards against re-entry, and against a click when nothing is storable.
    if (m_running || !canImport())
        return;
    if (!confirm(this, QString(ImportQuestion).arg(m_plan->count(PhotoResult::Store))))
        return;
    setRunning(true);
    const auto done = qScopeGuard([this] { setRunning(false); });
    m_responsive.reset();
    QString message;
    try {
        // The BulkStep lives for the whole store, and its messages go to the status bar; its
        // backupNote appears in both the final message and the status bar.
        const BulkStep guard(m_session, BulkStepKind::PhotoImport, [this](const QString &text) { showStatus(text); });
        const PhotoImportResult result = storePhotos(m_session, *m_plan, [this](int n, int total) {
            return stepReached(n, total);
        });
        // The stored count comes from the result; the third count is what remains, so 30 rows with
        // 25 Store and 3 Keep give 2.
        message = QString(Finished).arg(QString::number(result.stored),
                                        QString::number(m_plan->count(PhotoResult::Keep)),
                                        QString::number(m_plan->rows.size() - m_plan->count(PhotoResult::Store)
                                                        - m_plan->count(PhotoResult::Keep)));
        // The line about records changed meanwhile is added only when there were some.
        if (result.changedMeanwhile > 0)
            message += u'\n' + QString(photoImportTexts::ChangedMeanwhile).arg(result.changedMeanwhile);
        message += QStringLiteral("\n\n") + guard.backupNote();
        showStatus(QString(photoImportTexts::Stored).arg(result.stored) + QStringLiteral("  ") + guard.backupNote());
    } catch (const PhotoImportCancelled &e) {
        // On cancel or error the plan is kept, so once the guard re-enables the controls, import
        // can be tried again without a new check.
        showStatus(e.message());
        inform(this, e.message());
        return;
    } catch (const Error &e) {
        showStatus(QString());
        warn(this, e.message());
        return;
    }
    // Stored: a second 取り込み would need a fresh pre-check.
    m_plan.reset();
    m_source.reset();
    // Shown before the scope guard runs, so the controls stay disabled and the busy cursor stays
    // until the message is dismissed.
    inform(this, message);
}

} // namespace pelmora
