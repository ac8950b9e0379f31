#pragma once

#include "windows/RecordWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace pelmora {

class DataGrid;
class DataSession;
class ModelPane;

// 新年度学級名入力: the pupils of one grade in an editable grid (組, 番号, 姓,
// 名, 新組); 新組確定 makes the 新組 of each pupil the class, after a backup.
class TForm_NewClass : public RecordWindow
{
    Q_OBJECT
public:
    explicit TForm_NewClass(DataSession &session, QWidget *parent = nullptr);

    QComboBox *gradeBox() const { return m_grade; }
    DataGrid *grid() const { return m_grid; }
    ModelPane *pupils() const { return m_pupils; }
    QStatusBar *statusBar() const { return m_status; }

    void ComboGakunenSelect();
    void Btn_OKClick();
    bool FormClose() override;

private:
    void FormCreate();

    DataSession &m_session;
    ModelPane *m_pupils;
    QComboBox *m_grade;
    DataGrid *m_grid;
    QPushButton *m_apply;
    QPushButton *m_close;
    QStatusBar *m_status;
};

} // namespace pelmora
