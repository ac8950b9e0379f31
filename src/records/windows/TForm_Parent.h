#pragma once

#include "records/windows/GuardianWindow.h"

namespace pelmora {

class DataGrid;

// The guardian list (保護者マスタ): find a household, correct its names,
// address, telephone numbers, district and walking group, and see its
// pupils (read-only). A search without hits shows the whole list again.
class TForm_Parent : public GuardianWindow
{
    Q_OBJECT
public:
    explicit TForm_Parent(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Parent() override;

    DatasetModel *pupils() const { return m_pupils; }
    DataGrid *pupilGrid() const { return m_pupilGrid; }
    bool FormClose();

public Q_SLOTS:
    void reject() override;

protected:
    void householdChanged() override;

private:
    DatasetModel *m_pupils;
    DataGrid *m_pupilGrid;
};

} // namespace pelmora
