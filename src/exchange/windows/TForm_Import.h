#pragma once

#include "common/Throttle.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkStepRows.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace pelmora {

class DataSession;

// "MJKデータの取り込み": reads an MJK pupil file into the working table, shows
// it in the upper grid, and runs the import steps, showing the rows of the
// current step in the lower grid and its progress in the status bar. The
// window stays responsive while it works; it cannot be closed meanwhile.
//
// Controls carry the names of the window layout (Edit1, Button1 参照,
// Button2 実行, Btn_Close, DBGrid1, DBGrid2, StatusBar1).
class TForm_Import : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_Import(DataSession &session, QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }

public Q_SLOTS:
    void Button1Click();    // 参照
    void Button2Click();    // 実行
    void Btn_CloseClick();  // 閉じる

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildLayout();
    bool ImportToDB();
    void showSourceTable();
    void runSteps();
    void setRunning(bool running);
    void showStatus(const QString &text);
    void fitColumns(QTableView *grid, const QList<int> &tableColumns);

    DataSession &m_session;
    exchange::MjkImportTable m_table;
    exchange::MjkStepRowsModel m_stepRows;
    bool m_running = false;
    // The window paints and answers at most every few hundredths of a second.
    Throttle m_responsive{50};
    QString m_pendingStatus;

    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_close = nullptr;
    QTableView *m_sourceGrid = nullptr;
    QTableView *m_stepGrid = nullptr;
    QStatusBar *m_statusBar = nullptr;
};

} // namespace pelmora
