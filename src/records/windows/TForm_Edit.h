#pragma once

#include "widgets/KeywordSearchBox.h"
#include "records/windows/HouseholdFields.h"
#include "records/windows/PupilFields.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

class DataGrid;
class DataNavigator;
class DataSession;
class DatasetModel;
class ModelCursor;
class PupilPhotoPanel;
class RecordCursor;
class RecordForm;
class RecordList;

// The student and guardian editor (児童生徒情報編集): find a household by a
// name or reading, edit it, and below it the pupils who belong to it.
// Editing moves between the two sides: entering the guardian list posts a
// pending pupil, entering a pupil panel posts a pending household. A
// refused post keeps the record pending with the message, and closing
// stops there, so nothing typed is lost.
class TForm_Edit : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Edit(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Edit() override;

    // The parts tests and the launcher reach.
    RecordList *guardians() const { return m_parents; }
    RecordCursor *guardianCursor() const { return m_parentCursor; }
    DatasetModel *guardian() const { return m_parent; }
    DatasetModel *pupils() const { return m_pupils; }
    ModelCursor *pupilCursor() const { return m_pupilCursor; }
    DataNavigator *guardianNavigator() const { return m_parentNav; }
    DataNavigator *pupilNavigator() const { return m_pupilNav; }
    DataGrid *guardianGrid() const { return m_parentGrid; }
    DataGrid *pupilGrid() const { return m_pupilGrid; }
    const HouseholdFields &household() const { return m_household; }
    const PupilFields &pupil() const { return m_pupil; }
    PupilPhotoPanel *photo() const { return m_photo; }
    QLineEdit *keywordEdit() const { return m_searchBox->keywordEdit(); }
    QPushButton *searchButton() const { return m_searchBox->searchButton(); }
    QPushButton *clearButton() const { return m_searchBox->clearButton(); }

    enum class Trigger { Shown, Search, ClearFilter };
    // Rebuilds the guardian list; a search that finds nothing brings the
    // whole list back without a word.
    void ExecuteSQL(Trigger trigger);
    void plKanaDBEdit4Enter();
    void plKanaDBEdit5Enter();
    bool OnParentsEdit();
    bool OnStudentsEdit();

    // Posts what is pending on both sides; false when a post was refused.
    bool FormClose();

public Q_SLOTS:
    void reject() override;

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
    bool postPupil();
    bool postGuardian();
    void showMessage(const QString &message);

    DataSession &m_session;

    RecordList *m_parents;
    DatasetModel *m_parent;
    RecordCursor *m_parentCursor;
    RecordForm *m_parentForm;
    DatasetModel *m_pupils;
    ModelCursor *m_pupilCursor;
    RecordForm *m_pupilForm;

    KeywordSearchBox *m_searchBox = nullptr;
    DataGrid *m_parentGrid = nullptr;
    DataNavigator *m_parentNav = nullptr;
    DataGrid *m_pupilGrid = nullptr;
    DataNavigator *m_pupilNav = nullptr;
    QWidget *m_pupilArea = nullptr;    // the pupil list and panels
    HouseholdFields m_household;
    PupilFields m_pupil;
    PupilPhotoPanel *m_photo = nullptr;
    QPushButton *m_close = nullptr;
    bool m_returningFocus = false;
};

} // namespace pelmora
