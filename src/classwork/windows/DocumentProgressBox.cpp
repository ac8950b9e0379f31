/*
 * Wraps a Qt progress dialog as a run's progress report. show sets the bar and label and turns the
 * event loop, stopRequested turns it and reports the cancel button, and stepAside hides the box
 * until the next report.
 */
#include "classwork/windows/DocumentProgressBox.h"
#include "classwork/windows/TFormEditClassTexts.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace pelmora {

using namespace editClassTexts;

DocumentProgressBox::DocumentProgressBox(QWidget *window)
    : m_dialog(new QProgressDialog(window))
{
    m_dialog->setWindowTitle(QString::fromUtf8(ProgressTitle));
    m_dialog->setCancelButtonText(QString::fromUtf8(ProgressCancel));
    // Other windows wait too: a second run must not start inside this one.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // With auto reset and auto close off, reaching the maximum leaves the box up and keeps its
    // canceled state.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setMinimumWidth(360);
    m_dialog->hide();
}

DocumentProgressBox::~DocumentProgressBox()
{
    delete m_dialog;
}

void DocumentProgressBox::show(const QString &what, int done, int total)
{
    // Once canceled, or once the dialog is gone (the QPointer is then null), reports are ignored.
    if (!m_dialog || m_dialog->wasCanceled())
        return;
    m_dialog->setMaximum(qMax(1, total));
    // A total of 0 still gives a maximum of 1, and done is clamped into range.
    m_dialog->setValue(qBound(0, done, qMax(1, total)));
    // The number shown is done + 1 capped at total: done 4 of 5 shows 5, and so does done 5 of 5.
    m_dialog->setLabelText(QString::fromUtf8(ProgressLabel).arg(what).arg(qMin(done + 1, total)).arg(total));
    if (!m_dialog->isVisible())
        m_dialog->show();
    QCoreApplication::processEvents();
}

bool DocumentProgressBox::stopRequested()
{
    // A dialog that no longer exists counts as a request to stop.
    if (!m_dialog)
        return true;
    QCoreApplication::processEvents();
    return m_dialog->wasCanceled();
}

void DocumentProgressBox::stepAside()
{
    if (m_dialog)
        m_dialog->hide();
}

} // namespace pelmora
