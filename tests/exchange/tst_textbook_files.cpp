// The textbook roster files on both engines: one file per class, the lines
// of today's pupils by attendance number, CP932 with CR LF, and refusals.
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "exchange/export/TextbookRosterFiles.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::exchange;

namespace {
// A fixed day, so the move-out dates built as offsets from it fall on a known side of it.
const QDate Today(2026, 6, 1);
}

class TestTextbookFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test gets a new empty register in init, and cleanup drops the session.
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }

    void pupil(int grade, const QVariant &classCode, int bangou, const QString &sei, const QString &mei,
               const QDate &moveOut = {})
    {
        test::TestSchool(s()).pupil({.grade = grade, .classCode = classCode, .bangou = bangou, .sei = sei, .mei = mei,
                                     .moveOut = moveOut});
    }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // An unopenable file reads as "(missing)", so an absent file cannot pass a comparison with
        // an empty QByteArray.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        m_session.reset();
    }

    void oneFilePerClass();
    void refusals();
};

void TestTextbookFiles::oneFilePerClass()
{
    pupil(2, u"1"_qs, 2, u"能登"_qs, u"ソラ"_qs);
    pupil(2, u"1"_qs, 1, u"山田"_qs, u"太郎"_qs);
    // This pupil moved out the day before, so the pupil is not listed.
    pupil(2, u"1"_qs, 3, u"佐藤"_qs, u"花"_qs, Today.addDays(-1));   // left
    pupil(2, u"1"_qs, 4, u"鈴木"_qs, QStringLiteral(""));             // an empty given name
    // Every pupil of 3-2 has left, yet 3-2.txt is still written, empty.
    pupil(3, u"2"_qs, 1, u"田中"_qs, u"一"_qs, Today.addDays(-30));   // the whole class left
    pupil(4, u"1"_qs, 1, u"高橋"_qs, u"翼"_qs);
    // The null class code gives this pupil no file at all.
    pupil(5, QVariant(), 1, u"転出"_qs, u"済"_qs, Today.addDays(-90)); // a class code no more

    const QString folder = m_dir.filePath(u"roster"_qs);
    QVERIFY(QDir().mkpath(folder));
    // The 300 stale bytes must be replaced, so the expected content below also shows that the file
    // is truncated.
    QFile stale(folder + u"/2-1.txt"_qs);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(300, 'x'));
    stale.close();

    // A junior high school: grades 1 to 3 only. The trailing separator is harmless.
    const QList<TextbookClass> written = writeTextbookRosterFiles(s(), folder + u'/', 3, Today);
    // The result lists each class file written, in grade order. Grade 4 is beyond the maximum of
    // 3, so it is not included.
    QCOMPARE(written, (QList<TextbookClass>{{2, u"1"_qs}, {3, u"2"_qs}}));
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{u"2-1.txt"_qs, u"3-2.txt"_qs}));
    // Lines come by attendance number, 1, 2, 4, with number 3 gone. The empty given name still
    // leaves the space after the family name.
    QCOMPARE(read(folder + u"/2-1.txt"_qs), text::encodeCp932(u"山田 太郎\r\n能登 ソラ\r\n鈴木 \r\n"_qs));
    QCOMPARE(read(folder + u"/3-2.txt"_qs), QByteArray());

    // An elementary school: grade 4 too.
    writeTextbookRosterFiles(s(), folder, 6, Today);
    // With 6 as the maximum grade, class 4-1 gets its file.
    QCOMPARE(read(folder + u"/4-1.txt"_qs), text::encodeCp932(u"高橋 翼\r\n"_qs));
}

void TestTextbookFiles::refusals()
{
    pupil(1, u"1"_qs, 1, u"山田"_qs, u"太郎"_qs);
    try {
        writeTextbookRosterFiles(s(), m_dir.filePath(u"missing"_qs), 6, Today);
        QFAIL("written into a missing folder");
    } catch (const Error &e) {
        // The message names the first file it could not create and the missing folder, and says no
        // roster file was written.
        QCOMPARE(e.message(), u"ファイル「%1」を作成できません（フォルダ「%2」がありません）。\n"
                              "名簿ファイルは1件も出力していません。"_qs.arg(
                                  m_dir.filePath(u"missing/1-1.txt"_qs), m_dir.filePath(u"missing"_qs)));
    }
    QVERIFY(!QFile::exists(m_dir.filePath(u"missing/1-1.txt"_qs)));

    const QString folder = m_dir.filePath(u"bad"_qs);
    QVERIFY(QDir().mkpath(folder));
    // 𠮷 has no CP932 form.
    pupil(1, u"2"_qs, 1, u"吉田"_qs, u"𠮷男"_qs);
    try {
        writeTextbookRosterFiles(s(), folder, 6, Today);
        QFAIL("a name without CP932 form should stop the files");
    } catch (const Error &e) {
        // The message begins with the class and the pupil's full name.
        QVERIFY2(e.message().startsWith(u"1年2組の児童生徒「吉田 𠮷男」："_qs), qPrintable(e.message()));
    }
    // The folder is still empty, so no file is created before every name has been encoded.
    QVERIFY(QDir(folder).isEmpty());   // read and encoded before the first file is written

    pupil(1, u".."_qs, 1, u"山田"_qs, u"次郎"_qs);
    // A class code of ".." also stops the files with an Error.
    QVERIFY_THROWS_EXCEPTION(Error, writeTextbookRosterFiles(s(), folder, 6, Today));
}

QTEST_GUILESS_MAIN(TestTextbookFiles)
#include "tst_textbook_files.moc"
