/*
 * Runs the MJK import window: the user picks a file, it is read into the working table shown in
 * the upper grid, and then the import steps run while the lower grid follows each step's rows. A
 * click on Button2 marks the window busy and reads the file through ImportToDB; only when the file
 * checks Ready does runSteps run the steps. Both phases call QCoreApplication::processEvents from
 * progress callbacks, throttled by m_responsive, so the window repaints mid-work. m_running,
 * checked in closeEvent and reject, keeps the window from closing meanwhile.
 */
#include "exchange/windows/TForm_Import.h"

#include "exchange/windows/TForm_ImportTexts.h"
#include "common/Error.h"
#include "data/safety/BulkStep.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/import/MjkImport.h"
#include "widgets/Prompts.h"
#include "widgets/WrappingStatusBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace pelmora {

using namespace pelmora::exchange;

namespace {

// What the status line says after an import, from its result: the counts,
// and how many values were cut or rows passed over (named in a message).
QString finishedMessage(const MjkImportResult &result)
{
    // The counts come from importCounts. The note part is appended only when some value was cut or
    // some row skipped: 2 cut and none skipped appends "切り詰めた値 2 件、取り込まなかった行 0 件".
    QString text = QString(importTexts::Finished).arg(importCounts(result));
    if (!result.cutValues.isEmpty() || !result.skippedRows.isEmpty())
        text += QString(importTexts::NotesCounted)
                    .arg(QString::number(result.cutValues.size()), QString::number(result.skippedRows.size()));
    return text;
}

QString stoppedMessage(const MjkImportResult &result)
{
    return QString(importTexts::Stopped).arg(importCounts(result));
}

} // namespace

TForm_Import::TForm_Import(DataSession &session, QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setWindowTitle(importTexts::Caption);
    buildLayout();
    resize(960, 680);
}

void TForm_Import::buildLayout()
{
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("Edit1"));
    m_browse = new QPushButton(importTexts::Browse, this);
    m_browse->setObjectName(QStringLiteral("Button1"));
    m_run = new QPushButton(importTexts::Run, this);
    m_run->setObjectName(QStringLiteral("Button2"));
    m_close = new QPushButton(importTexts::Close, this);
    m_close->setObjectName(QStringLiteral("Btn_Close"));

    // Both grids share these settings: read-only, whole-row selection, and a row height of one
    // text line plus 6 pixels.
    auto makeGrid = [this](const char *name, QAbstractItemModel *model) {
        auto *grid = new QTableView(this);
        grid->setObjectName(QString::fromLatin1(name));
        grid->setModel(model);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        return grid;
    };
    m_sourceGrid = makeGrid("DBGrid1", &m_table);
    m_stepGrid = makeGrid("DBGrid2", &m_stepRows);

    m_statusBar = new WrappingStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(importTexts::PathLabel, this));
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_run);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(new QLabel(importTexts::SourceLabel, this));
    layout->addWidget(m_sourceGrid, 3);
    layout->addWidget(new QLabel(importTexts::StepLabel, this));
    layout->addWidget(m_stepGrid, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_statusBar);

    connect(m_browse, &QPushButton::clicked, this, &TForm_Import::Button1Click);
    connect(m_run, &QPushButton::clicked, this, &TForm_Import::Button2Click);
    connect(m_close, &QPushButton::clicked, this, &TForm_Import::Btn_CloseClick);
}

void TForm_Import::fitColumns(QTableView *grid, const QList<int> &tableColumns)
{
    // Grid column i shows table column tableColumns[i]. Its width is that column's display width
    // in characters times the width of the digit 0, plus a 12-pixel margin: a display width of 10
    // with a 7-pixel digit gives 82 pixels.
    const int charWidth = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < tableColumns.size(); ++i)
        grid->setColumnWidth(i, charWidth * m_table.displayWidth(tableColumns.at(i)) + 12);
}

void TForm_Import::Button1Click()
{
    // The dialog opens on the CSV filter even though the text filter is listed first; the selected
    // filter is passed in and written back.
    QString selected = importTexts::CsvFilter;
    const QString file = QFileDialog::getOpenFileName(this, importTexts::DialogTitle, QDir::homePath(),
                                                      QString(importTexts::TextFilter) + QStringLiteral(";;")
                                                          + importTexts::CsvFilter,
                                                      &selected);
    // A cancelled dialog returns an empty name and leaves the path as it was.
    if (!file.isEmpty())
        m_path->setText(QDir::toNativeSeparators(file));
}

void TForm_Import::Btn_CloseClick()
{
    close();
}

void TForm_Import::closeEvent(QCloseEvent *event)
{
    // While a run is active the close is ignored, since processEvents during the import can
    // deliver one; the window and its table must stay alive until the run ends.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm_Import::reject()
{
    // Escape and similar keys go through reject, and during a run they are swallowed for the same
    // reason as in closeEvent.
    if (!m_running)
        QDialog::reject();
}

void TForm_Import::setRunning(bool running)
{
    m_running = running;
    m_path->setEnabled(!running);
    m_browse->setEnabled(!running);
    m_run->setEnabled(!running);
    m_close->setEnabled(!running);
    setCursor(running ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TForm_Import::showStatus(const QString &text)
{
    // The text is also kept in m_pendingStatus, because rowReached repaints the bar from it; the
    // text stays there until inserting or another showStatus replaces it.
    m_pendingStatus = text;
    m_statusBar->showMessage(text);
}

void TForm_Import::showSourceTable()
{
    // Reattaches the model that ImportToDB detached, then sizes every column of the table.
    m_sourceGrid->setModel(&m_table);
    QList<int> all;
    for (int c = 0; c < m_table.columnCount(); ++c)
        all << c;
    fitColumns(m_sourceGrid, all);
}

bool TForm_Import::ImportToDB()
{
    m_stepRows.clear();
    // The grid takes the rows once they are all read: row by row it would
    // cost more than the reading.
    m_sourceGrid->setModel(nullptr);
    // The guard reattaches and sizes the upper grid on every exit, including the early returns and
    // the caught Error.
    const auto show = qScopeGuard([this] { showSourceTable(); });
    MjkImportCheck check = MjkImportCheck::NotAnImportFile;
    try {
        // The path is trimmed and given forward slashes before reading. The callback gets n, the
        // rows read so far, and updates the status at most once per throttle interval, letting the
        // window answer in between.
        check = readMjkFile(QDir::fromNativeSeparators(m_path->text().trimmed()), m_table, [this](int n) {
            if (!m_responsive.due())
                return;
            showStatus(readingStatusText(n));
            QCoreApplication::processEvents();
        });
    } catch (const Error &e) {
        showStatus(QString());
        warn(this, e.message());
        return false;
    }
    showStatus(QString());
    // Any check other than Ready is shown as information and stops here, before any step touches
    // the database.
    if (check != MjkImportCheck::Ready) {
        inform(this, importCheckMessage(check));
        return false;
    }
    return true;
}

void TForm_Import::runSteps()
{
    MjkImport import(m_session, m_table);
    MjkImportProgress progress;
    // At each step start the lower grid takes the step's rows and column widths, the status shows
    // the step caption, and the throttle restarts for the rows to come.
    progress.stepStarted = [this](MjkStep step, const MjkStepRows &rows) {
        m_stepRows.setRows(&m_table, rows);
        fitColumns(m_stepGrid, rows.columns);
        showStatus(stepCaption(step));
        m_responsive.restart();
        QCoreApplication::processEvents();
    };
    progress.rowReached = [this](MjkStep, int row) {
        // Row selection and the status repaint happen at most once per interval; other rows pass
        // without touching the grid.
        if (!m_responsive.due())
            return;
        m_stepGrid->selectRow(row);
        m_statusBar->showMessage(m_pendingStatus);
        QCoreApplication::processEvents();
    };
    // The insert text is only stored; it appears at the next due rowReached.
    progress.inserting = [this](MjkStep step, int n) { m_pendingStatus = stepInsertText(step, n); };
    progress.stepFinished = [this](const MjkStepResult &) { showStatus(QString()); };
    import.setProgress(progress);

    try {
        // BulkStep wraps the whole run for the session and reports its own texts through
        // showStatus. It lives to the end of the try block, and its backupNote is appended to the
        // finished message.
        const BulkStep guard(m_session, BulkStepKind::MjkImport, [this](const QString &text) { showStatus(text); });
        const MjkImportResult &result = import.run();
        showStatus(finishedMessage(result) + QStringLiteral("  ") + guard.backupNote());
        const QStringList notes = importNoteLines(result);
        if (!notes.isEmpty())
            inform(this, notes.join(u'\n'));
    } catch (const Error &e) {
        // After an Error the status shows the counts registered before the stop. The warning lists
        // the error first, then the same note lines that a finished run shows.
        showStatus(stoppedMessage(import.result()));
        QStringList lines{e.message()};
        lines << importNoteLines(import.result());
        warn(this, lines.join(u'\n'));
    }
}

void TForm_Import::Button2Click()
{
    // Returns at once if a run is already active, for example when a click is handled inside
    // processEvents.
    if (m_running)
        return;
    setRunning(true);
    // The guard restores the controls and cursor however this method leaves.
    const auto done = qScopeGuard([this] { setRunning(false); });
    m_responsive.reset();
    if (ImportToDB())
        runSteps();
}

} // namespace pelmora
