/*
 * A small non-modal wait dialog that stays above the other windows and brings itself back to the
 * front whenever it loses activation.
 */
#include "reports/windows/PrintingBox.h"

#include "reports/windows/ReportWindowTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace pelmora {

// CustomizeWindowHint with only the title hint leaves the title bar without its close and other
// buttons.
PrintingBox::PrintingBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PrintingBox"));
    setWindowTitle(reportWindowTexts::PrintingCaption);
    setModal(false);
    setCursor(Qt::WaitCursor);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(reportWindowTexts::PrintingText, this);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(16);
    layout->addWidget(text);
}

void PrintingBox::showNow()
{
    if (isVisible())
        return;
    show();
    raise();
    // Handles pending events other than user input, so the box is painted before the caller's long
    // job blocks the loop, while clicks and keys wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrintingBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        // Back to the front once the window that took the focus has it.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) {
                raise();
                activateWindow();
            }
        });
    }
}

} // namespace pelmora
