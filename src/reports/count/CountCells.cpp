/*
 * Turns one set of enrolment counts into the seven texts a summary row prints, choosing the
 * bracket style by the kind of row.
 */
#include "reports/count/CountCells.h"

#include "data/era/EraFormat.h"
#include "reports/count/CountTexts.h"

namespace pelmora::countCells {

namespace {

QString number(int n)
{
    return QString::number(n);
}

QString enclosed(int n, QChar open, QChar close)
{
    return open + QString::number(n) + close;
}

QString whenAny(int n, QChar open, QChar close)
{
    // A count of zero or less leaves the bracket empty: 3 gives "[3]" in an ordinary row, while 0
    // gives an empty text.
    return n > 0 ? enclosed(n, open, close) : QString();
}

} // namespace

CountCellTexts ordinary(const EnrolmentCounts &c)
{
    return {number(c.boys),  whenAny(c.specialBoys, u'[', u']'),  number(c.girls), whenAny(c.specialGirls, u'[', u']'),
            number(c.total), whenAny(c.specialTotal, u'[', u']'), number(c.households)};
}

CountCellTexts supportClass(const EnrolmentCounts &c)
{
    // A support class encloses even a zero count, as "(0)", and leaves all three bracket cells
    // empty.
    return {enclosed(c.boys, u'(', u')'),  QString(), enclosed(c.girls, u'(', u')'), QString(),
            enclosed(c.total, u'(', u')'), QString(), enclosed(c.households, u'(', u')')};
}

CountCellTexts total(const EnrolmentCounts &c)
{
    // Works as ordinary() does but with round brackets, since the total's special pupils lie
    // within its numbers.
    return {number(c.boys),  whenAny(c.specialBoys, u'(', u')'),  number(c.girls), whenAny(c.specialGirls, u'(', u')'),
            number(c.total), whenAny(c.specialTotal, u'(', u')'), number(c.households)};
}

QString subtotalLabel(int grade)
{
    return QString::number(grade) + countTexts::SubtotalSuffix;
}

QString referenceDateLine(const QDate &date)
{
    return eraDateText(date, true) + countTexts::AsOf;
}

} // namespace pelmora::countCells
