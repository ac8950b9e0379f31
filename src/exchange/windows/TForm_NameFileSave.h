#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelmora {

class DataSession;

// "教科書システム用名簿ファイル出力": writes one roster file per class into a
// chosen folder for the textbook-count system, says which, then closes. Controls carry
// the names of the window layout (Edit1, Button1 参照..., Btn_FileSave).
class TForm_NameFileSave : public QDialog
{
    Q_OBJECT

public:
    // topGrade: 3 for a junior high school, 6 otherwise.
    TForm_NameFileSave(DataSession &session, int topGrade, QWidget *parent = nullptr);

public Q_SLOTS:
    void Button1Click();       // 参照...
    void Edit1Change();
    void Btn_FileSaveClick();  // ファイル出力

private:
    DataSession &m_session;
    int m_topGrade;
    QLineEdit *m_folder = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace pelmora
