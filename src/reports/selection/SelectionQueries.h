#pragma once

#include "reports/selection/SelectionTable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pelmora {

class DataSession;

// The pupil selection's reads of the data tables, every value bound.
namespace selectionQueries {

// The working table's pupils: grades 1 to `topGrade`, enrolled on :SDATE,
// with their households (a missing one gives empty fields) and place
// names, in grade, class and number order; `columns` are names of the
// working table's columns (SelectionTable::columns()), fixed by the program.
QString enrolledPupils(int topGrade, const QStringList &columns);
QVariantMap enrolledParams(const QDate &day);

// The grades that have classes, within the school kind's grades.
QList<int> grades(DataSession &session, int topGrade);
// Every class name, in grade and class order.
QStringList classNames(DataSession &session);
// The class of that name: grade 0 and an empty code when there is none.
SelectionView classView(DataSession &session, const QString &className);

} // namespace selectionQueries
} // namespace pelmora
