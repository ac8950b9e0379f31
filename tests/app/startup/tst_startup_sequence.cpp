// The start-up from the settings to the sign-in, on both engines: the first
// start, the refusals that end the program, a cancelled user password, the
// master-data message, an empty data path, and the errors that stop it.
#include "ScriptedPrompts.h"
#include "TestEngine.h"

#include "app/settings/DataPathCheck.h"
#include "app/settings/DataPathTexts.h"
#include "app/settings/KihonSettings.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/StartupTexts.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"

#include <QtTest>

using namespace pelmora;
using test::ScriptedPrompts;

// Each test runs the start-up against a fresh database from the test engine and a program folder
// without settings; every prompt is answered by the script and recorded in its log, and that log
// is compared in order.
class TestStartupSequence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ConnectionSettings m_database;
    std::unique_ptr<KihonSettings> m_settings;
    std::unique_ptr<DataSession> m_session;
    // The scripted prompts record each question as a log line, such as "password:" followed by the
    // role, "settings", "confirm:" or "inform:" followed by the text.
    ScriptedPrompts m_prompts;

    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    bool local() const { return m_database.type == EngineType::Local; }

    // A new StartupSequence is built for each call over the same settings, session and prompts, so
    // a test can run the start-up twice in a row.
    StartupSequence::Outcome run(StartupSequence::Events events = {})
    {
        return StartupSequence(*m_settings, *m_session, m_prompts, std::move(events)).run();
    }

    // A program folder whose settings point at the test database.
    void storeSettings(const KihonRecord &record)
    {
        // write takes a record it may change, so a copy lets callers pass a const record.
        KihonRecord r = record;
        m_settings->write(r);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(programFolder());
        try {
            // A database that cannot be prepared fails the test with the engine's own message
            // instead of an uncaught exception.
            m_database = test::freshDatabase(m_dir);
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
        m_settings = std::make_unique<KihonSettings>(programFolder());
        m_session = std::make_unique<DataSession>();
        m_prompts = ScriptedPrompts();
        // A server's tables are prepared by its administrator beforehand.
        if (!local() && QByteArray(QTest::currentTestFunction()) != "serverWithoutTablesIsToldPlainly") {
            m_session->configure(m_database);
            SchemaRoutine(*m_session).run();
            m_session->close();
        }
    }
    void cleanup()
    {
        // The session goes first, and the settings file is removed so that the next test starts
        // from the first start again.
        m_session.reset();
        QFile::remove(m_settings->filePath());
    }

    void firstStartAsksInOrderAndEndsWithTheMasterDataMessage()
    {
        KihonRecord record = test::settingsFor(m_database);
        // A local data folder that does not exist yet makes the start-up ask before creating it.
        if (local())
            record.dataPath = m_dir.filePath(QStringLiteral("new/data"));   // not there yet
        m_prompts.settingsDialog = test::confirmSettings(*m_settings, record);

        bool signedIn = false;
        std::optional<bool> ready;
        StartupSequence::Events events;
        events.signedIn = [&] { signedIn = true; };
        events.readyChecked = [&](bool r) { ready = r; };
        QCOMPARE(run(events), StartupSequence::Outcome::Ready);

        QStringList expected = {QStringLiteral("password:管理者"), QStringLiteral("settings")};
        if (local())
            expected << QStringLiteral("confirm:") + QString(dataPathTexts::CreateQuestion).arg(record.dataPath);
        // The master-data message closes the log because the new tables hold no school facts yet.
        expected << QStringLiteral("password:利用者") << QStringLiteral("inform:") + startupTexts::MasterDataMissing;
        QCOMPARE(m_prompts.log, expected);
        QVERIFY(signedIn);
        // readyChecked reports false when master data is missing.
        QCOMPARE(ready, std::optional<bool>(false));

        // The row is stored and the data tables exist.
        QCOMPARE(m_settings->read().syozokuName, QStringLiteral("テスト小学校"));
        // The tables exist but are empty.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT COUNT(*) FROM school_mst")).toInt(), 0);
        if (local())
            QVERIFY(QFileInfo(record.dataPath).isDir());
    }

    void refusedSetupEndsWithItsMessage_data()
    {
        QTest::addColumn<bool>("cancelPassword");
        QTest::addColumn<QStringList>("expected");
        const QString refused = QStringLiteral("inform:") + startupTexts::SetupRefused;
        QTest::newRow("administrator password cancelled")
            << true << QStringList{QStringLiteral("password:管理者"), refused};
        QTest::newRow("settings dialog cancelled")
            << false << QStringList{QStringLiteral("password:管理者"), QStringLiteral("settings"), refused};
    }
    void refusedSetupEndsWithItsMessage()
    {
        QFETCH(bool, cancelPassword);
        QFETCH(QStringList, expected);
        if (cancelPassword)
            m_prompts.cancel << QStringLiteral("管理者");
        // A settings dialog that returns false counts as cancelled; in the first row it is never
        // shown, because the administrator password is cancelled first.
        m_prompts.settingsDialog = [] { return false; };

        QCOMPARE(run(), StartupSequence::Outcome::End);
        QCOMPARE(m_prompts.log, expected);
        // A refusal stores no row, so the next start is a first start again and still accepts the
        // preset administrator password.
        QVERIFY(m_settings->isFirstStart());
        // The next start asks again, with the preset password.
        m_prompts = ScriptedPrompts();
        m_prompts.settingsDialog = test::confirmSettings(*m_settings, test::settingsFor(m_database));
        QCOMPARE(run(), StartupSequence::Outcome::Ready);
    }

    void cancelledUserPasswordEndsWithoutMessage()
    {
        storeSettings(test::settingsFor(m_database));
        m_prompts.cancel << QStringLiteral("利用者");
        bool signedIn = false;
        StartupSequence::Events events;
        events.signedIn = [&] { signedIn = true; };

        QCOMPARE(run(events), StartupSequence::Outcome::End);
        // With settings already stored, only the user password is asked, and cancelling it ends
        // the program with no message.
        QCOMPARE(m_prompts.log, QStringList{QStringLiteral("password:利用者")});
        QVERIFY(!signedIn);
    }

    void masterDataPresentGivesNoMessageAndTheSchoolFacts()
    {
        storeSettings(test::settingsFor(m_database));
        m_session->configure(test::settingsFor(m_database).toConnectionSettings());
        SchemaRoutine(*m_session).run();
        test::addMasterData(*m_session, QStringLiteral("中学校"));

        SchoolInfo school;
        std::optional<bool> ready;
        StartupSequence::Events events;
        events.schoolRead = [&](const SchoolInfo &s) { school = s; };
        events.readyChecked = [&](bool r) { ready = r; };
        QCOMPARE(run(events), StartupSequence::Outcome::Ready);

        // Master data present means no message after the sign-in.
        QCOMPARE(m_prompts.log, QStringList{QStringLiteral("password:利用者")});
        QCOMPARE(ready, std::optional<bool>(true));
        QCOMPARE(school.kind, QStringLiteral("中学校"));
        // The school facts come from the master data added above: a 中学校 gives a top grade of 3,
        // and the code is the one addMasterData stores.
        QCOMPARE(school.topGrade(), 3);
        QCOMPARE(school.code, 1301);
    }

    void emptyDataPathDemandsTheAdministrator()
    {
        KihonRecord incomplete = test::settingsFor(m_database);
        incomplete.dataPath.clear();
        storeSettings(incomplete);
        m_prompts.settingsDialog = test::confirmSettings(*m_settings, test::settingsFor(m_database));

        QCOMPARE(run(), StartupSequence::Outcome::Ready);
        // An empty data path sends the start-up through the administrator password and the
        // settings dialog before the sign-in; only the first three entries are compared.
        QCOMPARE(m_prompts.log.mid(0, 3), (QStringList{QStringLiteral("password:管理者"), QStringLiteral("settings"),
                                                       QStringLiteral("password:利用者")}));
    }

    void changedUserPasswordHoldsAtTheNextPrompt()
    {
        KihonRecord record = test::settingsFor(m_database);
        record.newPassword = QStringLiteral("haru2026");
        storeSettings(record);
        // The preset password no longer opens.
        QCOMPARE(run(), StartupSequence::Outcome::End);
        m_prompts = ScriptedPrompts();
        m_prompts.typed[QStringLiteral("利用者")] = QStringLiteral("haru2026");
        QCOMPARE(run(), StartupSequence::Outcome::Ready);
    }

    void declinedDataFolderStillSignsInThenFailsAtTheFirstAccess()
    {
        if (!local())
            QSKIP("the data folder belongs to the local engine");
        KihonRecord record = test::settingsFor(m_database);
        record.dataPath = m_dir.filePath(QStringLiteral("declined"));
        storeSettings(record);
        m_prompts.confirmAnswer = false;

        QVERIFY_THROWS_EXCEPTION(Error, run());
        QCOMPARE(m_prompts.log,
                 (QStringList{QStringLiteral("confirm:") + QString(dataPathTexts::CreateQuestion).arg(record.dataPath),
                              QStringLiteral("inform:") + dataPathTexts::Declined,
                              QStringLiteral("password:利用者")}));
        // A declined folder is reported and the sign-in still happens; the first access to the
        // data then throws, and the folder was never created.
        QVERIFY(!QFileInfo::exists(record.dataPath));
    }

    // The file opens while the password is typed, so a key that does not
    // open it is told once the user has signed in, and nothing is read.
    void wrongDataKeyIsToldAfterTheSignIn()
    {
        if (!local())
            QSKIP("the data key belongs to the local engine");
        KihonRecord record = test::settingsFor(m_database);
        m_session->configure(record.toConnectionSettings());
        SchemaRoutine(*m_session).run();
        m_session->close();
        // The tables were created under the right key first, so only the stored key is wrong when
        // the start-up opens the file.
        record.dataKey = QStringLiteral("not-the-key");
        storeSettings(record);

        try {
            run();
            QFAIL("the start-up went on");
        } catch (const Error &e) {
            // The error keeps its own kind, WrongKey, so callers can tell a wrong key from other
            // failures.
            QCOMPARE(e.kind(), Error::Kind::WrongKey);
        }
        QCOMPARE(m_prompts.log, QStringList{QStringLiteral("password:利用者")});
    }

    void folderThatCannotBeCreatedStopsBeforeTheSignIn()
    {
        if (!local())
            QSKIP("the data folder belongs to the local engine");
        QFile blocker(m_dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        KihonRecord record = test::settingsFor(m_database);
        // The parent of this path is a regular file, so the folder cannot be created.
        record.dataPath = blocker.fileName() + QStringLiteral("/data");
        storeSettings(record);

        try {
            run();
            QFAIL("the start-up went on");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QString(dataPathTexts::CannotCreate).arg(record.dataPath));
        }
        // That failure is raised before the sign-in prompt.
        QVERIFY(!m_prompts.log.contains(QStringLiteral("password:利用者")));
    }

    void unreachableServerNamesHostAndPort()
    {
        if (local())
            QSKIP("a server setting");
        KihonRecord record = test::settingsFor(m_database);
        record.hostName = QStringLiteral("127.0.0.1");
        record.hostAddress.clear();
        // hostAddress is cleared, so the connection goes to hostName; the error must name both the
        // host and the port.
        record.portNo = 1;   // nothing listens there
        storeSettings(record);

        try {
            run();
            QFAIL("the start-up went on");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("127.0.0.1")) && e.message().contains(QStringLiteral("ポート 1")),
                     qPrintable(e.message()));
        }
        // The sign-in came first: the server is only reached for the school's facts.
        QCOMPARE(m_prompts.log, QStringList{QStringLiteral("password:利用者")});
    }

    void serverWithoutTablesIsToldPlainly()
    {
        if (local())
            QSKIP("a server setting");
        storeSettings(test::settingsFor(m_database));
        try {
            run();
            QFAIL("the start-up went on");
        } catch (const Error &e) {
            // The message names the database from the connection settings.
            QCOMPARE(e.message(), QString(startupTexts::ServerTablesMissing).arg(m_database.databaseName));
        }
        // The start-up of a server does not create tables.
        QVERIFY(!m_session->database().tables().contains(QStringLiteral("school_mst")));
    }
};

// The sequence is driven only through scripted prompts, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestStartupSequence)
#include "tst_startup_sequence.moc"
