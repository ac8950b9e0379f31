#pragma once

#include "windows/RecordWindow.h"
#include "records/RecordSearch.h"
#include "records/windows/HouseholdFields.h"
#include "records/windows/PupilFields.h"

#include <QUrl>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace pelmora {

class DataSession;
class ListPane;
class ModelPane;
class PupilPhotoPanel;

// The student search window (児童生徒マスタ): every pupil of the register,
// whatever the class or status, found by any part of a name or reading,
// one at a time with the household, the school record and the photo. In
// search mode nothing can be changed: the data panels are disabled, the
// search panel is red and its keyword yellow, with the focus.
class TForm_Student : public RecordWindow
{
    Q_OBJECT
public:
    explicit TForm_Student(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Student() override;

    void setSearchOnly(bool searchOnly);
    bool isSearchOnly() const { return m_searchOnly; }

    // Asks for a household (the guardian picker); null when none was chosen.
    void setHouseholdPicker(std::function<QVariant(QWidget *)> picker) { m_pickHousehold = std::move(picker); }
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    ListPane *pupils() const { return m_pupils; }
    ModelPane *household() const { return m_household; }   // the current pupil's
    const PupilFields &pupilFields() const { return m_pupilFields; }
    const HouseholdFields &householdFields() const { return m_householdFields; }
    PupilPhotoPanel *photo() const { return m_photo; }
    QButtonGroup *sortKeys() const { return m_sort; }
    QList<QGroupBox *> dataPanels() const { return {m_pupilBox, m_householdBox, m_recordBox}; }

    void ExecuteSQL(Trigger trigger);
    void FormShow();
    void Button4Click();
    void Btn_MapClick();
    bool FormClose() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // TForm_StudentLayout.cpp
    void buildLayout();
    QWidget *buildListSide();
    QGroupBox *buildPupilBox();
    QGroupBox *buildHouseholdBox();
    QGroupBox *buildRecordBox();

    void pupilChanged();
    void followHousehold();
    bool postAll();
    PupilSortKey sortKey() const;

    DataSession &m_session;
    ListPane *m_pupils;
    ModelPane *m_household;
    QVariant m_householdId;

    QButtonGroup *m_sort = nullptr;
    QGroupBox *m_pupilBox = nullptr;
    QGroupBox *m_householdBox = nullptr;
    QGroupBox *m_recordBox = nullptr;
    PupilFields m_pupilFields;
    HouseholdFields m_householdFields;
    PupilPhotoPanel *m_photo = nullptr;
    QPushButton *m_changeHousehold = nullptr;
    QPushButton *m_map = nullptr;
    QPushButton *m_close = nullptr;
    bool m_searchOnly = false;
    std::function<QVariant(QWidget *)> m_pickHousehold;
    std::function<bool(const QUrl &)> m_openUrl;
};

} // namespace pelmora
