#pragma once

#include "reports/common/PreparedQuery.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace pelmora {

class DataSession;

// The counts of one row of the enrolment summary, among the pupils enrolled
// on the reference date. "Special" pupils are those of a special-support
// class (their KOURYU_CLASS names the regular class they join).
struct EnrolmentCounts
{
    int boys = 0;           // man
    int girls = 0;          // Woman
    int total = 0;          // TOTAL
    int specialBoys = 0;    // Toku_man
    int specialGirls = 0;   // Toku_Woman
    int specialTotal = 0;   // Toku_Total
    int households = 0;     // PTA: the eldest pupil of each household
};

// The rows of the summary and what each counts.
enum class CountRow {
    OrdinaryClass, // its regular pupils; its special ones apart
    SupportClass,  // a grade-9 class: all its own pupils, grades 1 to the top
    GradeSubtotal, // every class of one grade
    Total,         // the whole school, grades 1 to the top
};

namespace countQueries {

// The statement of a row kind; the top grade is a number of the program's
// own, the grade, class code and date are bound (see params()).
QString sql(CountRow row, int topGrade);
QVariantMap params(CountRow row, int grade, const QString &classCode, const QDate &referenceDate);

} // namespace countQueries

// The statements of every row kind for one run of the summary, each
// prepared once and run again for every row of its kind.
class CountStatements
{
public:
    // Throws pelmora::Error.
    CountStatements(DataSession &session, int topGrade, const QDate &referenceDate);

    // Runs the row's count; throws pelmora::Error.
    EnrolmentCounts count(CountRow row, int grade, const QString &classCode = {});

private:
    QDate m_referenceDate;
    std::vector<PreparedQuery> m_statements; // in CountRow order
};

} // namespace pelmora
