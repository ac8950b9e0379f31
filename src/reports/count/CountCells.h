#pragma once

#include "reports/count/CountQueries.h"

#include <QDate>
#include <QString>

namespace pelmora {

// What a summary row prints in its count cells: each of boys, girls and
// total has a number and a bracket beside it.
struct CountCellTexts
{
    QString boys, boysBracket;
    QString girls, girlsBracket;
    QString total, totalBracket;
    QString households;

    bool operator==(const CountCellTexts &) const = default;
};

namespace countCells {

// An ordinary class or a grade's subtotal: plain numbers, the special
// pupils beside them as "[n]" (outside the number) when there are any.
CountCellTexts ordinary(const EnrolmentCounts &counts);
// A special-support class: its own pupils as "(n)" (already counted within
// the classes they join); no brackets.
CountCellTexts supportClass(const EnrolmentCounts &counts);
// The school's total: everyone as plain numbers, the special pupils beside
// them as "(n)" (within the number) when there are any.
CountCellTexts total(const EnrolmentCounts &counts);

// "1 年計".
QString subtotalLabel(int grade);
// The reference date in era form, numbers in two places: "令和 8年 4月 1日現在".
QString referenceDateLine(const QDate &date);

} // namespace countCells
} // namespace pelmora
