// The document runs of the workbench over scripted fakes: the message
// before each kind, the whole-list questions and what each answer leads to,
// the one-PDF run, and what a refused or failing run leaves.
#include "classwork/documents/DocumentRun.h"
#include "common/Error.h"

#include <QtTest>

#include <stdexcept>

using namespace pelmora;
using namespace pelmora::documents;

namespace {

// Form1Message is the notice expected before form 1 (Youroku1), and DuplexMessage the one before
// form 2, the health check and the survey; the textbook gets neither, as messageBeforeEachKind
// checks.
const QString Form1Message = u"帳票をプレビュー表示します．\n\nプリンタをＡ４縦に設定して印刷してください．"_qs;
const QString DuplexMessage = u"帳票をプレビュー表示します．\n\nプリンタをＡ４縦の両面印刷に設定して印刷してください．"_qs;
// AskPupils is the per-pupil question expected for Youroku1 and Youroku2, and AskChildren the one
// for Kenshin and Tyousa; AskAll follows only a yes to either.
const QString AskPupils = u"次の児童生徒の印刷を続けますか？"_qs;
const QString AskChildren = u"次の児童の印刷を続けますか？"_qs;
const QString AskAll = u"最後まで一気に連続印刷しますか？"_qs;

// One log for the three fakes, so the order across them shows.
struct Fakes : PupilCursor, SheetTarget, RunDialog
{
    // The cursor is just an index against a count: atEnd holds once at reaches pupils, so with
    // pupils 0 the list is at its end from the start.
    int pupils = 0;
    int at = 0;
    // Answers are taken from the front by ask; running out throws std::logic_error, so a run that
    // asks more than scripted fails, and wholeList checks the list is empty afterwards to catch
    // one that asks fewer.
    QList<bool> answers;
    QStringList log;
    // The name is compared whole with the logged step, e.g. "print" or "fill 2"; the step is
    // logged before it throws, so the failing step is the log's last but one entry.
    QString failOn;   // a sheet step that throws

    // Resetting to 0 is what lets wholeList see the run restart at "fill 1" although the test
    // leaves the cursor at 1.
    void first() override { at = 0; }
    void next() override { ++at; }
    bool atEnd() const override { return at >= pupils; }

    void step(const QString &what)
    {
        log << what;
        if (what == failOn)
            throw Error(u"表計算エンジンが応答しません。"_qs);
    }
    void open() override { step(u"open"_qs); }
    // The log numbers pupils from 1: with at 0 this logs "fill 1".
    void fillCurrent() override { step(u"fill %1"_qs.arg(at + 1)); }
    void fillBlank() override { step(u"blank"_qs); }
    void preview() override { step(u"preview"_qs); }
    void print() override { step(u"print"_qs); }
    void hide() override { step(u"hide"_qs); }
    void close() override { step(u"close"_qs); }
    void keep() override { step(u"keep"_qs); }
    void writeKept() override { step(u"write"_qs); }

    // Messages and questions are logged directly, not through step, so failOn never matches them.
    void inform(const QString &text) override { log << u"inform "_qs + text; }
    bool ask(const QString &question) override
    {
        log << u"ask "_qs + question;
        if (answers.isEmpty())
            throw std::logic_error("asked more than the script answers");
        return answers.takeFirst();
    }
};

// Turns the pipe-joined expectation into the log's list form: "open|close" becomes {"open",
// "close"}.
QStringList steps(const QString &text)
{
    return text.split(u'|');
}

} // namespace

// Each test passes one Fakes as cursor, sheet and dialog, then compares the single log, so the
// order of calls across all three is checked.
class TestDocumentRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pupils");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("expected");   // after the message
        // Every whole-list run starts the same way: the first pupil is only previewed, then
        // hidden, before any question.
        const QString first = u"open|fill 1|preview|hide|"_qs;
        QTest::newRow("no at the first question")
            << int(DocumentKind::Youroku1) << 3 << QList<bool>{false} << first + u"ask "_qs + AskPupils + u"|close"_qs;
        // Four pupils, yes and yes: after pupil 1 both questions are asked once, then pupils 2 to
        // 4 are filled, printed and hidden with no further question.
        QTest::newRow("yes to print the rest at once")
            << int(DocumentKind::Youroku2) << 4 << QList<bool>{true, true}
            << first + u"ask "_qs + AskPupils + u"|ask "_qs + AskAll
                   + u"|fill 2|print|hide|fill 3|print|hide|fill 4|print|hide|close"_qs;
        // A no to AskAll prints only the next pupil and asks both questions again; with 3 pupils
        // the four answers are used up after pupil 2, and pupil 3 ends the list, so close follows
        // with no question.
        QTest::newRow("asked again before each pupil")
            << int(DocumentKind::Kenshin) << 3 << QList<bool>{true, false, true, false}
            << first + u"ask "_qs + AskChildren + u"|ask "_qs + AskAll + u"|fill 2|print|hide|ask "_qs + AskChildren
                   + u"|ask "_qs + AskAll + u"|fill 3|print|hide|close"_qs;
        // A no to the per-pupil question after going on closes the book before pupil 3.
        QTest::newRow("no after going on a while")
            << int(DocumentKind::Tyousa) << 3 << QList<bool>{true, false, false}
            << first + u"ask "_qs + AskChildren + u"|ask "_qs + AskAll + u"|fill 2|print|hide|ask "_qs + AskChildren
                   + u"|close"_qs;
        // The list ends after the first pupil, so nothing is asked and the empty script is never
        // touched.
        QTest::newRow("a class of one") << int(DocumentKind::Youroku1) << 1 << QList<bool>{}
                                        << u"open|fill 1|preview|hide|close"_qs;
    }
    void wholeList()
    {
        QFETCH(int, kind);
        QFETCH(int, pupils);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, expected);
        Fakes f;
        f.pupils = pupils;
        f.at = 1;   // the run starts from the first pupil wherever the list stood
        f.answers = answers;
        runDocument(DocumentKind(kind), DocumentMode::WholeList, f, f, f);
        // The message is skipped here because its text depends on the kind; only its being first
        // is checked.
        QCOMPARE(f.log.mid(1), steps(expected));
        QVERIFY(f.log.first().startsWith(u"inform "_qs));
        QVERIFY(f.answers.isEmpty());
    }

    void messageBeforeEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // With the cursor at 1 the current pupil logs as "fill 2"; the leading pipe lets this
        // follow a message, and mid(1) drops it for the textbook, which has none.
        const QString one = u"|open|fill 2|preview|close"_qs;
        QTest::newRow("form 1 blank") << int(DocumentKind::Youroku1) << int(DocumentMode::Blank)
                                      << u"inform "_qs + Form1Message + u"|open|blank|preview|close"_qs;
        QTest::newRow("form 1") << int(DocumentKind::Youroku1) << int(DocumentMode::CurrentPupil)
                                << u"inform "_qs + Form1Message + one;
        QTest::newRow("form 2 blank") << int(DocumentKind::Youroku2) << int(DocumentMode::Blank)
                                      << u"inform "_qs + DuplexMessage + u"|open|blank|preview|close"_qs;
        QTest::newRow("health check") << int(DocumentKind::Kenshin) << int(DocumentMode::CurrentPupil)
                                      << u"inform "_qs + DuplexMessage + one;
        QTest::newRow("survey") << int(DocumentKind::Tyousa) << int(DocumentMode::CurrentPupil)
                                << u"inform "_qs + DuplexMessage + one;
        QTest::newRow("textbook: no message") << int(DocumentKind::Textbook) << int(DocumentMode::CurrentPupil)
                                              << one.mid(1);
    }
    void messageBeforeEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        Fakes f;
        f.pupils = 3;
        f.at = 1;   // the current pupil stays current
        runDocument(DocumentKind(kind), DocumentMode(mode), f, f, f);
        QCOMPARE(f.log, steps(expected));
        // The single-pupil run must not move the cursor.
        QCOMPARE(f.at, 1);
    }

    void wholeListToOnePdf()
    {
        Fakes f;
        f.pupils = 3;
        // Three pupils give a count of 3; each is filled and kept with no preview, print or
        // question, and the kept sheets are written once, before close.
        QCOMPARE(runWholeListToPdf(DocumentKind::Tyousa, f, f), 3);
        QCOMPARE(f.log, steps(u"open|fill 1|keep|fill 2|keep|fill 3|keep|write|close"_qs));
    }

    void refusedRunsOpenNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pupils");
        // Each row must throw Error: the textbook over a whole list, a blank health check, a whole
        // list of no pupils, and a current-pupil run over an empty list.
        QTest::newRow("textbook for the whole list") << int(DocumentKind::Textbook) << int(DocumentMode::WholeList) << 3;
        QTest::newRow("blank health check") << int(DocumentKind::Kenshin) << int(DocumentMode::Blank) << 3;
        QTest::newRow("empty list") << int(DocumentKind::Youroku1) << int(DocumentMode::WholeList) << 0;
        QTest::newRow("no current pupil") << int(DocumentKind::Textbook) << int(DocumentMode::CurrentPupil) << 0;
    }
    void refusedRunsOpenNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, pupils);
        Fakes f;
        f.pupils = pupils;
        QVERIFY_THROWS_EXCEPTION(Error, runDocument(DocumentKind(kind), DocumentMode(mode), f, f, f));
        // An empty log shows the refusal came before both the message and open.
        QVERIFY(f.log.isEmpty());
    }

    void aFailingStepClosesTheBook()
    {
        Fakes f;
        f.pupils = 3;
        // Two yeses carry the run into printing pupil 2, where the print throws; the same Error
        // must come out unchanged, after exactly one close.
        f.answers = {true, true};
        f.failOn = u"print"_qs;
        try {
            runDocument(DocumentKind::Youroku1, DocumentMode::WholeList, f, f, f);
            QFAIL("the failed print was passed over");
        } catch (const Error &e) {
            QCOMPARE(e.message(), u"表計算エンジンが応答しません。"_qs);
        }
        QCOMPARE(f.log.last(), u"close"_qs);
        QCOMPARE(f.log.count(u"close"_qs), 1);
    }
};

QTEST_GUILESS_MAIN(TestDocumentRun)
#include "tst_document_run.moc"
