#pragma once

#include "windows/RecordWindow.h"
#include "records/windows/HouseholdFields.h"

class QGroupBox;
class QHBoxLayout;

namespace pelmora {

class DataSession;
class ListPane;

// What the guardian list and the guardian picker share: the keyword search
// (prefix of any name or reading), the guardian grid, the household's
// panels and a navigator without Insert and Delete (households are made and
// deleted in the student and guardian editor).
class GuardianWindow : public RecordWindow
{
    Q_OBJECT
public:
    GuardianWindow(DataSession &session, const char *caption, QWidget *parent = nullptr);
    ~GuardianWindow() override;

    ListPane *guardians() const { return m_guardians; }
    const HouseholdFields &householdFields() const { return m_householdFields; }

    void ExecuteSQL(Trigger trigger);
    bool FormClose() override;

protected:
    // A search without hits: the list shows the whole register again (the
    // guardian list) or stays empty (the picker).
    void setNoHitRestoresList(bool restore) { m_noHitRestores = restore; }
    // Lays the window out: the search and the grid on the left, the
    // household's panels and `below` on the right, `buttons` at the bottom.
    void arrange(QWidget *below, QHBoxLayout *buttons);

    ListPane *m_guardians;
    HouseholdFields m_householdFields;

private:
    QGroupBox *buildGuardianBox();
    QGroupBox *buildDetailBox();

    bool m_noHitRestores = true;
};

} // namespace pelmora
