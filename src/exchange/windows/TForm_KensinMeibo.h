#pragma once

#include "data/school/SchoolInfo.h"
#include "spreadsheet/SpreadsheetBook.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

namespace pelmora {

class DataSession;

// 検診用名簿出力: writes the health promotion association's roster
// (Btn_Kenkou) or the musculoskeletal check roster of the ticked grades
// (Btn_Undouki) as a workbook, then closes; OK closes without output.
class TForm_KensinMeibo : public QDialog
{
    Q_OBJECT

public:
    TForm_KensinMeibo(DataSession &session, const SchoolInfo &school, QWidget *parent = nullptr);

    // CheckBox1 to CheckBox6.
    QCheckBox *gradeBox(int grade) const { return m_boxes[grade - 1]; }
    // Where a roster is saved: asked with a save dialog unless replaced
    // (tests); an empty path cancels.
    using PathChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }

public Q_SLOTS:
    void Btn_KenkouClick();
    void Btn_UndoukiClick();

private:
    void FormCreate();
    // Saves the book and opens it; false when nothing was written.
    bool showBook(const SpreadsheetBook &book, const QString &fileName, qsizetype pupils);

    DataSession &m_session;
    SchoolInfo m_school;
    int m_topGrade = 6;
    QCheckBox *m_boxes[6] = {};
    PathChooser m_choosePath;
};

} // namespace pelmora
