#pragma once

#include "records/windows/GuardianWindow.h"

namespace pelmora {

class ModelPane;

// The guardian list (保護者マスタ): find a household, correct its names,
// address, telephone numbers, district and walking group, and see its
// pupils (read-only). A search without hits shows the whole list again.
class TForm_Parent : public GuardianWindow
{
    Q_OBJECT
public:
    explicit TForm_Parent(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Parent() override;

    ModelPane *pupils() const { return m_pupils; }

private:
    void guardianChanged();

    ModelPane *m_pupils;
};

} // namespace pelmora
