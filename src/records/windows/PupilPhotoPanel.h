#pragma once

#include <QVariant>
#include <QWidget>
#include <functional>

class QRadioButton;

namespace pelmora {

class DataSession;
class PhotoFrame;

// A pupil's photo in a square frame, with the choice 画像表示 する/しない
// (しない at first: photos are read only on a double-click, since reading
// every photo slows moving through records). A pasted photo is stored at
// once for the pupil shown.
class PupilPhotoPanel : public QWidget
{
    Q_OBJECT
public:
    PupilPhotoPanel(DataSession &session, int frameSize, QWidget *parent = nullptr);

    PhotoFrame *frame() const { return m_frame; }
    QRadioButton *showButton() const { return m_show; }
    QRadioButton *hideButton() const { return m_hide; }

    // The pupil now current (null: none, or one not yet posted).
    void setPupil(const QVariant &studentId);
    // Asked before a paste is stored: may post a new pupil and returns its
    // id, or null to refuse the paste.
    void setPasteTarget(std::function<QVariant()> target) { m_pasteTarget = std::move(target); }
    void setReadOnly(bool readOnly);

    // Stores the photo of a JPEG or PNG file for the pupil (reduced), or
    // reports "画像読み込みに失敗しました．" and keeps the photo as it was.
    void attachFile(const QString &path);
    // Turns the photo shown a quarter and stores it; nothing without one.
    // Turns count from the picture as it was read or attached, so the
    // stored photo is encoded once from it whatever the turns, and turns
    // that add up to none store the very bytes it had.
    void rotate(bool clockwise);

    void RadioGroup1Click();

Q_SIGNALS:
    void failed(const QString &message);

private:
    void storePasted(const QImage &picture);
    // Stores a new picture for the pupil and shows it; false when refused.
    bool storeNew(const QImage &picture);
    QVariant targetPupil();

    // The picture turns start from, with its stored bytes.
    struct Turns
    {
        QImage base;
        QByteArray bytes;
        int quarters = 0;
    };

    DataSession &m_session;
    PhotoFrame *m_frame;
    QRadioButton *m_show;
    QRadioButton *m_hide;
    QVariant m_pupil;
    QByteArray m_stored;   // the bytes the frame was last given
    Turns m_turns;
    std::function<QVariant()> m_pasteTarget;
};

} // namespace pelmora
