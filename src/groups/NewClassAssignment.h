#pragma once

#include "records/RecordSearch.h"

#include <QList>
#include <QStringList>

namespace pelmora {

class DataSession;

// Next year's classes (新組), one grade at a time: the grid lists every pupil
// recorded in the grade, left or not, and 新組確定 makes each pupil's 新組
// the class.
namespace newClassAssignment {

// The grades the selector offers after its fixed "0": every grade of the
// classes except the special-support grade 9, ascending.
QList<int> gradeChoices(DataSession &session);
// The selector's text as a grade; throws pelmora::Error for a text that is
// no whole number.
int gradeOf(const QString &text);

// Throws pelmora::Error when class_mst has no class of the grade: there is
// nothing to move pupils into, and a backup for it would be wasted.
void requireClasses(DataSession &session, int grade);

SqlCondition pupilsOfGrade(int grade);
QStringList pupilOrder();   // GAKUNEN, CLASS, BANGOU

// Moves every pupil of the grade with a 新組 into it and empties the 新組;
// the others keep both. Returns how many moved. Posts as if row by row: a
// row the engine refuses stops the pass with an Error naming the pupil, the
// rows before it keep their new class.
int apply(DataSession &session, int grade);

} // namespace newClassAssignment

} // namespace pelmora
