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
    if (studentId.isNull()) {
        m_frame->setPhotoSource({});
        return;
    }
    m_frame->setPhotoSource([this, studentId] { return readPupilPhoto(m_session, studentId); });
}

void PupilPhotoPanel::RadioGroup1Click()
{
    m_frame->setDisplayOn(m_show->isChecked());
}

void PupilPhotoPanel::setReadOnly(bool readOnly)
{
    m_frame->setPasteEnabled(!readOnly);
}

void PupilPhotoPanel::storePasted(const QImage &picture)
{
    const QVariant id = m_pasteTarget ? m_pasteTarget() : m_pupil;
    if (id.isNull()) {
        setPupil(m_pupil);   // nothing stored: show what is stored
        return;
    }
    try {
        writePupilPhoto(m_session, id, storedPhoto(picture));
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return;
    }
    // Posting a new pupil for the paste made it current: show what is stored.
    if (m_pupil == id)
        m_frame->showPhoto();
}

} // namespace pelmora
