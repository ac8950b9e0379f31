#pragma once

#include "app/settings/KihonRecord.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pelmora {

class DataSession;
class KihonSettings;

// "基本設定": the office name, the two sign-in passwords, the engine and where
// its data are. The password edits start empty: an empty edit keeps the
// stored password, a typed one replaces it. 設定変更 checks and stores the
// row; キャンセル and the close box drop every change. The data key is
// typed twice and never shown; given the program's data session, a new key
// for the data file the session works on re-encrypts that file (after a
// backup) before it is stored, and the window says whether the session's
// connection is encrypted.
class TFkihonset : public QDialog
{
    Q_OBJECT
public:
    TFkihonset(KihonSettings &settings, const QString &defaultDataPath, QWidget *parent = nullptr,
               DataSession *session = nullptr);

    // The folder browser behind 参照; tests answer it in code.
    void setFolderChooser(std::function<QString(QWidget *parent, const QString &caption)> chooser);

    // Opens the dialog; true when the user confirmed and the row was stored.
    static bool KihonEdit(QWidget *owner, KihonSettings &settings, const QString &defaultDataPath,
                          DataSession *session = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void buildLayout();
    QGroupBox *buildEngineGroup();
    QGroupBox *buildDataPathGroup();
    QGroupBox *buildServerGroup();
    QGroupBox *buildSecurityGroup();
    void showSecurity();
    bool gatherSecurity(bool local, QString &problem, QLineEdit *&focus);
    void Btn_RootCertClick();
    bool rekeysDataFile() const;
    bool storeRecord();
    void Btn_BrowseClick();
    void Btn_OKClick();
    bool gatherRecord(QString &problem, QLineEdit *&focus);

    KihonSettings &m_settings;
    DataSession *m_session;
    QString m_defaultDataPath;
    KihonRecord m_record;
    QString m_chosenFolder;   // the folder last picked with 参照
    std::function<QString(QWidget *, const QString &)> m_chooseFolder;

    QLineEdit *m_syozokuName;
    QLineEdit *m_password;
    QLineEdit *m_adminPassword;
    QButtonGroup *m_dbType;
    QLineEdit *m_dataPath;
    QLineEdit *m_userName;
    QLineEdit *m_userPW;
    QLineEdit *m_hostName;
    QLineEdit *m_hostAddress;
    QLineEdit *m_portNo;
    QLineEdit *m_dataBaseName;
    QLineEdit *m_dataKey;
    QLineEdit *m_dataKeyAgain;
    QComboBox *m_sslMode;
    QLineEdit *m_sslRootCert;
    QLabel *m_connectionState;
    QString m_newDataKey;   // typed and confirmed; empty keeps the stored key
};

} // namespace pelmora
