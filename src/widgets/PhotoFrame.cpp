/*
 * Shows a picture in a label inside a sunken frame, taking bytes from a loader function only when
 * display is on or showPhoto is called. setPhotoSource resets the loaded state. setPicture stores
 * the image and refits the label through the free Image_Sizeadjust function. copy and paste move
 * the image through the clipboard. m_loaded keeps setDisplayOn from loading the same record twice,
 * and paste marks the picture loaded before emitting pasted.
 */
#include "widgets/PhotoFrame.h"
#include "common/Error.h"
#include "records/PhotoFit.h"
#include "widgets/WidgetTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

namespace pelmora {

PhotoFrame::PhotoFrame(QWidget *parent) : QFrame(parent), m_image(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::ClickFocus);
    m_image->setScaledContents(true);   // the picture is stretched to the control
    // Mouse events pass through the label to the frame, so double-clicks and the context menu
    // reach PhotoFrame.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image->setGeometry(contentsRect());
}

QWidget *PhotoFrame::imageControl() const
{
    return m_image;
}

void PhotoFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // With no picture the label fills the contents; a picture's fitted geometry is not refitted
    // here.
    if (m_picture.isNull())
        m_image->setGeometry(contentsRect());
}

void PhotoFrame::setPhotoSource(std::function<QByteArray()> loader)
{
    m_loader = std::move(loader);
    m_loaded = false;
    m_picture = QImage();
    m_image->clear();
    if (m_displayOn)
        showPhoto();
}

void PhotoFrame::setDisplayOn(bool on)
{
    m_displayOn = on;
    if (on && !m_loaded)
        showPhoto();
    Image_Sizeadjust();
}

void PhotoFrame::showPhoto()
{
    if (!m_loader)
        return;
    QByteArray bytes;
    try {
        bytes = m_loader();
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return;
    }
    m_loaded = true;
    setPicture(QImage::fromData(bytes));
}

void PhotoFrame::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (picture.isNull())
        m_image->clear();
    else
        m_image->setPixmap(QPixmap::fromImage(picture));
    Image_Sizeadjust();
}

void PhotoFrame::Image_Sizeadjust()
{
    const QRect client = contentsRect();
    // The free function works relative to the contents rectangle, so the label's geometry is
    // shifted there and back.
    const QRect current = m_image->geometry().translated(-client.topLeft());
    const QRect fitted = pelmora::Image_Sizeadjust(m_picture.size(), client.size(), current);
    m_image->setGeometry(fitted.translated(client.topLeft()));
}

void PhotoFrame::copy()
{
    if (!m_picture.isNull())
        QApplication::clipboard()->setImage(m_picture);
}

void PhotoFrame::paste()
{
    if (!m_pasteEnabled)
        return;
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull())
        return;
    m_loaded = true;
    setPicture(picture);
    Q_EMIT pasted(picture);
}

void PhotoFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    showPhoto();
    QFrame::mouseDoubleClickEvent(event);
}

void PhotoFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else
        QFrame::keyPressEvent(event);
}

void PhotoFrame::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(widgetTexts::CopyPhoto, this, &PhotoFrame::copy);
    copyAction->setEnabled(!m_picture.isNull());
    QAction *pasteAction = menu.addAction(widgetTexts::PastePhoto, this, &PhotoFrame::paste);
    pasteAction->setEnabled(m_pasteEnabled && QApplication::clipboard()->mimeData()
                            && QApplication::clipboard()->mimeData()->hasImage());
    menu.exec(event->globalPos());
}

} // namespace pelmora
