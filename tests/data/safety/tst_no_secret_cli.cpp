// Nothing Pelmora leaves on disk or prints holds a secret or a pupil's data
// in the clear: after an import, a grade advance, a backup and an export,
// the data file, its journal files, every backup and the output of every
// command are searched for the data key, the passwords, a pupil's name, a
// guardian's name and a household's address. The settings file keeps the connection's
// secrets by design and is not searched; the export holds pupils' names
// because it was asked for, and is written outside the folders searched.
#include "CliRun.h"
#include "TestEngine.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "text/Cp932.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace pelmora;

namespace {

const QString AdminPassword = QStringLiteral("kelpu");

struct Needle
{
    QString what;
    QByteArray bytes;
};

QList<Needle> formsOf(const QString &what, const QString &text)
{
    QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return {{what + QStringLiteral(" (UTF-8)"), text.toUtf8()},
            {what + QStringLiteral(" (Shift_JIS)"), text::encodeCp932(text)},
            {what + QStringLiteral(" (UTF-16)"), utf16}};
}

} // namespace

class TestNoSecretCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;     // program folder, data folder, backups
    QTemporaryDir m_outside; // the MJK file and what the commands were asked to write
    QString m_home;
    ConnectionSettings m_database;
    QStringList m_outputs;   // what every command printed

    void run(const QStringList &args)
    {
        const test::CliRun r = test::runCli(QStringList{QStringLiteral("--home"), m_home} + args, AdminPassword);
        QVERIFY2(r.exitCode == 0, qPrintable(args.join(u' ') + u'\n' + r.out + r.err));
        m_outputs << r.out + r.err;
    }

    // The longest value of a column.
    QString longest(const QString &sql)
    {
        DataSession session(QStringLiteral("no-secret-test"));
        KihonSettings(m_home).KihondataRead(session);
        QSqlQuery q = session.exec(sql);
        QString value;
        while (nextRow(q))
            if (q.value(0).toString().size() > value.size())
                value = q.value(0).toString();
        return value;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = m_dir.filePath(QStringLiteral("home"));
        m_database = test::freshDatabase(m_dir);
        test::prepareCliHome(m_home, m_database);
        const QString sample = m_outside.filePath(QStringLiteral("sample.csv"));
        run({QStringLiteral("sample-mjk"), QStringLiteral("--pupils"), QStringLiteral("60"), QStringLiteral("--out"),
             sample, QStringLiteral("--year"), QStringLiteral("2026")});
        run({QStringLiteral("import"), sample});
        run({QStringLiteral("advance-grades"), QStringLiteral("2026")});
        run({QStringLiteral("backup")});
        run({QStringLiteral("export"), QStringLiteral("--out"), m_outside.filePath(QStringLiteral("export.csv"))});
        run({QStringLiteral("status")});
        run({QStringLiteral("schema")});
    }

    void nothingInTheClear()
    {
        const QString reading = longest(QStringLiteral("SELECT MEI_YOMI FROM student_mst"));
        const QString guardian = longest(QStringLiteral("SELECT HOGOSYA FROM parent_mst"));
        const QString address = longest(QStringLiteral("SELECT ADDRESS FROM parent_mst"));
        // Long enough not to turn up by chance in encrypted bytes.
        QVERIFY2(reading.size() >= 3 && guardian.size() >= 4 && address.size() >= 6,
                 qPrintable(reading + u' ' + guardian + u' ' + address));

        QList<Needle> needles = formsOf(QStringLiteral("a pupil's reading"), reading)
                                + formsOf(QStringLiteral("a guardian's name"), guardian)
                                + formsOf(QStringLiteral("a household's address"), address)
                                + formsOf(QStringLiteral("the administrator's password"), AdminPassword);
        if (test::engine() == EngineType::Local)
            needles += formsOf(QStringLiteral("the data key"), m_database.dataKey);
        else
            needles += formsOf(QStringLiteral("the server password"), m_database.password);

        QStringList searched;
        QDirIterator files(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (QFileInfo(path).fileName().startsWith(QStringLiteral("kihonset.db")))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray content = file.readAll();
            for (const Needle &needle : needles)
                QVERIFY2(!content.contains(needle.bytes), qPrintable(needle.what + QStringLiteral(" in ") + path));
            searched << path;
        }
        // The backups of the import, the grade advance and the command, and
        // on the local engine the register itself, were among them.
        QVERIFY2(searched.filter(QStringLiteral("/backup/")).size() >= 3, qPrintable(searched.join(u'\n')));
        if (test::engine() == EngineType::Local)
            QVERIFY2(!searched.filter(QStringLiteral("students.db")).isEmpty(), qPrintable(searched.join(u'\n')));

        for (const QString &output : std::as_const(m_outputs))
            for (const Needle &needle : needles)
                QVERIFY2(!output.toUtf8().contains(needle.bytes), qPrintable(needle.what + QStringLiteral(" printed")));
    }
};

QTEST_GUILESS_MAIN(TestNoSecretCli)
#include "tst_no_secret_cli.moc"
