/*
 * Builds the SQL text and the bound parameters for each kind of summary row, and runs them through
 * CountStatements. sql() puts together one SELECT of seven conditional counts (boys, girls, total,
 * their special-support counterparts, and households) over student_mst. It adds a WHERE that
 * depends on the row kind, then the enrolled-on-date lines. params() binds only the placeholders
 * that the row's WHERE uses. CountStatements prepares one statement per kind up front, in CountRow
 * order, and count() picks the statement by the enum value, reads the single result row into
 * EnrolmentCounts and finishes the query.
 */
#include "reports/count/CountQueries.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>
#include <QStringList>

namespace pelmora {
namespace countQueries {

namespace {

// A pupil without KOURYU_CLASS is an ordinary pupil, whether the field is
// empty or null.
const QString Ordinary = QStringLiteral("COALESCE(KOURYU_CLASS, '') = ''");
// Because of the COALESCE, a null KOURYU_CLASS falls on the Ordinary side, so each pupil matches
// exactly one of the two conditions.
const QString Special = QStringLiteral("COALESCE(KOURYU_CLASS, '') <> ''");

QString countWhen(const QString &condition)
{
    // COUNT skips NULLs, so only rows that meet the condition are counted; countWhen("SEX") counts
    // the rows where SEX is true.
    return QStringLiteral("COUNT(CASE WHEN %1 THEN 1 ELSE NULL END)").arg(condition);
}

QString line(const QString &expression, const char *alias, bool last = false)
{
    // Each column ends with a comma except the last one, which ends with a blank, so the joined
    // list is valid before FROM.
    return expression + QStringLiteral(" AS ") + QLatin1String(alias) + (last ? QStringLiteral(" ") : QStringLiteral(","));
}

// Ordinary pupils apart from the special ones (an ordinary class, a subtotal).
QStringList regularCounts()
{
    // The Ordinary test gates all three columns, so a pupil with a KOURYU_CLASS is counted only in
    // the Toku_ columns.
    return {line(countWhen(QStringLiteral("SEX AND ") + Ordinary), "man"),
            line(countWhen(QStringLiteral("NOT SEX AND ") + Ordinary), "Woman"),
            line(countWhen(Ordinary), "TOTAL")};
}

// Everyone alike (a special-support class, the school's total).
QStringList plainCounts()
{
    // TOTAL is COUNT(*), so every row that the WHERE matches counts, special or not.
    return {line(countWhen(QStringLiteral("SEX")), "man"), line(countWhen(QStringLiteral("NOT SEX")), "Woman"),
            line(QStringLiteral("COUNT(*)"), "TOTAL")};
}

// These columns are added to every row kind, so in plain rows the special pupils appear in both
// TOTAL and Toku_Total.
QStringList specialCounts()
{
    return {line(countWhen(QStringLiteral("SEX AND ") + Special), "Toku_man"),
            line(countWhen(QStringLiteral("NOT SEX AND ") + Special), "Toku_Woman"),
            line(countWhen(Special), "Toku_Total")};
}

QString householdCount()
{
    // BROTHER_ORDER = 1 keeps one pupil per household; last is true because this is always the
    // final column.
    return line(countWhen(QStringLiteral("BROTHER_ORDER = 1")), "PTA", true);
}

QStringList whereLines(CountRow row, int topGrade)
{
    switch (row) {
    case CountRow::OrdinaryClass:
        // Both the class's own pupils and those whose KOURYU_CLASS names it match :KUMI, and the
        // parentheses keep the grade test over both; the Ordinary and Special columns then
        // separate the two groups.
        return {QStringLiteral("WHERE (GAKUNEN = :NEN AND (CLASS = :KUMI OR KOURYU_CLASS = :KUMI))")};
    case CountRow::SupportClass:
        // No :NEN here: the class is limited only by the grade range that idioms::gradeRangeLine
        // derives from topGrade.
        return {QStringLiteral("WHERE CLASS = :KUMI"), idioms::gradeRangeLine(topGrade)};
    case CountRow::GradeSubtotal:
        return {QStringLiteral("WHERE GAKUNEN = :NEN")};
    case CountRow::Total:
        return {idioms::gradeRangeLine(topGrade, {}, idioms::Lead::Where)};
    }
    // An out-of-range CountRow gets no WHERE lines.
    return {};
}

} // namespace

QString sql(CountRow row, int topGrade)
{
    QStringList lines{QStringLiteral("SELECT")};
    // Support classes and the total count every pupil in their first three columns, while ordinary
    // classes and subtotals count only ordinary pupils there.
    const bool plain = row == CountRow::SupportClass || row == CountRow::Total;
    lines << (plain ? plainCounts() : regularCounts());
    lines << specialCounts() << householdCount();
    lines << QStringLiteral("FROM student_mst") << whereLines(row, topGrade) << idioms::enrolledOnLines();
    return lines.join(u'\n');
}

QVariantMap params(CountRow row, int grade, const QString &classCode, const QDate &referenceDate)
{
    // A grade-3 class "1" binds :NEN 3 and :KUMI "1"; Total binds neither, so its grade and class
    // code are ignored.
    QVariantMap values = idioms::enrolledOnParams(referenceDate);
    if (row == CountRow::OrdinaryClass || row == CountRow::GradeSubtotal)
        values.insert(QStringLiteral(":NEN"), grade);
    if (row == CountRow::OrdinaryClass || row == CountRow::SupportClass)
        values.insert(QStringLiteral(":KUMI"), classCode);
    return values;
}

} // namespace countQueries

CountStatements::CountStatements(DataSession &session, int topGrade, const QDate &referenceDate)
    : m_referenceDate(referenceDate)
{
    // This order must match the declaration of CountRow, because count() indexes m_statements by
    // size_t(row).
    const CountRow rows[] = {CountRow::OrdinaryClass, CountRow::SupportClass, CountRow::GradeSubtotal, CountRow::Total};
    m_statements.reserve(std::size(rows));
    for (CountRow row : rows)
        m_statements.emplace_back(session, countQueries::sql(row, topGrade));
}

EnrolmentCounts CountStatements::count(CountRow row, int grade, const QString &classCode)
{
    QSqlQuery &query = m_statements.at(size_t(row)).run(countQueries::params(row, grade, classCode, m_referenceDate));
    const auto value = [&query](const char *alias) { return query.value(QLatin1String(alias)).toInt(); };
    EnrolmentCounts counts;
    // With no result row, every count stays 0.
    if (nextRow(query)) {
        counts.boys = value("man");
        counts.girls = value("Woman");
        counts.total = value("TOTAL");
        counts.specialBoys = value("Toku_man");
        counts.specialGirls = value("Toku_Woman");
        counts.specialTotal = value("Toku_Total");
        counts.households = value("PTA");
    }
    // Frees the connection for the next statement.
    query.finish();
    return counts;
}

} // namespace pelmora
