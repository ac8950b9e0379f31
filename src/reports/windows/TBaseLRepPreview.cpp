// The report window's preview: the prepare step, the render step and its
// background pump, the page commands, the counter and the print range.
#include "reports/windows/TBaseLRep.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/PreviewControl.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/windows/PreviewPump.h"
#include "reports/windows/PrintRangeBox.h"
#include "reports/windows/PrintingBox.h"
#include "reports/windows/ReportWindowTexts.h"
#include "widgets/WaitCursor.h"
#include "widgets/PlainMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>

#include <cstdio>
#include <limits>

namespace pelmora {

// Only pelmora's Error is caught. The pump stops and the printing box goes before the warning, so
// no render step runs while the message box is open.
void TBaseLRep::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const Error &e) {
        stopPump();
        m_printingBox->hide();
        refuse(e.message());
    }
}

void TBaseLRep::tell(const QString &message)
{
    // A status message stays 10000 ms, that is 10 seconds.
    m_status->showMessage(message, 10000);
}

void TBaseLRep::refuse(const QString &message)
{
    QApplication::beep();
    showMessageBox(this, QMessageBox::Warning, windowTitle(), message);
}

bool TBaseLRep::isPumpRunning() const
{
    return m_pump->isRunning();
}

// With no document there is nothing to render, so the window counts as finished and the pump ends.
bool TBaseLRep::isFinished() const
{
    return !m_document || m_document->finished();
}

// Either pointer may still be null. Suspend is unchecked so a later start does not show as paused.
void TBaseLRep::stopPump()
{
    if (m_pump)
        m_pump->stop();
    if (m_actSuspend)
        m_actSuspend->setChecked(false);
}

// Every path turns the live preview off, and startPreview alone turns it on again. restart rewinds
// the document to its first record; if it is finished right after, the report has no page.
bool TBaseLRep::ActPrintPrepareExecute()
{
    stopPump();
    m_previewLive = false;
    if (!m_report || !m_report->master()) {
        m_printingBox->hide();
        refuse(reportWindowTexts::NoMasterDataSet);
        return false;
    }
    m_document->restart();
    if (isFinished()) {
        m_printingBox->hide();
        refuse(engineTexts::NothingToPrint);
        updateActions();
        return false;
    }
    return true;
}

void TBaseLRep::ActPreviewExecute()
{
    startPreview(0);
}

void TBaseLRep::Act80Execute(QAction *scale)
{
    startPreview(scale->data().toInt());
}

// The zoom is stored before the prepare step. The first view is rendered and shown at once, then
// the pump renders the rest in the background with Suspend unchecked.
void TBaseLRep::startPreview(int zoom)
{
    const WaitCursor wait;
    m_zoom = zoom;
    if (!ActPrintPrepareExecute())
        return;
    m_preview->begin(m_pageSize);
    m_previewLive = true;
    renderStep(true);
    m_pump->start();
    m_actSuspend->setChecked(false);
    updateActions();
}

// With show, it first steps through views already rendered and renders a new one only at the last
// stored view. With three views rendered, Next from the second shows the third without rendering,
// and Next from the third renders a fourth. Without show, as the pump calls it, it only renders.
// renderView gives a negative view when nothing was rendered.
void TBaseLRep::renderStep(bool show)
{
    if (show && !m_preview->atLast()) {
        m_preview->showNext();
    } else if (m_previewLive && !isFinished()) {
        const int view = m_preview->renderView(m_zoom);
        if (show && view >= 0)
            m_preview->showView(view);
    }
    if (show)
        showCurrentView();
    updateCounter();
    updateActions();
}

// Ends at the report's end even if page is never reached; without a live preview it renders
// nothing.
void TBaseLRep::renderThrough(int page)
{
    while (m_previewLive && !isFinished() && m_preview->pagesRendered() < page)
        renderStep(false);
}

// Without a live preview the document is rewound and laid out to its end, so it is left finished.
int TBaseLRep::pageTotal()
{
    const WaitCursor wait;
    if (m_previewLive) {
        renderThrough(std::numeric_limits<int>::max());
        return m_preview->pagesRendered();
    }
    m_document->restart();
    while (!m_document->finished())
        m_document->layoutNextPage();
    return m_document->pageCount();
}

void TBaseLRep::ActFirstPageExecute()
{
    m_preview->showFirst();
    showCurrentView();
    updateCounter();
    updateActions();
}

void TBaseLRep::ActPriorPageExecute()
{
    m_preview->showPrior();
    showCurrentView();
    updateCounter();
    updateActions();
}

void TBaseLRep::ActNextPageExecute()
{
    const WaitCursor wait;
    renderStep(true);
}

// First, Prior and Last move only among views already rendered; Last is the last stored view, not
// the report's end.
void TBaseLRep::ActLastPageExecute()
{
    m_preview->showLast();
    showCurrentView();
    updateCounter();
    updateActions();
}

// The check mark follows the pump's state, not the action's own toggle.
void TBaseLRep::ActSuspendExecute()
{
    m_pump->setPaused(!m_pump->isPaused());
    m_actSuspend->setChecked(m_pump->isPaused());
}

void TBaseLRep::showCurrentView()
{
    // With no preview or no view yet, the label is cleared.
    const QImage view = m_preview ? m_preview->currentImage() : QImage();
    m_image->setPixmap(view.isNull() ? QPixmap() : QPixmap::fromImage(view));
}

// Current view number over views stored: the third of five reads 3/5.
QString TBaseLRep::counterText() const
{
    if (!m_preview)
        return QString();
    // "%.d" leaves a zero out, so an empty preview reads "/" (C's printf;
    // QString::asprintf would write the zero).
    char text[32];
    std::snprintf(text, sizeof text, "%.d/%.d", m_preview->currentView() + 1, m_preview->viewCount());
    return QString::fromLatin1(text);
}

void TBaseLRep::updateCounter()
{
    m_counter->setText(counterText());
}

// Next and Last stay on while a live preview can still render, even at the last stored view. First
// and Prior need a view before the current one. At view 1 of 1 with rendering unfinished, Next is
// on and Prior is off.
void TBaseLRep::updateActions()
{
    const bool hasViews = m_preview && m_preview->viewCount() > 0;
    const bool more = (m_previewLive && !isFinished()) || (hasViews && !m_preview->atLast());
    const bool back = hasViews && !m_preview->atFirst();
    m_actNextPage->setEnabled(more);
    m_actLastPage->setEnabled(more);
    m_actPriorPage->setEnabled(back);
    m_actFirstPage->setEnabled(back);
    m_actSuspend->setEnabled(m_pump->isRunning());
}

// Short-circuits: when the first box is refused, the second is not committed.
bool TBaseLRep::commitRangeBoxes()
{
    return commitRangeBox(m_from, true) && commitRangeBox(m_to, false);
}

// A box that is unchanged, or a window without a report, passes. The page goes into the report's
// print range, with 0 for an empty box. A positive page also renders the live preview up to it and
// jumps there. Typing 12 into a finished 8-page preview fails goToPage, and the status line says
// the report has 8 pages.
bool TBaseLRep::commitRangeBox(PrintRangeBox *box, bool from)
{
    if (!box->isModified() || !m_report)
        return true;
    int page = 0;
    try {
        page = parsePageNumber(box->text());
    } catch (const Error &e) {
        refuse(e.message());
        // Brings the window back after the message box so the focus can return to the box.
        activateWindow();
        box->setFocus();
        box->selectAll();
        return false;
    }
    box->setText(page == 0 ? QString() : QString::number(page)); // written as "#": 0 is no number
    box->setModified(false);
    PageRange &range = m_report->page().setup().printRange;
    (from ? range.first : range.last) = page;
    if (page > 0 && m_preview && m_preview->viewCount() > 0) {
        {
            const WaitCursor wait;
            renderThrough(page);
        }
        if (m_preview->goToPage(page)) {
            showCurrentView();
        } else {
            QApplication::beep();
            // A live preview has now shown every page; one stopped part-way
            // (by a PDF save) has not.
            if (m_previewLive && isFinished())
                tell(QString(reportWindowTexts::PreviewPageCount)
                         .arg(QString::number(m_preview->pagesRendered()), QString::number(page)));
            else
                tell(QString(reportWindowTexts::PageNotRendered).arg(page));
        }
    }
    updateCounter();
    updateActions();
    return true;
}

} // namespace pelmora
