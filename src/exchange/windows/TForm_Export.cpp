/*
 * Builds the export dialog and runs one whole export per click of Btn_Export. The click gathers
 * the grade choice into MjkExportOptions and resolves the target with mjkExportTarget. It then
 * hands exportMjkFile a set of progress callbacks: one renames the stage in the label, one sizes
 * the progress bar once the row count is known, and one advances the bar for each written row.
 * Afterwards the label holds either the done text, which names the file and its pupil count, or
 * the stopped text, which names the path.
 */
#include "exchange/windows/TForm_Export.h"

#include "exchange/windows/TForm_ExportTexts.h"
#include "common/Error.h"
#include "exchange/export/MjkExport.h"
#include "widgets/Prompts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace pelmora::exchange;

namespace {

// Names the file actually written and how many pupils it holds.
QString doneMessage(const MjkExportTarget &target, int pupils)
{
    // The first line depends on target.onDesktop: the desktop text, otherwise the home folder
    // text. The second line fills WrittenFile with the native path and the count, so 312 pupils
    // ends in "（児童生徒 312件）".
    return QString(target.onDesktop ? exportTexts::Done : exportTexts::DoneAtHome) + u'\n'
        + QString(exportTexts::WrittenFile).arg(QDir::toNativeSeparators(target.path), QString::number(pupils));
}

// The file is written whole or not at all: one already there is unchanged.
QString stoppedMessage(const MjkExportTarget &target)
{
    return QString(exportTexts::Stopped).arg(QDir::toNativeSeparators(target.path));
}

// Maps each export stage to its label text; the empty return after the switch covers a value
// outside the enum.
QString stageName(MjkExportStage s)
{
    switch (s) {
    case MjkExportStage::FindPath: return exportTexts::StageFindPath;
    case MjkExportStage::OpenFile: return exportTexts::StageOpenFile;
    case MjkExportStage::BuildQuery: return exportTexts::StageBuildQuery;
    case MjkExportStage::RunQuery: return exportTexts::StageRunQuery;
    case MjkExportStage::WriteRows: return exportTexts::StageWriteRows;
    }
    return {};
}

} // namespace

TForm_Export::TForm_Export(DataSession &session, int topGrade, QWidget *parent)
    : QDialog(parent), m_session(session), m_topGrade(topGrade)
{
    setWindowTitle(exportTexts::Caption);

    auto *group = new QGroupBox(exportTexts::Grades, this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setToolTip(exportTexts::GradesHint);
    m_allGrades = new QRadioButton(exportTexts::AllGrades, group);
    // A top grade of 3 labels the second choice for a junior high school; any other value gets the
    // elementary label.
    m_topGradeOnly = new QRadioButton(topGrade == 3 ? exportTexts::JuniorHighTop : exportTexts::ElementaryTop, group);
    m_allGrades->setChecked(true);
    auto *choices = new QGridLayout(group);   // two columns
    choices->addWidget(m_allGrades, 0, 0);
    choices->addWidget(m_topGradeOnly, 0, 1);

    m_export = new QPushButton(exportTexts::Export, this);
    m_export->setObjectName(QStringLiteral("Btn_Export"));
    m_export->setToolTip(exportTexts::ExportHint);
    // Not auto-default, so Enter presses Close, the default button, rather than starting an
    // export.
    m_export->setAutoDefault(false);
    auto *close = new QPushButton(exportTexts::Close, this);
    close->setDefault(true);

    m_progress = new QProgressBar(this);
    m_progress->hide();
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);   // the result names the file's whole path
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addWidget(m_label);

    connect(m_export, &QPushButton::clicked, this, &TForm_Export::Btn_ExportClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 220);
}

void TForm_Export::showStage(const QString &text)
{
    m_label->setText(text);
    // This uses repaint rather than update because the export runs on this thread inside the click
    // handler, and a queued paint would not show until the handler returns.
    m_label->repaint();
}

void TForm_Export::Btn_ExportClick()
{
    MjkExportOptions options;
    options.grades = m_topGradeOnly->isChecked() ? ExportGrades::TopGradeOnly : ExportGrades::All;
    options.topGrade = m_topGrade;

    int written = 0;
    MjkExportProgress progress;
    progress.stage = [this](MjkExportStage s) { showStage(stageName(s)); };
    // Captures the local written and this by reference, so it may only be called while
    // Btn_ExportClick is still running.
    progress.rowsFound = [&](int rows) {
        m_progress->setRange(0, rows);
        m_progress->setValue(0);
        m_progress->show();
        // The paint throttle restarts here, so its interval counts from the moment writing begins.
        m_paint.restart();
    };
    progress.rowWritten = [&](int count) {
        // Keeps the last reported count; on success the return value of exportMjkFile replaces it.
        written = count;
        m_progress->setValue(count);
        // The bar's value is set on every row but painted only when the throttle is due, at most
        // every 50 ms, so painting does not slow the writing.
        if (m_paint.due())
            m_progress->repaint();
    };

    // The button stays disabled during the export and is enabled again afterwards, whether the
    // export finished or threw an Error.
    m_export->setEnabled(false);
    showStage(stageName(MjkExportStage::FindPath));
    const MjkExportTarget target = mjkExportTarget();
    bool failed = false;
    // A thrown Error is shown as a warning, and the label then reports the stopped target instead
    // of the count.
    try {
        written = exportMjkFile(m_session, options, target.path, progress);
    } catch (const Error &e) {
        failed = true;
        warn(this, e.message());
    }
    m_export->setEnabled(true);
    m_progress->hide();
    showStage(failed ? stoppedMessage(target) : doneMessage(target, written));
}

} // namespace pelmora
