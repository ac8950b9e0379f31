/*
 * Shows, pastes, attaches and turns one pupil's photo, and writes each change straight to the data
 * session. setPupil only hands the frame a reader, so the photo is fetched only when the frame
 * asks for it. m_stored keeps the bytes last read or written, and m_turns keeps the picture that
 * turns count from. storeNew serves both paste and file attach. rotate encodes from the turn base
 * rather than from the last turned picture.
 */
#include "records/windows/PupilPhotoPanel.h"
#include "records/windows/PanelTexts.h"
#include "common/Error.h"
#include "records/PhotoFit.h"
#include "widgets/PhotoFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace panelTexts;

PupilPhotoPanel::PupilPhotoPanel(DataSession &session, int frameSize, QWidget *parent)
    : QWidget(parent), m_session(session), m_frame(new PhotoFrame(this)),
      m_show(new QRadioButton(QString::fromUtf8(PhotoDisplayOn), this)),
      m_hide(new QRadioButton(QString::fromUtf8(PhotoDisplayOff), this))
{
    m_frame->setFixedSize(frameSize, frameSize);
    m_frame->setToolTip(QString::fromUtf8(PhotoFrameHint));
    // A paste goes to storePasted, which stores it at once; a failure in the frame is passed on as
    // this panel's own failed signal.
    connect(m_frame, &PhotoFrame::pasted, this, &PupilPhotoPanel::storePasted);
    connect(m_frame, &PhotoFrame::failed, this, &PupilPhotoPanel::failed);

    auto *box = new QGroupBox(QString::fromUtf8(PhotoDisplayTitle), this);
    box->setToolTip(QString::fromUtf8(PhotoDisplayHint));
    auto *choices = new QHBoxLayout(box);
    choices->addWidget(m_show);
    choices->addWidget(m_hide);
    auto *group = new QButtonGroup(this);
    group->addButton(m_show);
    group->addButton(m_hide);
    // setChecked does not emit buttonClicked, so the frame is not told here; RadioGroup1Click runs
    // only on a user click.
    m_hide->setChecked(true);
    connect(group, &QButtonGroup::buttonClicked, this, &PupilPhotoPanel::RadioGroup1Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    layout->addWidget(box);
    layout->addStretch();
}

void PupilPhotoPanel::setPupil(const QVariant &studentId)
{
    m_pupil = studentId;
    // The previous pupil's bytes and turn base are dropped before anything is read for the new
    // one.
    m_stored.clear();
    m_turns = {};
    // A null id gives the frame no source, so nothing can be read for it.
    if (studentId.isNull()) {
        m_frame->setPhotoSource({});
        return;
    }
    // The reader captures the id by value and runs only when the frame asks. It clears the turns,
    // because a freshly read photo becomes the new base.
    m_frame->setPhotoSource([this, studentId] {
        m_stored = readPupilPhoto(m_session, studentId);
        m_turns = {};
        return m_stored;
    });
}

void PupilPhotoPanel::RadioGroup1Click()
{
    // Only the frame's display switches; the source that setPupil set stays in place.
    m_frame->setDisplayOn(m_show->isChecked());
}

void PupilPhotoPanel::setReadOnly(bool readOnly)
{
    // Read-only turns off pasting into the frame.
    m_frame->setPasteEnabled(!readOnly);
}

QVariant PupilPhotoPanel::targetPupil()
{
    // When a paste target is set, its answer wins over m_pupil; TForm_Edit sets one that posts a
    // pending pupil first.
    return m_pasteTarget ? m_pasteTarget() : m_pupil;
}

void PupilPhotoPanel::storePasted(const QImage &picture)
{
    if (!storeNew(picture))
        setPupil(m_pupil);   // nothing stored: show what is stored
}

bool PupilPhotoPanel::storeNew(const QImage &picture)
{
    const QVariant id = targetPupil();
    // A null target (no pupil, or the paste target refused) writes nothing.
    if (id.isNull())
        return false;
    // The reduced picture is the one encoded, the one shown, and the one later turns start from.
    const QImage reduced = reducedPhoto(picture);
    try {
        const QByteArray bytes = storedPhoto(reduced);
        writePupilPhoto(m_session, id, bytes);
        // m_stored changes only after the write succeeds, so a failed write leaves it as it was.
        m_stored = bytes;
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return false;
    }
    // Posting a new pupil for the paste made it current: show what is stored.
    if (m_pupil == id) {
        // Turns restart from the new picture with its exact bytes at zero quarters. When the id is
        // not the current pupil, the frame is left alone.
        m_turns = {reduced, m_stored, 0};
        m_frame->setPicture(reduced);
    }
    return true;
}

void PupilPhotoPanel::attachFile(const QString &path)
{
    QImage picture;
    try {
        picture = photoFromFile(path);
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return;
    }
    // Unlike a paste, a refused store needs no reset here, since the frame is given the file's
    // picture only on success.
    storeNew(picture);
}

void PupilPhotoPanel::rotate(bool clockwise)
{
    // Rotation works on what the frame shows, so a photo that has not been displayed cannot be
    // turned.
    const QImage shown = m_frame->picture();
    if (shown.isNull())
        return;
    const QVariant id = targetPupil();
    // Only the current pupil's photo is turned; a paste target that answers another id stops here.
    if (id.isNull() || id != m_pupil)
        return;
    // The first turn after a read takes the shown picture and the last stored bytes as its base.
    if (m_turns.base.isNull())
        m_turns = {shown, m_stored, 0};
    // Counter-clockwise adds three quarters, modulo 4. From 0, clockwise gives 1 and
    // counter-clockwise gives 3; from 3, clockwise gives 0.
    const int quarters = (m_turns.quarters + (clockwise ? 1 : 3)) % 4;
    const QImage turned = turnedPhoto(m_turns.base, quarters);
    try {
        // At zero quarters the base bytes are reused when there are any; empty base bytes are
        // encoded from the turned picture.
        const QByteArray bytes =
            quarters == 0 && !m_turns.bytes.isEmpty() ? m_turns.bytes : storedPhoto(turned);
        writePupilPhoto(m_session, id, bytes);
        m_stored = bytes;
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return;
    }
    // The quarter count and the frame change only after the write succeeds, so a failed turn
    // leaves both where they were.
    m_turns.quarters = quarters;
    m_frame->setPicture(turned);
}

} // namespace pelmora
