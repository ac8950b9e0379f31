#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace pelmora {

// Breaks text into lines that fit a width. Japanese text may break between
// any two characters, runs of Latin letters and digits only at their ends;
// no line made by a break starts with "。" or "、" (the character before
// goes down with it, or the mark hangs when the line would be left empty).
// A line feed always starts a new line.
class LineBreaker
{
public:
    using Measure = std::function<qreal(QStringView)>;

    static QStringList breakLines(const QString &text, qreal width, const Measure &measure);
    static bool mayNotStartLine(QChar c);

private:
    LineBreaker(QStringView paragraph, qreal width, const Measure &measure);

    void appendLines(QStringList &lines);
    qsizetype fittingEnd(qsizetype start) const;
    qsizetype keepWordsWhole(qsizetype start, qsizetype end) const;
    qsizetype keepMarksOffLineStart(qsizetype start, qsizetype end) const;
    qsizetype nextBoundary(qsizetype i) const;
    qsizetype previousBoundary(qsizetype i) const;

    QStringView m_text;
    qreal m_width;
    const Measure &m_measure;
};

// The characters of `text` as a reader counts them: a base letter and its
// combining marks, or a surrogate pair, make one.
QStringList splitGraphemes(const QString &text);

} // namespace pelmora
