// The settings dialog's data key, TLS mode and connection line, offscreen on
// both engines: a key is typed twice and never shown, a new key for the open
// data file encrypts it again, the TLS mode is stored, and the line says
// whether the session's connection is encrypted; the school CA file is kept.
#include "TestEngine.h"

#include "app/settings/KihonSettings.h"
#include "app/windows/TFkihonset.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace pelmora;

class TestSettingsSecurity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Connection settings of the fresh database. They decide the engine type and hold the data
    // path, the data key and the server fields that init copies into the settings file.
    ConnectionSettings m_data;
    std::unique_ptr<KihonSettings> m_settings;
    std::unique_ptr<DataSession> m_session;
    QStringList m_warnings;
    QStringList m_informed;
    // Each test gets its own settings home, home-1, home-2 and so on, under the shared m_dir. This
    // keeps one test's settings file away from the next.
    int m_serial = 0;

    QLineEdit *edit(QWidget &w, const char *name) { return w.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    // Types the key and its repetition keystroke by keystroke into the two masked edits.
    void typeKey(TFkihonset &dlg, const QString &key, const QString &again)
    {
        QTest::keyClicks(edit(dlg, "DataKey"), key);
        QTest::keyClicks(edit(dlg, "DataKeyAgain"), again);
    }
    void confirmDialog(TFkihonset &dlg) { dlg.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click(); }

private Q_SLOTS:
    // Warnings and notices are recorded, and every confirmation is answered yes so that no
    // question blocks the dialog.
    void init()
    {
        m_warnings.clear();
        m_informed.clear();
        prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
        prompts().inform = [this](QWidget *, const QString &text) { m_informed << text; };
        prompts().confirm = [](QWidget *, const QString &) { return true; };

        m_data = test::freshDatabase(m_dir);
        const QString home = m_dir.filePath(QStringLiteral("home-%1").arg(++m_serial));
        QVERIFY(QDir().mkpath(home));
        m_settings = std::make_unique<KihonSettings>(home);
        KihonRecord r = KihonRecord::firstStart(m_data.dataPath);
        r.syozokuName = QStringLiteral("第一小");
        r.dbType = m_data.type;
        // The record keeps its own default key unless the fresh database came with a key, which
        // must then be stored so the file can be opened.
        r.dataKey = m_data.dataKey.isEmpty() ? r.dataKey : m_data.dataKey;
        settingsFromServer(r);
        m_settings->write(r);
        m_session = std::make_unique<DataSession>(QStringLiteral("settings-window"));
        // Opens the session from the stored settings. Table t gives the rekey test something to
        // read back afterwards.
        m_settings->KihondataRead(*m_session);
        m_session->exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    }
    void cleanup() { m_session.reset(); }

    // Keys that differ by one character are refused with exactly one warning. The dialog stays
    // open and the stored key is unchanged.
    void keyIsMaskedAndMustBeTypedTheSameTwice()
    {
        const QString before = m_settings->read().dataKey;
        TFkihonset dlg(*m_settings, m_data.dataPath, nullptr, m_session.get());
        dlg.show();
        QCOMPARE(edit(dlg, "DataKey")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit(dlg, "DataKeyAgain")->echoMode(), QLineEdit::Password);
        QVERIFY(edit(dlg, "DataKey")->text().isEmpty());   // the stored key is never shown
        typeKey(dlg, QStringLiteral("abc"), QStringLiteral("abd"));
        confirmDialog(dlg);
        QCOMPARE(m_warnings, QStringList{QStringLiteral("暗号キーの確認入力が一致しません。")});
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_settings->read().dataKey, before);
    }

    void newKeyForTheOpenDataFileEncryptsItAgain()
    {
        if (test::engine() == EngineType::Server)
            QSKIP("a server's data have no key of their own");
        TFkihonset dlg(*m_settings, m_data.dataPath, nullptr, m_session.get());
        dlg.show();
        typeKey(dlg, QStringLiteral("Neu-7-key"), QStringLiteral("Neu-7-key"));
        // Matching keys are accepted: the new key is stored and exactly one notice is given,
        // naming rekey.db.
        confirmDialog(dlg);
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(m_settings->read().dataKey, QStringLiteral("Neu-7-key"));
        QCOMPARE(m_informed.size(), 1);
        QVERIFY2(m_informed.first().contains(QStringLiteral("rekey.db")), qPrintable(m_informed.first()));

        // m_data still holds the old key, so a session configured from it must fail to open the
        // file. Re-reading the stored settings opens it with the new key, and table t is still
        // there, empty.
        m_session->close();
        DataSession old(QStringLiteral("old-key"));
        old.configure(m_data);
        QVERIFY_THROWS_EXCEPTION(Error, old.database());
        m_settings->KihondataRead(*m_session);
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    }

    void tlsModeIsStoredAndTheConnectionLineTellsTheTruth()
    {
        TFkihonset dlg(*m_settings, m_data.dataPath, nullptr, m_session.get());
        dlg.show();
        const QString line = dlg.findChild<QLabel *>(QStringLiteral("ConnectionState"))->text();
        // On the local engine the line is a fixed text. On a server it starts with a fixed prefix,
        // and the rest depends on the live connection.
        if (test::engine() == EngineType::Local)
            QCOMPARE(line, QStringLiteral("ローカル（暗号化されたデータファイル）"));
        else
            QVERIFY2(line.startsWith(QStringLiteral("サーバ（通信は")), qPrintable(line));

        auto *mode = dlg.findChild<QComboBox *>(QStringLiteral("SslMode"));
        // A first record stores prefer as its mode.
        QCOMPARE(mode->currentData().toString(), QStringLiteral("prefer"));
        // Each choice is said in Japanese; the stored values stay libpq's.
        for (int i = 0; i < mode->count(); ++i)
            QVERIFY2(!mode->itemText(i).contains(mode->itemData(i).toString()), qPrintable(mode->itemText(i)));
        // Selects by the stored value, not by the shown Japanese text.
        mode->setCurrentIndex(mode->findData(QStringLiteral("verify-full")));
        // The driver would read ";" as the end of the option: refused, nothing stored.
        edit(dlg, "SslRootCert")->setText(QStringLiteral("/etc/pelmora/ca.crt;sslmode=disable"));
        confirmDialog(dlg);
        QCOMPARE(m_warnings, QStringList{QStringLiteral("CA証明書のファイル名に「;」は使えません。")});
        // The refused confirmation leaves the stored mode at prefer even though verify-full was
        // selected.
        QCOMPARE(m_settings->read().sslMode, QStringLiteral("prefer"));
        edit(dlg, "SslRootCert")->setText(QStringLiteral("/etc/pelmora/school-ca.crt"));
        confirmDialog(dlg);
        // With an acceptable file name the same confirmation stores both the mode and the CA file.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(m_settings->read().sslMode, QStringLiteral("verify-full"));
        QCOMPARE(m_settings->read().sslRootCert, QStringLiteral("/etc/pelmora/school-ca.crt"));

        // A mode written into the file by hand is kept, not replaced.
        KihonRecord r = m_settings->read();
        r.sslMode = QStringLiteral("verify-ca");
        m_settings->write(r);
        // A second dialog built without a session reloads the CA file into its edit from the
        // stored record.
        TFkihonset again(*m_settings, m_data.dataPath);
        again.show();
        QCOMPARE(edit(again, "SslRootCert")->text(), QStringLiteral("/etc/pelmora/school-ca.crt"));
        confirmDialog(again);
        QCOMPARE(m_settings->read().sslMode, QStringLiteral("verify-ca"));
        QCOMPARE(m_settings->read().sslRootCert, QStringLiteral("/etc/pelmora/school-ca.crt"));
    }

private:
    // Only on the server engine are host, port, database, user and password copied, so the
    // settings file points at the same server as the test database; a local record is returned
    // unchanged.
    void settingsFromServer(KihonRecord &r) const
    {
        if (m_data.type != EngineType::Server)
            return;
        r.hostName = m_data.serverHost();
        r.portNo = m_data.port;
        r.dataBaseName = m_data.databaseName;
        r.userName = m_data.userName;
        r.userPW = m_data.password;
    }
};

QTEST_MAIN(TestSettingsSecurity)
#include "tst_settings_security.moc"
