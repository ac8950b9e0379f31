#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

class QLabel;

namespace pelmora {

// A bordered frame with the image control of a pupil's photo. The picture
// is fitted by Image_Sizeadjust (scaled down and centred, never enlarged)
// and stretched to the image control.
//
// Photos are read only when shown: with display off (画像表示 しない) a new
// record's photo is read on a double-click on the frame; with display on at
// once. Ctrl+C copies the picture, Ctrl+V pastes one (pasted() lets the
// window store it); both are on the context menu too.
class PhotoFrame : public QFrame
{
    Q_OBJECT
public:
    explicit PhotoFrame(QWidget *parent = nullptr);

    // The photo of the record now current, read on demand; an empty loader
    // means no record.
    void setPhotoSource(std::function<QByteArray()> loader);
    void setDisplayOn(bool on);
    void showPhoto();   // reads the photo now, as a double-click does

    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }
    QWidget *imageControl() const;

    void setPasteEnabled(bool enabled) { m_pasteEnabled = enabled; }
    void copy();
    void paste();

    // Fits the image control to the picture (the rule of Image_Sizeadjust).
    void Image_Sizeadjust();

Q_SIGNALS:
    void pasted(const QImage &picture);
    void failed(const QString &message);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_image;
    QImage m_picture;
    std::function<QByteArray()> m_loader;
    bool m_displayOn = false;
    bool m_loaded = false;
    bool m_pasteEnabled = true;
};

} // namespace pelmora
