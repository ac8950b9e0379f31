/*
 * Builds and runs the 基本設定 dialog. The constructor lays out every widget first and only then calls
 * FormShow, which loads the stored row (or a first-start row) into m_record and copies it into the
 * edits. 設定変更 runs gatherRecord, which checks the edits and writes them back into m_record before
 * the security part checks its own. storeRecord then writes the row, and only after that are the
 * secret edits cleared and the dialog accepted. Nothing reaches the settings before storeRecord,
 * so rejecting drops every change.
 */
#include "app/windows/TFkihonset.h"

#include "app/windows/TFkihonsetTexts.h"
#include "app/settings/KihonSettings.h"
#include "windows/LaunchWindow.h"
#include "app/windows/PasswordEdit.h"
#include "common/Error.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// Field widths of the settings row, in characters.
constexpr int NameLength = 30;
constexpr int PasswordLength = 10;
constexpr int PathLength = 512;
constexpr int ServerTextLength = 20;
// A server's own password rules may ask for more than a sign-in password.
constexpr int ServerPasswordLength = 64;

// Every plain edit gets its object name, length limit and input mode here; the server group later
// shows that object name as the edit's label.
QLineEdit *lineEdit(QWidget *parent, const char *name, int maxLength, InputMode mode)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    applyInputMode(edit, mode);
    return edit;
}

// Hints are drawn in the palette's placeholder colour so they read as secondary to the edits.
QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Leading and trailing blanks are dropped, so "  本校 " is stored as "本校" and a name of only spaces
// counts as empty.
QString trimmed(const QLineEdit *edit)
{
    return edit->text().trimmed();
}

} // namespace

TFkihonset::TFkihonset(KihonSettings &settings, const QString &defaultDataPath, QWidget *parent,
                       DataSession *session)
    : QDialog(parent), m_settings(settings), m_session(session), m_defaultDataPath(defaultDataPath)
{
    setObjectName(QStringLiteral("Fkihonset"));
    setWindowTitle(kihonsetTexts::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The default chooser shows folders only. setFolderChooser can replace it, and an empty answer
    // means the choice was cancelled.
    m_chooseFolder = [](QWidget *parent, const QString &caption) {
        return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
    };
    // FormShow fills widgets that buildLayout creates, so this order is needed.
    buildLayout();
    FormShow();
}

void TFkihonset::setFolderChooser(std::function<QString(QWidget *, const QString &)> chooser)
{
    m_chooseFolder = std::move(chooser);
}

void TFkihonset::buildLayout()
{
    m_syozokuName = lineEdit(this, "SyozokuName", NameLength, InputMode::Japanese);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Password"));
    m_adminPassword = new QLineEdit(this);
    m_adminPassword->setObjectName(QStringLiteral("AdminPassword"));
    for (QLineEdit *edit : {m_password, m_adminPassword}) {
        makePasswordEdit(edit, PasswordLength);
        edit->setPlaceholderText(kihonsetTexts::KeepPassword);
    }

    auto *top = new QGridLayout;
    top->setHorizontalSpacing(10);
    top->addWidget(new QLabel(kihonsetTexts::SyozokuName, this), 0, 0);
    top->addWidget(m_syozokuName, 0, 1, 1, 2);
    top->addWidget(new QLabel(kihonsetTexts::Password, this), 1, 0);
    top->addWidget(m_password, 1, 1);
    top->addWidget(note(kihonsetTexts::PasswordHint, this), 1, 2);
    top->addWidget(new QLabel(kihonsetTexts::AdminPassword, this), 2, 0);
    top->addWidget(m_adminPassword, 2, 1);
    top->addWidget(note(kihonsetTexts::PasswordHint, this), 2, 2);
    top->setColumnStretch(1, 1);

    // As the default button, it runs Btn_OKClick when Enter is pressed. Cancel only rejects, which
    // leaves the stored row untouched.
    auto *confirm = new QPushButton(kihonsetTexts::Confirm, this);
    confirm->setObjectName(QStringLiteral("Btn_OK"));
    confirm->setDefault(true);
    auto *cancel = new QPushButton(kihonsetTexts::Cancel, this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    connect(confirm, &QPushButton::clicked, this, &TFkihonset::Btn_OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(top);
    layout->addWidget(buildEngineGroup());
    layout->addWidget(buildDataPathGroup());
    layout->addWidget(buildServerGroup());
    layout->addWidget(buildSecurityGroup());
    layout->addLayout(buttons);
    setMinimumWidth(560);
}

QGroupBox *TFkihonset::buildEngineGroup()
{
    auto *group = new QGroupBox(kihonsetTexts::EngineGroup, this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    m_dbType = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(group);
    const QString items[] = {kihonsetTexts::LocalEngine, kihonsetTexts::ServerEngine};
    // FormShow and gatherRecord rely on ids 0 and 1. Id 1 means server; any other id, even -1 with
    // nothing checked, means local.
    for (int i = 0; i < 2; ++i) {
        auto *radio = new QRadioButton(items[i], group);
        radio->setObjectName(QStringLiteral("DBType%1").arg(i));
        m_dbType->addButton(radio, i);
        layout->addWidget(radio);
    }
    return group;
}

QGroupBox *TFkihonset::buildDataPathGroup()
{
    auto *group = new QGroupBox(kihonsetTexts::DataPathGroup, this);
    m_dataPath = lineEdit(group, "DataPath", PathLength, InputMode::Latin);
    m_dataPath->installEventFilter(this);
    auto *browse = new QPushButton(kihonsetTexts::Browse, group);
    browse->setObjectName(QStringLiteral("Btn_Browse"));
    connect(browse, &QPushButton::clicked, this, &TFkihonset::Btn_BrowseClick);

    auto *layout = new QGridLayout(group);
    layout->addWidget(m_dataPath, 0, 0);
    layout->addWidget(browse, 0, 1);
    layout->addWidget(
        note(QString(kihonsetTexts::DataPathExample).arg(QDir::toNativeSeparators(m_defaultDataPath)), group), 1, 0,
        1, 2);
    layout->addWidget(note(kihonsetTexts::DataPathNote, group), 2, 0, 1, 2);
    return group;
}

QGroupBox *TFkihonset::buildServerGroup()
{
    auto *group = new QGroupBox(kihonsetTexts::ServerGroup, this);
    m_userName = lineEdit(group, "UserName", ServerTextLength, InputMode::Latin);
    m_userPW = new QLineEdit(group);
    m_userPW->setObjectName(QStringLiteral("UserPW"));
    makePasswordEdit(m_userPW, ServerPasswordLength);
    m_userPW->setPlaceholderText(kihonsetTexts::KeepPassword);
    m_hostName = lineEdit(group, "HostName", ServerTextLength, InputMode::Latin);
    m_hostAddress = lineEdit(group, "HostAddress", ServerTextLength, InputMode::Latin);
    m_portNo = lineEdit(group, "PortNo", 5, InputMode::Numbers);
    m_portNo->setValidator(new QIntValidator(1, 65535, m_portNo));
    m_dataBaseName = lineEdit(group, "DataBaseName", ServerTextLength, InputMode::Latin);

    auto *layout = new QGridLayout(group);
    layout->setHorizontalSpacing(10);
    layout->addWidget(note(kihonsetTexts::ServerNote, group), 0, 0, 1, 3);
    int row = 1;
    // The edits fill rows 1 to 6 in this order, so HostName is row 3 and HostAddress row 4, the
    // two rows the shared note below spans.
    for (QLineEdit *edit : {m_userName, m_userPW, m_hostName, m_hostAddress, m_portNo, m_dataBaseName}) {
        layout->addWidget(new QLabel(edit->objectName(), group), row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }
    // One note for the two host lines.
    layout->addWidget(note(kihonsetTexts::EitherHost, group), 3, 2, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(2, 110);
    return group;
}

void TFkihonset::FormShow()
{
    // With no stored row, the first-start row for the default folder is used. fillEmpty is given
    // the same default folder, so a read row and a first-start row are prepared alike.
    m_record = m_settings.readIfPresent().value_or(KihonRecord::firstStart(m_defaultDataPath));
    m_record.fillEmpty(m_defaultDataPath);

    m_syozokuName->setText(m_record.syozokuName);
    // Button 0 is for a local engine and 1 for a server, matching the ids from buildEngineGroup.
    m_dbType->button(m_record.isLocal() ? 0 : 1)->setChecked(true);
    m_dataPath->setText(QDir::toNativeSeparators(m_record.dataPath));
    m_userName->setText(m_record.userName);
    m_hostName->setText(m_record.hostName);
    m_hostAddress->setText(m_record.hostAddress);
    m_portNo->setText(QString::number(m_record.portNo));
    m_dataBaseName->setText(m_record.dataBaseName);
    // The password edits stay empty: the stored passwords are never shown.
    showSecurity();
}

bool TFkihonset::eventFilter(QObject *watched, QEvent *event)
{
    // When the path edit gains focus while empty, the folder last picked with 参照 comes back.
    // Before any pick that folder is empty and nothing changes. The event always goes on to the
    // base filter.
    if (watched == m_dataPath && event->type() == QEvent::FocusIn && m_dataPath->text().isEmpty())
        m_dataPath->setText(m_chosenFolder);
    return QDialog::eventFilter(watched, event);
}

void TFkihonset::Btn_BrowseClick()
{
    // Having no chooser and cancelling the chooser both give an empty folder, which leaves the
    // edit as it was.
    const QString folder = m_chooseFolder ? m_chooseFolder(this, kihonsetTexts::BrowseCaption) : QString();
    if (folder.isEmpty())
        return;
    // The pick is kept for eventFilter, so an emptied edit gets it back on its next focus.
    m_chosenFolder = QDir::toNativeSeparators(folder);
    m_dataPath->setText(m_chosenFolder);
}

bool TFkihonset::gatherRecord(QString &problem, QLineEdit *&focus)
{
    if (trimmed(m_syozokuName).isEmpty()) {
        problem = kihonsetTexts::NameRequired;
        focus = m_syozokuName;
        return false;
    }
    // The path checks below apply only to the local engine; a server row may keep an empty path.
    const bool local = m_dbType->checkedId() != 1;
    const QString path = trimmed(m_dataPath);
    if (local && path.isEmpty()) {
        problem = kihonsetTexts::PathRequired;
        focus = m_dataPath;
        return false;
    }
    // A relative folder would depend on where the program was started from.
    if (local && !QDir::isAbsolutePath(path)) {
        problem = kihonsetTexts::PathNotAbsolute;
        focus = m_dataPath;
        return false;
    }
    m_record.syozokuName = trimmed(m_syozokuName);
    m_record.dbType = local ? EngineType::Local : EngineType::Server;
    // On Windows, a typed "C:\Pelmora\data\" is stored as "C:/Pelmora/data": forward slashes and
    // no trailing slash.
    m_record.dataPath = path.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(path));
    // Passwords are taken as typed, without trimming; an empty edit gives an empty new password.
    m_record.newPassword = m_password->text();
    m_record.newAdminPassword = m_adminPassword->text();
    m_record.userName = trimmed(m_userName);
    // The server password changes only when something was typed, so an empty edit keeps the stored
    // one.
    if (!m_userPW->text().isEmpty())
        m_record.userPW = m_userPW->text();
    m_record.hostName = trimmed(m_hostName);
    m_record.hostAddress = trimmed(m_hostAddress);
    // An empty port falls back to settingsDefaults::PortNo.
    m_record.portNo = m_portNo->text().isEmpty() ? settingsDefaults::PortNo : m_portNo->text().toInt();
    m_record.dataBaseName = trimmed(m_dataBaseName);
    // If the security checks refuse, m_record already holds the new values. Nothing is written in
    // that case, and the next attempt overwrites the same fields.
    return gatherSecurity(local, problem, focus);
}

void TFkihonset::Btn_OKClick()
{
    QString problem;
    QLineEdit *focus = nullptr;
    if (!gatherRecord(problem, focus)) {
        warn(this, problem);
        // Every refusing path of gatherRecord and gatherSecurity sets focus, so it is not null
        // here.
        focus->setFocus();
        return;
    }
    // When storing fails or the re-key is declined, the dialog stays open with everything still
    // typed.
    if (!storeRecord())
        return;
    m_password->clear();
    m_adminPassword->clear();
    m_userPW->clear();
    m_dataKey->clear();
    m_dataKeyAgain->clear();
    accept();
}

bool TFkihonset::KihonEdit(QWidget *owner, KihonSettings &settings, const QString &defaultDataPath,
                           DataSession *session)
{
    // This is true only through accept() in Btn_OKClick, that is, after storeRecord succeeded.
    return launchWindow<TFkihonset>([&] { return new TFkihonset(settings, defaultDataPath, owner, session); })
           == QDialog::Accepted;
}

} // namespace pelmora
