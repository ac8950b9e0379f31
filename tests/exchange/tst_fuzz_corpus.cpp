// Replays every input the fuzzers kept (fuzz/corpus) and every input that
// once crashed them (fuzz/crashes) through the harness code, so a fault they
// found cannot come back unnoticed. A fault aborts the test.

#include "FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpusIsThere_data();
    void corpusIsThere();
    void replay_data();
    void replay();
};

namespace {

const QString FuzzDir = QStringLiteral(PELMORA_FUZZ_DIR);

QStringList inputsUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(FuzzDir + u'/' + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String("README.md")))
            files.append(path);
    }
    files.sort();
    return files;
}

} // namespace

// A moved folder would otherwise pass with nothing replayed.
void TestFuzzCorpus::corpusIsThere_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("MJK reader") << QStringLiteral("corpus/fuzz_mjk_reader");
    QTest::newRow("CSV fields") << QStringLiteral("corpus/fuzz_csv_fields");
}

void TestFuzzCorpus::corpusIsThere()
{
    QFETCH(QString, folder);
    QVERIFY2(!inputsUnder(folder).isEmpty(), qPrintable(FuzzDir + u'/' + folder));
}

// Every input goes through both targets: a file found for one is a fair
// input for the other, and the whole set takes well under a second.
void TestFuzzCorpus::replay_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("crashes")}) {
        for (const QString &path : inputsUnder(folder))
            QTest::newRow(qPrintable(QDir(FuzzDir).relativeFilePath(path))) << path;
    }
}

void TestFuzzCorpus::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();
    pelmora::fuzz::readMjkInput(input);
    pelmora::fuzz::splitCsvInput(input);
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzz_corpus.moc"
