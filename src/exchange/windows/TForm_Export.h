#pragma once

#include "common/Throttle.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace pelmora {

class DataSession;

// "データエクスポート": writes the pupils enrolled today, all grades or the top
// grade alone, as "児童生徒data.csv" on the desktop (in the home folder where
// there is none) in the MJK column layout, and names the file it wrote.
// Controls carry the names of the window layout (RadioGroup1, Btn_Export,
// Label1).
class TForm_Export : public QDialog
{
    Q_OBJECT

public:
    // topGrade: 6 for an elementary school, 3 for a junior high school.
    TForm_Export(DataSession &session, int topGrade, QWidget *parent = nullptr);

public Q_SLOTS:
    void Btn_ExportClick();

private:
    void showStage(const QString &text);

    DataSession &m_session;
    int m_topGrade;
    QRadioButton *m_allGrades = nullptr;
    QRadioButton *m_topGradeOnly = nullptr;
    QPushButton *m_export = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_label = nullptr;
    Throttle m_paint{50};   // the progress bar is painted at most this often (ms)
};

} // namespace pelmora
