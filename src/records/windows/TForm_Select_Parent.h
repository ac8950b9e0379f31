#pragma once

#include "records/windows/GuardianWindow.h"

namespace pelmora {

// The guardian picker (保護者選択): the guardian list read-only; "決定"
// takes the current household's PARENT_ID, "キャンセル" takes none. A search
// without hits leaves the list empty, and "決定" then reports nothing.
class TForm_Select_Parent : public GuardianWindow
{
    Q_OBJECT
public:
    explicit TForm_Select_Parent(DataSession &session, QWidget *parent = nullptr);

    // Valid after the picker closed with OK.
    QVariant parentId() const { return m_parentId; }

    void Button1Click();   // 決定
    // The picker changes nothing: closing posts nothing.
    bool FormClose() override { return true; }

    // Opens the picker modally; the chosen PARENT_ID, or null when cancelled.
    static QVariant pick(DataSession &session, QWidget *parent);

private:
    QVariant m_parentId;
};

} // namespace pelmora
