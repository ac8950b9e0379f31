// The report window: its creation, commands, menus and tool bar. Preview
// and paging are in TBaseLRepPreview.cpp, printing and PDF in
// TBaseLRepPrint.cpp.
#include "reports/windows/TBaseLRep.h"

#include "reports/engine/PreviewControl.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/windows/PreviewPump.h"
#include "reports/windows/PrintRangeBox.h"
#include "reports/windows/PrintingBox.h"
#include "reports/windows/ReportPrinting.h"
#include "reports/windows/ReportWindowTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// Creates an action owned by parent and gives it an object name, so it can be found by name. An
// empty hint or button text leaves Qt's defaults, which derive the tool tip and icon text from the
// caption.
QAction *makeAction(QObject *parent, const char *name, const QString &caption, const QKeySequence &shortcut = {},
                    const QString &hint = {}, const QString &button = {})
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (!button.isEmpty())
        action->setIconText(button);
    return action;
}

} // namespace

// The window is built in a fixed order. The printer, the printing box and the pump come first.
// Actions come before the menus and the tool bar that place them. fillPrinterMenu needs m_printer
// to check the current printer, and updateActions needs the pump.
TBaseLRep::TBaseLRep(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBaseLRep"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    // The system's default printer (a PDF file stands in when there is none).
    m_printer = makePrinter();
    m_printingBox = new PrintingBox(this);
    // The pump asks isFinished when to end, and each of its steps renders one view without showing
    // it. guarded turns an Error in a step into a stopped pump and a warning.
    m_pump = new PreviewPump([this] { return isFinished(); }, [this] { guarded([this] { renderStep(false); }); }, this);
    // Once the pump ends, the page buttons and Suspend are set again for the finished state.
    connect(m_pump, &PreviewPump::ended, this, [this] { updateActions(); });

    buildActions();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    buildMenus(menuBar);

    auto *bar = new QWidget(this);
    buildToolBar(bar);
    layout->addWidget(bar);

    // Created without a parent: setWidget hands it to the scroll area. setReport fixes its size to
    // the page size.
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image->setAutoFillBackground(true);
    m_image->setBackgroundRole(QPalette::Base);
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_image);
    layout->addWidget(m_scroll, 1);

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);

    // With no report yet, the counter is empty and the page actions are off.
    fillPrinterMenu();
    updateCounter();
    updateActions();
}

// The pump is a child object, deleted by QDialog's destructor after the member pointers are gone.
// Stopping it here keeps it from stepping once the document has been destroyed.
TBaseLRep::~TBaseLRep()
{
    stopPump();
    if (m_document)
        m_document->endJob();
}

// The order matters. The pump stops and the preview goes before the document it reads, and the
// document goes before the report it was built over. A null report leaves the window with none.
void TBaseLRep::setReport(std::unique_ptr<Report> report)
{
    stopPump();
    m_preview.reset();
    m_document.reset();
    m_report = std::move(report);
    if (!m_report)
        return;
    // A reference, so the report's own setup changes. An empty report title takes the window
    // caption; otherwise the caption takes the report title.
    QString &title = m_report->page().setup().title;
    if (title.isEmpty())
        title = windowTitle();
    else
        setWindowTitle(title);
    m_document = std::make_unique<ReportDocument>(*m_report);
    m_preview = std::make_unique<PreviewControl>(*m_document);
    // The page size, in whole units, fixes the image label and the window width of placeOnScreen.
    m_pageSize = m_report->page().setup().pageSize().toSize();
    m_image->setFixedSize(m_pageSize);
    placeOnScreen();
    // The range boxes start empty for the new report.
    m_from->clear();
    m_to->clear();
    updateCounter();
    updateActions();
}

void TBaseLRep::placeOnScreen()
{
    // The whole height of the screen, so a page is read with little
    // scrolling; the full width of a page and its scroll bar.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // For a page 794 wide and a scroll bar 17 wide, the width is 794 + 17 + 8 = 819. A screen
    // narrower than that maximises the window instead.
    const int width = m_pageSize.width() + m_scroll->verticalScrollBar()->sizeHint().width() + 8;
    move(area.topLeft());
    resize(width, area.height() - 32);
    if (area.width() < width)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TBaseLRep::buildActions()
{
    m_actPreview = makeAction(this, "ActPreview", reportWindowTexts::Preview, QKeySequence(QStringLiteral("Ctrl+V")));
    connect(m_actPreview, &QAction::triggered, this, [this] { guarded([this] { ActPreviewExecute(); }); });
    m_act80 = makeAction(this, "Act80", reportWindowTexts::Zoom80);
    m_act50 = makeAction(this, "Act50", reportWindowTexts::Zoom50);
    m_act25 = makeAction(this, "Act25", reportWindowTexts::Zoom25);
    // Each zoom action carries its per cent in its data, which Act80Execute reads. action = action
    // copies the pointer, because C++17 lambdas cannot capture a structured binding.
    for (auto [action, tag] : {std::pair{m_act80, 80}, std::pair{m_act50, 50}, std::pair{m_act25, 25}}) {
        action->setData(tag);
        connect(action, &QAction::triggered, this, [this, action = action] { guarded([&] { Act80Execute(action); }); });
    }
    m_actPrint = makeAction(this, "ActPrint", reportWindowTexts::Print, QKeySequence(QStringLiteral("Ctrl+P")), {},
                            reportWindowTexts::PrintButton);
    connect(m_actPrint, &QAction::triggered, this, [this] { ActPrintExecute(); });
    m_actSavePdf = makeAction(this, "ActSavePdf", reportWindowTexts::SavePdf);
    connect(m_actSavePdf, &QAction::triggered, this, [this] { ActSavePdfExecute(); });

    m_actFirstPage = makeAction(this, "ActFirstPage", reportWindowTexts::FirstPage,
                                QKeySequence(QStringLiteral("Ctrl+F")), reportWindowTexts::FirstPageHint,
                                reportWindowTexts::FirstPageButton);
    connect(m_actFirstPage, &QAction::triggered, this, [this] { guarded([this] { ActFirstPageExecute(); }); });
    m_actPriorPage = makeAction(this, "ActPriorPage", reportWindowTexts::PriorPage,
                                QKeySequence(QStringLiteral("Ctrl+R")), reportWindowTexts::PriorPageHint,
                                reportWindowTexts::PriorPageButton);
    connect(m_actPriorPage, &QAction::triggered, this, [this] { guarded([this] { ActPriorPageExecute(); }); });
    m_actNextPage = makeAction(this, "ActNextPage", reportWindowTexts::NextPage, QKeySequence(QStringLiteral("Ctrl+N")),
                               reportWindowTexts::NextPageHint, reportWindowTexts::NextPageButton);
    connect(m_actNextPage, &QAction::triggered, this, [this] { guarded([this] { ActNextPageExecute(); }); });
    m_actLastPage = makeAction(this, "ActLastPage", reportWindowTexts::LastPage, QKeySequence(QStringLiteral("Ctrl+L")),
                               reportWindowTexts::LastPageHint, reportWindowTexts::LastPageButton);
    connect(m_actLastPage, &QAction::triggered, this, [this] { guarded([this] { ActLastPageExecute(); }); });
    m_actSuspend = makeAction(this, "ActSuspend", reportWindowTexts::Suspend, QKeySequence(QStringLiteral("Ctrl+S")),
                              reportWindowTexts::SuspendHint, reportWindowTexts::SuspendButton);
    // Checkable so its mark shows a paused pump; ActSuspendExecute sets the mark from the pump
    // after toggling.
    m_actSuspend->setCheckable(true);
    connect(m_actSuspend, &QAction::triggered, this, [this] { ActSuspendExecute(); });
    m_actExit = makeAction(this, "ActExit", reportWindowTexts::Exit);
    // Closing hides the window, and the non-spontaneous hide stops the pump in hideEvent.
    connect(m_actExit, &QAction::triggered, this, &QDialog::close);
    m_actPrinterSettings = makeAction(this, "ActPrinterSettings", reportWindowTexts::PrinterSettings);
    connect(m_actPrinterSettings, &QAction::triggered, this, [this] { printerSettingsClick(); });

    // Shortcuts work wherever the focus is in the window.
    addActions({m_actPreview, m_actPrint, m_actFirstPage, m_actPriorPage, m_actNextPage, m_actLastPage, m_actSuspend});
}

void TBaseLRep::buildMenus(QMenuBar *menuBar)
{
    QMenu *file = menuBar->addMenu(reportWindowTexts::FileMenu);
    file->addAction(m_actPreview);
    QMenu *shrink = file->addMenu(reportWindowTexts::ShrinkMenu);
    shrink->addActions({m_act80, m_act50, m_act25});
    file->addAction(m_actPrint);
    file->addAction(m_actSavePdf);
    file->addSeparator();
    m_printerMenu = file->addMenu(reportWindowTexts::PrinterMenu);
    file->addAction(m_actPrinterSettings);
    file->addSeparator();
    file->addAction(m_actExit);

    QMenu *move = menuBar->addMenu(reportWindowTexts::MoveMenu);
    move->addActions({m_actFirstPage, m_actNextPage, m_actPriorPage, m_actLastPage, m_actSuspend});
}

// Tool bar order: first, prior, the counter, next, last, Suspend, the two range boxes, then Print
// and PDF. The buttons take no focus, so clicking one leaves the focus where it was.
void TBaseLRep::buildToolBar(QWidget *bar)
{
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    const auto button = [bar, row](QAction *action) {
        auto *b = new QToolButton(bar);
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    };
    button(m_actFirstPage);
    button(m_actPriorPage);
    // Read-only: updateCounter alone writes it, as view/total.
    m_counter = new QLineEdit(bar);
    m_counter->setObjectName(QStringLiteral("Memo1"));
    m_counter->setReadOnly(true);
    m_counter->setFocusPolicy(Qt::NoFocus);
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setFixedWidth(72);
    row->addWidget(m_counter);
    button(m_actNextPage);
    button(m_actLastPage);
    row->addSpacing(8);
    button(m_actSuspend);
    row->addSpacing(16);
    auto *rangeLabel = new QLabel(reportWindowTexts::PrintRange, bar);
    row->addWidget(rangeLabel);
    m_from = new PrintRangeBox(bar);
    m_from->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(m_from);
    auto *toLabel = new QLabel(reportWindowTexts::RangeTo, bar);
    row->addWidget(toLabel);
    m_to = new PrintRangeBox(bar);
    m_to->setObjectName(QStringLiteral("Edit2"));
    row->addWidget(m_to);
    // These five are shown or hidden together by setSinglePage.
    m_pagingWidgets = {m_counter, rangeLabel, m_from, toLabel, m_to};
    row->addSpacing(16);
    button(m_actPrint);
    button(m_actSavePdf);
    row->addStretch(1);
    // Taken once the focus change is over, so a message box does not come
    // in the middle of it.
    connect(m_from, &PrintRangeBox::left, this, [this] { commitRangeBox(m_from, true); }, Qt::QueuedConnection);
    connect(m_to, &PrintRangeBox::left, this, [this] { commitRangeBox(m_to, false); }, Qt::QueuedConnection);
}

// Relies on buildToolBar having filled m_pagingWidgets, which the base constructor does before any
// derived window calls this.
void TBaseLRep::setSinglePage(bool singlePage)
{
    for (QWidget *widget : std::as_const(m_pagingWidgets))
        widget->setVisible(!singlePage);
}

// Rebuilds the menu from the installed printers and checks the one m_printer uses. Choosing an
// entry only renames this window's printer. With none installed, a single disabled entry says so.
void TBaseLRep::fillPrinterMenu()
{
    m_printerMenu->clear();
    m_printerGroup = new QActionGroup(m_printerMenu);
    // Exclusive, so checking one printer unchecks the one before.
    m_printerGroup->setExclusive(true);
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty()) {
        m_printerMenu->addAction(reportWindowTexts::NoPrinterEntry)->setEnabled(false);
        return;
    }
    for (const QPrinterInfo &info : printers) {
        QAction *entry = m_printerMenu->addAction(info.printerName());
        entry->setCheckable(true);
        entry->setChecked(info.printerName() == m_printer->printerName());
        m_printerGroup->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, name = info.printerName()] { m_printer->setPrinterName(name); });
    }
}

// Only the first show may start the preview. The zero-delay timer triggers it after the show has
// been handled, so the window appears before rendering begins.
void TBaseLRep::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (m_previewOnShow)
        QTimer::singleShot(0, m_actPreview, &QAction::trigger);
}

// A spontaneous hide comes from the window system, as with minimising; hide() and close() are not
// spontaneous.
void TBaseLRep::hideEvent(QHideEvent *event)
{
    // Closing ends the background rendering, paused or not; a window that
    // is only minimised goes on.
    if (!event->spontaneous())
        stopPump();
    QDialog::hideEvent(event);
}

} // namespace pelmora
