/*
 * Checks LineBreaker::breakLines with a measure that makes every character the same width. Each
 * data row gives a text, a line width and the lines expected back, and breaksLines compares the
 * result with them. It then checks that no line after the first begins with a character that
 * mayNotStartLine rejects. The rows cover breaks between any two characters, a full stop or comma
 * taking the character before it down, a mark that stays on a line that would otherwise be empty,
 * line feeds, whole Latin words, a word longer than the line, and surrogate pairs.
 */
#include "reports/engine/LineBreaker.h"

#include <QTest>

using namespace pelmora;

// Every character is 10 wide, so a width of 50 holds five characters.
static qreal fixedWidth(QStringView text)
{
    // The width counts UTF-16 code units, so a surrogate pair measures 20. Then あいうえ𠮷 measures 60
    // and cannot fit in 50.
    return 10.0 * text.size();
}

class TestLineBreaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breaksLines_data();
    void breaksLines();
};

void TestLineBreaker::breaksLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("fits") << u"あいう"_qs << 50.0 << QStringList{u"あいう"_qs};
    QTest::newRow("breaks between any characters")
        << u"あいうえおかきくけこさ"_qs << 50.0 << QStringList{u"あいうえお"_qs, u"かきくけこ"_qs, u"さ"_qs};
    // あいうえお fills the 50 exactly, so 。 would open the second line. Instead お goes down with it,
    // and the first line keeps four characters.
    QTest::newRow("full stop carries the character before it down")
        << u"あいうえお。かき"_qs << 50.0 << QStringList{u"あいうえ"_qs, u"お。かき"_qs};
    QTest::newRow("comma carries the character before it down")
        << u"あいうえお、かき"_qs << 50.0 << QStringList{u"あいうえ"_qs, u"お、かき"_qs};
    // At width 40 a line holds four characters. え moves down with both marks, so the second line
    // is え、。か and its width is still 40.
    QTest::newRow("two marks go down together")
        << u"あいうえ、。かき"_qs << 40.0 << QStringList{u"あいう"_qs, u"え、。か"_qs, u"き"_qs};
    // At width 10 one character fits. Carrying あ down would leave the first line empty, so 。 stays
    // on it and that line runs 20 wide.
    QTest::newRow("mark hangs when the line would be left empty")
        << u"あ。い"_qs << 10.0 << QStringList{u"あ。"_qs, u"い"_qs};
    QTest::newRow("line feed starts a new line")
        << u"あい\nう"_qs << 50.0 << QStringList{u"あい"_qs, u"う"_qs};
    // ab cdef measures 70, so the break falls at the space, and the space appears on neither line.
    QTest::newRow("latin words stay whole")
        << u"ab cdef"_qs << 50.0 << QStringList{u"ab"_qs, u"cdef"_qs};
    // abcdefgh has no space and measures 80, so it is cut after the five characters that fit in
    // 50.
    QTest::newRow("a word longer than the line is cut")
        << u"abcdefgh"_qs << 50.0 << QStringList{u"abcde"_qs, u"fgh"_qs};
    // Splitting the pair would give あいうえ plus half a pair at 50, yet the whole pair goes down.
    QTest::newRow("surrogate pair stays whole")
        << u"あいうえ𠮷"_qs << 50.0 << QStringList{u"あいうえ"_qs, u"𠮷"_qs};
}

void TestLineBreaker::breaksLines()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(QStringList, lines);

    const QStringList broken = LineBreaker::breakLines(text, width, fixedWidth);
    QCOMPARE(broken, lines);
    // The loop starts at 1 because the first line may begin with anything. Empty lines are skipped
    // because front() needs a character.
    for (qsizetype i = 1; i < broken.size(); ++i) {
        if (!broken.at(i).isEmpty())
            QVERIFY2(!LineBreaker::mayNotStartLine(broken.at(i).front()), qPrintable(broken.at(i)));
    }
}

QTEST_APPLESS_MAIN(TestLineBreaker)
#include "tst_line_breaker.moc"
