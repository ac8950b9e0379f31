#pragma once

#include "windows/RecordWindow.h"
#include "records/windows/HouseholdFields.h"
#include "records/windows/PupilFields.h"

class QPushButton;

namespace pelmora {

class DataSession;
class ListPane;
class ModelPane;
class PupilPhotoPanel;

// The student and guardian editor (児童生徒情報編集): find a household by a
// name or reading, edit it, and below it the pupils who belong to it.
// Editing moves between the two sides: entering the guardian list posts a
// pending pupil, entering a pupil panel posts a pending household. A
// refused post keeps the record pending with the message, and closing
// stops there, so nothing typed is lost.
class TForm_Edit : public RecordWindow
{
    Q_OBJECT
public:
    explicit TForm_Edit(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Edit() override;

    // The parts tests and the launcher reach.
    ListPane *guardians() const { return m_guardians; }
    ModelPane *pupils() const { return m_pupils; }
    const HouseholdFields &householdFields() const { return m_householdFields; }
    const PupilFields &pupilFields() const { return m_pupilFields; }
    PupilPhotoPanel *photo() const { return m_photo; }

    // Rebuilds the guardian list; a search that finds nothing brings the
    // whole list back without a word.
    void ExecuteSQL(Trigger trigger);
    void plKanaDBEdit4Enter();
    void plKanaDBEdit5Enter();
    bool OnParentsEdit();
    bool OnStudentsEdit();

    // Posts what is pending on both sides; false when a post was refused.
    bool FormClose() override;

private:
    // TForm_EditLayout.cpp
    void buildLayout();
    QWidget *buildGuardianBox();
    QWidget *buildDetailBox();
    QWidget *buildPupilBox();
    QWidget *buildHistoryBox();
    QWidget *buildTransferBox();
    void setTabOrders();

    // TForm_Edit.cpp
    void FormShow();
    void guardianChanged();
    void pupilChanged();
    void DBNavigator1Click(int button);
    void DBNavigator2Click(int button);
    bool insertPupil();
    QVariant pupilForPaste();
    void focusChanged(QWidget *old, QWidget *now);

    ListPane *m_guardians;
    ModelPane *m_pupils;
    QWidget *m_pupilArea = nullptr;    // the pupil list and panels
    HouseholdFields m_householdFields;
    PupilFields m_pupilFields;
    PupilPhotoPanel *m_photo = nullptr;
    QPushButton *m_close = nullptr;
    bool m_returningFocus = false;
};

} // namespace pelmora
