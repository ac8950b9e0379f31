#pragma once

#include "reports/engine/PageRange.h"

#include <QDialog>
#include <QSize>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QScrollArea;
class QStatusBar;

namespace pelmora {

class PreviewControl;
class PreviewPump;
class PrintRangeBox;
class PrintingBox;
class Report;
class ReportDocument;

// The window every printed form is shown and printed from. A report window
// derives from it, builds its report (its page template and its master
// records) and hands it over with setReport(). The window previews at full
// size or as sheets of 80, 50 and 25 %, renders the remaining views in the
// background, pages through the stored views, prints (a page range too)
// and saves the report as PDF.
class TBaseLRep : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseLRep(QWidget *parent = nullptr);
    ~TBaseLRep() override;

    Report *report() const { return m_report.get(); }
    bool isPumpRunning() const;
    QPrinter &printer() { return *m_printer; }
    QString counterText() const;

    // No further page: no data, the master records at their end, or a
    // print job past the last page of its range.
    bool isFinished() const;

    // Writes the report, or the pages of `range`, to a PDF file; tells the
    // user and returns false when that fails.
    bool savePdf(const QString &fileName, const PageRange &range = {});

protected:
    // The report the window shows: its page template and its master records
    // (the data set of dsMast). Its title becomes the caption, or the
    // caption its title; its page size becomes that of the views.
    void setReport(std::unique_ptr<Report> report);
    // Most report windows preview as soon as they are shown.
    void setPreviewOnShow(bool preview) { m_previewOnShow = preview; }
    // A one-page form (a certificate) shows no page counter and no print range.
    void setSinglePage(bool singlePage);

    // The prepare step of preview, print and PDF: the background rendering
    // stops, the report starts again from its first record. False, after
    // telling the user, when there is nothing to print.
    virtual bool ActPrintPrepareExecute();
    // Writes the PDF file of PDF保存 and returns its pages; a window whose
    // pages already are a PDF hands over that file instead.
    virtual int writeReportPdf(const QString &fileName, const PageRange &range);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildActions();
    void buildMenus(QMenuBar *menuBar);
    void buildToolBar(QWidget *bar);
    void fillPrinterMenu();
    void placeOnScreen();

    void ActPreviewExecute();
    void Act80Execute(QAction *scale);
    void ActPrintExecute();
    void ActSavePdfExecute();
    void ActFirstPageExecute();
    void ActPriorPageExecute();
    void ActNextPageExecute();
    void ActLastPageExecute();
    void ActSuspendExecute();
    void printerSettingsClick();

    void startPreview(int zoom);
    void renderStep(bool show);
    // Renders the live preview on until `page` is there or the report ends.
    void renderThrough(int page);
    // How many pages the report has: the live preview rendered to its end,
    // or else the pages laid out once without it.
    int pageTotal();
    void stopPump();
    void printJob();
    // The system's print dialog: printer, copies and the range of the range
    // boxes, which take the range chosen. False when cancelled.
    bool choosePrinting();
    // The printer menu checks the printer a dialog chose.
    void checkCurrentPrinter();
    void offerPdfInstead();
    bool commitRangeBoxes();
    bool commitRangeBox(PrintRangeBox *box, bool from);

    void showCurrentView();
    void updateCounter();
    void updateActions();
    void tell(const QString &message);
    void refuse(const QString &message);
    // Runs a command; an error stops it and reaches the user.
    void guarded(const std::function<void()> &command);

    std::unique_ptr<Report> m_report;
    std::unique_ptr<ReportDocument> m_document;
    std::unique_ptr<PreviewControl> m_preview;
    std::unique_ptr<QPrinter> m_printer;
    PreviewPump *m_pump = nullptr;
    PrintingBox *m_printingBox = nullptr;
    QSize m_pageSize;
    int m_zoom = 0; // 0: one page a view at full size; else 80, 50 or 25 (per cent)
    bool m_previewLive = false; // the stored views follow the report's data
    bool m_previewOnShow = false;
    bool m_shown = false;

    QAction *m_actPreview = nullptr;
    QAction *m_act80 = nullptr;
    QAction *m_act50 = nullptr;
    QAction *m_act25 = nullptr;
    QAction *m_actPrint = nullptr;
    QAction *m_actSavePdf = nullptr;
    QAction *m_actFirstPage = nullptr;
    QAction *m_actPriorPage = nullptr;
    QAction *m_actNextPage = nullptr;
    QAction *m_actLastPage = nullptr;
    QAction *m_actSuspend = nullptr;
    QAction *m_actExit = nullptr;
    QAction *m_actPrinterSettings = nullptr;
    QMenu *m_printerMenu = nullptr;
    QActionGroup *m_printerGroup = nullptr;

    QLabel *m_image = nullptr;     // Image1
    QScrollArea *m_scroll = nullptr;
    QLineEdit *m_counter = nullptr; // Memo1
    PrintRangeBox *m_from = nullptr; // Edit1
    PrintRangeBox *m_to = nullptr;   // Edit2
    QList<QWidget *> m_pagingWidgets; // the counter and the print range
    QStatusBar *m_status = nullptr;
};

} // namespace pelmora
