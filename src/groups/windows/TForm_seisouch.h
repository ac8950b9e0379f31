#pragma once

#include "windows/RecordWindow.h"

class QPushButton;
class QStatusBar;

namespace pelmora {

class DataSession;
class ModelPane;

// 清掃区域の交代: the cleaning groups twice, above and below; the button
// exchanges the teacher, meeting place and cleaning area of the two
// selected groups (names and members stay).
class TForm_seisouch : public RecordWindow
{
    Q_OBJECT
public:
    explicit TForm_seisouch(DataSession &session, QWidget *parent = nullptr);

    ModelPane *upper() const { return m_upper; }
    ModelPane *lower() const { return m_lower; }
    QStatusBar *statusBar() const { return m_status; }

    void Btn_ExchangeClick();
    bool FormClose() override { return true; }   // nothing is edited here

private:
    void FormShow();

    DataSession &m_session;
    ModelPane *m_upper;
    ModelPane *m_lower;
    QPushButton *m_exchange;
    QPushButton *m_close;
    QStatusBar *m_status;
};

} // namespace pelmora
