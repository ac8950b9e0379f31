#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace pelmora {

class PageContent;
class Report;

namespace test {

// The texts a page prints inside `area`, in reading order: line by line
// (texts on one baseline), left to right, lines separated by "|" and the
// blanks left out, since spread text comes out a character at a time.
QString textIn(const PageContent &page, const QRectF &area);
// Lays the report out from its first record: every page, at most `most`.
std::vector<PageContent> layoutAllPages(Report &report, int most = 50);
// Whether any rule of the page runs inside `area`.
bool hasRulesIn(const PageContent &page, const QRectF &area);
// Texts that print over one another on one baseline, or are cut at their
// box, as "text at x, y" lines; empty when every text stands whole and apart.
QStringList overprintedOrCutTexts(const PageContent &page);

} // namespace test
} // namespace pelmora
