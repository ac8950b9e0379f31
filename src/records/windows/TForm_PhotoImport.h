#pragma once

#include "common/Throttle.h"
#include "records/photoimport/PhotoImportPlan.h"
#include "records/windows/PhotoPlanModel.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;

namespace pelmora {

class DataSession;
class PhotoSource;

// "写真一括取り込み": pupils' photos from a folder or a zip. 確認 reads the
// source, matches its files to the pupils and converts the pictures (with
// progress and キャンセル), then shows the pre-check as a table (file,
// pupil, result) with its summary; 取り込み stores them as a bulk step
// (register lock, backup first, all or none) and names the counts and the
// backup. The window cannot be closed while it works.
class TForm_PhotoImport : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_PhotoImport(DataSession &session, QWidget *parent = nullptr);
    ~TForm_PhotoImport() override;

    void setSource(const QString &path);
    void setMatch(PhotoMatch match);
    void setReplace(bool replace);

    const PhotoPlanModel &planModel() const { return m_model; }
    QString summary() const;
    bool canImport() const;
    bool isRunning() const { return m_running; }

public Q_SLOTS:
    void Btn_FolderClick();
    void Btn_ZipClick();
    void Btn_CheckClick();    // 確認
    void Btn_ImportClick();   // 取り込み
    void Btn_CancelClick();   // キャンセル

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildLayout();
    void setRunning(bool running);
    void forgetPlan();
    void showStatus(const QString &text);
    bool stepReached(int done, int total);

    DataSession &m_session;
    PhotoPlanModel m_model;
    std::unique_ptr<PhotoSource> m_source;
    std::optional<PhotoImportPlan> m_plan;
    bool m_running = false;
    bool m_cancelRequested = false;
    Throttle m_responsive{50};

    QLineEdit *m_path = nullptr;
    QPushButton *m_folder = nullptr;
    QPushButton *m_zip = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byId = nullptr;
    QCheckBox *m_replace = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_close = nullptr;
    QTableView *m_grid = nullptr;
    QPlainTextEdit *m_summary = nullptr;
    QProgressBar *m_progress = nullptr;
    QStatusBar *m_statusBar = nullptr;
};

} // namespace pelmora
