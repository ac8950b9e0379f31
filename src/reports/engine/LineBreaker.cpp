/*
 * Breaks text into lines that fit a width under the given measure. Each paragraph is filled
 * greedily, boundary by boundary. The break is then moved back to keep Latin words whole, and
 * moved again so that 。 and 、 never begin a line. Boundaries skip low surrogates and non-spacing
 * marks, so a character stays together with its marks. splitGraphemes gives the clusters that
 * JustifiedText spreads.
 */
#include "reports/engine/LineBreaker.h"

#include <QTextBoundaryFinder>

namespace pelmora {

namespace {

bool isWordChar(QChar c)
{
    // Word characters are letters and digits below U+0250. Text in other scripts may break between
    // any two characters.
    return c.unicode() < 0x0250 && c.isLetterOrNumber();
}

bool isBoundary(QStringView text, qsizetype i)
{
    // The two ends of the text are always boundaries.
    if (i <= 0 || i >= text.size())
        return true;
    const QChar c = text.at(i);
    return !c.isLowSurrogate() && c.category() != QChar::Mark_NonSpacing;
}

} // namespace

bool LineBreaker::mayNotStartLine(QChar c)
{
    return c == u'。' || c == u'、';
}

QStringList LineBreaker::breakLines(const QString &text, qreal width, const Measure &measure)
{
    QStringList lines;
    QString normalised = text;
    // CRLF becomes LF first, so a Windows line end gives one break and leaves no carriage return
    // on the line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QStringView paragraph : QStringView(normalised).split(u'\n'))
        LineBreaker(paragraph, width, measure).appendLines(lines);
    return lines;
}

LineBreaker::LineBreaker(QStringView paragraph, qreal width, const Measure &measure)
    : m_text(paragraph), m_width(width), m_measure(measure)
{
}

void LineBreaker::appendLines(QStringList &lines)
{
    // An empty paragraph still gives one empty line, so blank lines are kept.
    if (m_text.isEmpty()) {
        lines.append(QString());
        return;
    }
    qsizetype start = 0;
    while (start < m_text.size()) {
        qsizetype end = fittingEnd(start);
        // The last piece of a paragraph needs no adjusting. Any other break may be moved by the
        // word rule and the mark rule.
        if (end < m_text.size())
            end = keepMarksOffLineStart(start, keepWordsWhole(start, end));
        QStringView line = m_text.mid(start, end - start);
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line.toString());
        start = end;
        // Blanks at a break belong to neither line.
        while (start < m_text.size() && m_text.at(start) == u' ')
            ++start;
    }
}

qsizetype LineBreaker::fittingEnd(qsizetype start) const
{
    // The first boundary is taken even if it overflows, so every line moves forward by at least
    // one character.
    qsizetype best = nextBoundary(start); // a line holds at least one character
    // Past the end, nextBoundary returns size + 1, which stops the loop.
    for (qsizetype end = nextBoundary(best); end <= m_text.size(); end = nextBoundary(end)) {
        if (m_measure(m_text.mid(start, end - start)) > m_width)
            break;
        best = end;
    }
    return best;
}

qsizetype LineBreaker::keepWordsWhole(qsizetype start, qsizetype end) const
{
    // Only a break inside a word moves. For "ab cdef" with the end inside "cdef", the end goes
    // back to where "cdef" starts.
    if (!isWordChar(m_text.at(end - 1)) || !isWordChar(m_text.at(end)))
        return end;
    qsizetype wordStart = end - 1;
    while (wordStart > start && isWordChar(m_text.at(wordStart - 1)))
        --wordStart;
    // A word longer than the line is broken where it must be.
    return wordStart > start ? wordStart : end;
}

qsizetype LineBreaker::keepMarksOffLineStart(qsizetype start, qsizetype end) const
{
    qsizetype pushed = end;
    // Each step carries one more character down along with the marks. For "あい。" breaking just
    // before 。, the end moves back to before い.
    while (pushed < m_text.size() && mayNotStartLine(m_text.at(pushed))) {
        const qsizetype before = previousBoundary(pushed);
        if (before <= start) {
            // Nothing left to carry down: the marks hang on this line.
            qsizetype hung = end;
            while (hung < m_text.size() && mayNotStartLine(m_text.at(hung)))
                ++hung;
            return hung;
        }
        pushed = before;
    }
    return pushed;
}

qsizetype LineBreaker::nextBoundary(qsizetype i) const
{
    if (i >= m_text.size())
        return m_text.size() + 1;
    do {
        ++i;
    } while (!isBoundary(m_text, i));
    return i;
}

qsizetype LineBreaker::previousBoundary(qsizetype i) const
{
    // The search stops at 0, the start of the paragraph.
    do {
        --i;
    } while (i > 0 && !isBoundary(m_text, i));
    return i;
}

QStringList splitGraphemes(const QString &text)
{
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        parts.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return parts;
}

} // namespace pelmora
