#pragma once

#include "spreadsheet/RunProgress.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace pelmora {

// The progress box of a workbench document run: what the run does, pupil n
// of N, and キャンセル, which stops the engine; nothing is then written. The
// run stays on the window's thread: each report and each wait of the engine
// lets the event loop turn, so the windows repaint and the button answers.
// It steps aside while the run waits for the user (a preview, a question).
class DocumentProgressBox : public RunProgress
{
public:
    explicit DocumentProgressBox(QWidget *window);
    ~DocumentProgressBox() override;

    void show(const QString &what, int done, int total) override;
    bool stopRequested() override;
    // Out of the way of a preview or a question; the next report shows it again.
    void stepAside();

private:
    QPointer<QProgressDialog> m_dialog;
};

} // namespace pelmora
