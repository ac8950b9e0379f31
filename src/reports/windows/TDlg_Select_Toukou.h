#pragma once

#include <QDialog>

namespace pelmora {

// 登校班名簿の選択: this year's roster or the coming year's check. A choice
// closes the dialog accepted, with nextYear() telling which; キャンセル
// rejects it. The launcher then opens the roster.
class TDlg_Select_Toukou : public QDialog
{
    Q_OBJECT
public:
    explicit TDlg_Select_Toukou(QWidget *parent = nullptr);

    bool nextYear() const { return m_nextYear; }

private:
    bool m_nextYear = false;
};

} // namespace pelmora
