// The settings dialog's data key and server TLS mode, and the line telling
// whether the current connection is encrypted.
#include "app/windows/TFkihonset.h"

#include "app/settings/KihonSettings.h"
#include "app/windows/PasswordEdit.h"
#include "app/windows/TFkihonsetTexts.h"
#include "common/Error.h"
#include "data/engine/ConnectionSecurity.h"
#include "data/engine/DataSession.h"
#include "data/safety/RegisterRekey.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

namespace {

// Each data-key edit takes up to 64 characters, the same limit as a server password.
constexpr int DataKeyLength = 64;
constexpr int RootCertLength = 512;

// mode is the value kept in the record and set as the combo item's data; text is what the list
// shows.
struct SslChoice
{
    const char *mode;
    const char *text;
};
// The combo lists the choices in this order, so prefer comes first.
constexpr SslChoice SslChoices[] = {
    {"prefer", kihonsetTexts::SslPrefer},
    {"require", kihonsetTexts::SslRequire},
    {"verify-full", kihonsetTexts::SslVerifyFull},
};

const char *stateText(ConnectionSecurity state)
{
    switch (state) {
    case ConnectionSecurity::EncryptedFile:
        return kihonsetTexts::StateEncryptedFile;
    case ConnectionSecurity::EncryptedConnection:
        return kihonsetTexts::StateEncryptedConnection;
    case ConnectionSecurity::PlainConnection:
        return kihonsetTexts::StatePlainConnection;
    case ConnectionSecurity::Unknown:
        break;
    }
    // Unknown, and any value outside the cases above, reads as the unknown state.
    return kihonsetTexts::StateUnknown;
}

} // namespace

QGroupBox *TFkihonset::buildSecurityGroup()
{
    auto *group = new QGroupBox(kihonsetTexts::SecurityGroup, this);
    m_dataKey = new QLineEdit(group);
    m_dataKey->setObjectName(QStringLiteral("DataKey"));
    m_dataKeyAgain = new QLineEdit(group);
    m_dataKeyAgain->setObjectName(QStringLiteral("DataKeyAgain"));
    // Both key edits are masked and start empty; showSecurity never fills them.
    for (QLineEdit *edit : {m_dataKey, m_dataKeyAgain}) {
        makePasswordEdit(edit, DataKeyLength);
        edit->setPlaceholderText(kihonsetTexts::KeepDataKey);
    }
    m_sslMode = new QComboBox(group);
    m_sslMode->setObjectName(QStringLiteral("SslMode"));
    m_sslMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const SslChoice &choice : SslChoices)
        m_sslMode->addItem(QString::fromUtf8(choice.text), QString::fromLatin1(choice.mode));
    m_sslRootCert = new QLineEdit(group);
    m_sslRootCert->setObjectName(QStringLiteral("SslRootCert"));
    m_sslRootCert->setMaxLength(RootCertLength);
    auto *browse = new QPushButton(kihonsetTexts::Browse, group);
    browse->setObjectName(QStringLiteral("Btn_RootCert"));
    connect(browse, &QPushButton::clicked, this, &TFkihonset::Btn_RootCertClick);
    auto *rootCertNote = new QLabel(kihonsetTexts::SslRootCertNote, group);
    rootCertNote->setWordWrap(true);
    rootCertNote->setForegroundRole(QPalette::PlaceholderText);
    m_connectionState = new QLabel(group);
    m_connectionState->setObjectName(QStringLiteral("ConnectionState"));

    auto *keyNote = new QLabel(kihonsetTexts::DataKeyNote, group);
    keyNote->setWordWrap(true);
    keyNote->setForegroundRole(QPalette::PlaceholderText);

    auto *layout = new QGridLayout(group);
    layout->setHorizontalSpacing(10);
    layout->addWidget(new QLabel(kihonsetTexts::DataKey, group), 0, 0);
    layout->addWidget(m_dataKey, 0, 1, 1, 2);
    layout->addWidget(new QLabel(kihonsetTexts::DataKeyAgain, group), 1, 0);
    layout->addWidget(m_dataKeyAgain, 1, 1, 1, 2);
    layout->addWidget(keyNote, 2, 0, 1, 3);
    layout->addWidget(new QLabel(kihonsetTexts::SslMode, group), 3, 0);
    layout->addWidget(m_sslMode, 3, 1, 1, 2);
    layout->addWidget(new QLabel(kihonsetTexts::SslRootCert, group), 4, 0);
    layout->addWidget(m_sslRootCert, 4, 1);
    layout->addWidget(browse, 4, 2);
    layout->addWidget(rootCertNote, 5, 0, 1, 3);
    layout->addWidget(new QLabel(kihonsetTexts::CurrentConnection, group), 6, 0);
    layout->addWidget(m_connectionState, 6, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    return group;
}

void TFkihonset::showSecurity()
{
    // For a stored mode of "disable", no item matches. A fourth item with that data is appended
    // and selected, and storing writes it back unchanged.
    int index = m_sslMode->findData(m_record.sslMode);
    if (index < 0) {
        // Another libpq mode written into the file by hand stays selectable.
        m_sslMode->addItem(QString(kihonsetTexts::SslOther).arg(m_record.sslMode), m_record.sslMode);
        index = m_sslMode->count() - 1;
    }
    m_sslMode->setCurrentIndex(index);
    m_sslRootCert->setText(QDir::toNativeSeparators(m_record.sslRootCert));
    // Without a session, the line reads unknown.
    const ConnectionSecurity state = m_session ? connectionSecurity(*m_session) : ConnectionSecurity::Unknown;
    m_connectionState->setText(QString::fromUtf8(stateText(state)));
}

bool TFkihonset::gatherSecurity(bool local, QString &problem, QLineEdit *&focus)
{
    // This check comes first. Two empty edits are equal and pass; a mismatch moves focus to the
    // second edit.
    if (m_dataKey->text() != m_dataKeyAgain->text()) {
        problem = kihonsetTexts::DataKeysDiffer;
        focus = m_dataKeyAgain;
        return false;
    }
    // An empty key would leave the data file unencrypted.
    if (local && m_dataKey->text().isEmpty() && m_record.dataKey.isEmpty()) {
        problem = kihonsetTexts::DataKeyRequired;
        focus = m_dataKey;
        return false;
    }
    // The driver reads ";" as the end of an option.
    const QString rootCert = m_sslRootCert->text().trimmed();
    if (rootCert.contains(QLatin1Char(';'))) {
        problem = kihonsetTexts::RootCertNoSemicolon;
        focus = m_sslRootCert;
        return false;
    }
    // An empty edit leaves m_newDataKey empty, which storeRecord reads as keeping the stored key.
    m_newDataKey = m_dataKey->text();
    m_record.sslMode = m_sslMode->currentData().toString();
    // The path is kept with forward slashes, and showSecurity shows it with native separators.
    m_record.sslRootCert = QDir::fromNativeSeparators(rootCert);
    return true;
}

void TFkihonset::Btn_RootCertClick()
{
    // The dialog opens at the current text. Cancelling returns an empty name and leaves the edit
    // as it was.
    const QString file = QFileDialog::getOpenFileName(this, kihonsetTexts::RootCertCaption, m_sslRootCert->text(),
                                                      kihonsetTexts::RootCertFilter);
    if (!file.isEmpty())
        m_sslRootCert->setText(QDir::toNativeSeparators(file));
}

// A new key for the very data file the program works on: the file must be
// encrypted again, or it would no longer open. Elsewhere (a new folder, no
// file yet) the key is only stored, for the file that will be made.
bool TFkihonset::rekeysDataFile() const
{
    // Re-encryption is possible only with a typed key, a local row and a session on the local
    // engine.
    if (!m_session || m_newDataKey.isEmpty() || !m_record.isLocal() || m_session->engine() != EngineType::Local)
        return false;
    const ConnectionSettings &current = m_session->settings();
    // A key equal to the session's current one, or a session with no data folder, needs no
    // re-encryption.
    if (m_newDataKey == current.dataKey || current.dataPath.isEmpty())
        return false;
    const QString chosen = QDir(m_record.dataPath).filePath(QString::fromLatin1(ConnectionSettings::DataFileName));
    // canonicalFilePath is empty for a missing file, so two missing files would compare equal; the
    // exists check stops that case from counting.
    return QFileInfo(chosen).canonicalFilePath() == QFileInfo(current.dataFile()).canonicalFilePath()
           && QFileInfo::exists(chosen);
}

bool TFkihonset::storeRecord()
{
    try {
        // Without re-encryption, the typed key, if any, simply goes into the row.
        if (!rekeysDataFile()) {
            if (!m_newDataKey.isEmpty())
                m_record.dataKey = m_newDataKey;
            m_settings.write(m_record);
            return true;
        }
        // Declining leaves the dialog open and writes nothing.
        if (!confirm(this, kihonsetTexts::RekeyQuestion))
            return false;
        // The callback writes a copy and adopts it into m_record only after that write returns, so
        // m_record never holds a key pair that was not stored.
        const QString backup = rekeyRegister(*m_session, m_newDataKey, [this](const QString &key, const QString &pending) {
            KihonRecord stored = m_record;
            stored.dataKey = key;
            stored.pendingDataKey = pending;
            m_settings.write(stored);
            m_record = stored;
        });
        inform(this, QString(kihonsetTexts::RekeyDone).arg(QDir::toNativeSeparators(backup)));
        return true;
    } catch (const Error &e) {
        warn(this, e.message());
        return false;
    }
}

} // namespace pelmora
