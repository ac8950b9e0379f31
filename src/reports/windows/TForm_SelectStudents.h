#pragma once

#include "windows/AppContext.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QStackedWidget;
class QLabel;
class QPushButton;
class QTableView;

namespace pelmora {

class LabelSettingsPanel;
class SelectionModel;

// Who opened the selection: it decides what the window offers.
enum class SelectionOpener {
    BusRoster, // 乗車人員名簿: no label settings
    NameLabel, // 氏名ラベル: no bus roster
    ClassWorkbench, // the workbench's 氏名ラベル: labels, on its current class
};

// 印刷対象者選択: the pupils enrolled today, every one ticked, shown by the
// whole school, a grade or a class; the ticked pupils of the view go on
// the bus passenger roster or on name labels.
class TForm_SelectStudents : public QDialog
{
    Q_OBJECT
public:
    // Builds the working table; throws pelmora::Error when it cannot.
    TForm_SelectStudents(AppContext &context, SelectionOpener opener, QWidget *parent = nullptr);
    ~TForm_SelectStudents() override;

    // The class view of the class of that name (the first class when none
    // has it), as the class workbench opens the window.
    void showClass(const QString &className);

    SelectionModel *model() const { return m_model; }
    QTableView *grid() const { return m_grid; }
    LabelSettingsPanel *labelSettings() const { return m_labels; }
    QComboBox *grades() const { return m_grades; }
    QComboBox *classes() const { return m_classes; }
    QButtonGroup *extraction() const { return m_extraction; }
    QPushButton *busButton() const { return m_busButton; }
    QPushButton *labelButton() const { return m_labelButton; }

    enum Extraction { School = 0, Grade = 1, Class = 2 };

    void Btn_BusClick();
    void Btn_LabelClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSelection();
    void RadioGroup1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void tickAll(bool ticked);
    void showCount();

    AppContext &m_context;
    SelectionModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QButtonGroup *m_extraction = nullptr;
    QComboBox *m_grades = nullptr;
    QComboBox *m_classes = nullptr;
    QStackedWidget *m_lists = nullptr;
    QLabel *m_count = nullptr;
    LabelSettingsPanel *m_labels = nullptr;
    QPushButton *m_busButton = nullptr;
    QPushButton *m_labelButton = nullptr;
    bool m_damageTold = false;
};

// The launcher's one line, for the main window's two buttons and the class
// workbench (with its current class's name).
void launchPupilSelection(AppContext &context, SelectionOpener opener, const QString &className = {});

} // namespace pelmora
