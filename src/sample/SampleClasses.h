#pragma once

#include <QString>

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

// The made-up school's special-support class (特別支援学級): grade 9, this code.
inline const QString SupportClass = QStringLiteral("な");

struct SampleStaffing
{
    int staff = 0;
    int classes = 0;   // the special-support class among them when it has pupils
};

// The school row (見本小学校, or 見本中学校 for top grade 3) and its staff: the
// principal (also the row's PRINCIPAL), the vice-principal, a school nurse,
// an office clerk and a homeroom teacher for every class the pupils are in.
// Pupils in the special-support class make it a class of grade 9 with two
// teachers. Opens no transaction: the caller's write holds it all.
SampleStaffing addSchoolStaffAndClasses(DataSession &session, int topGrade, quint32 seed);

// Moves the last pupil (by attendance number) of the first and then every
// `every`-th class into the special-support class, up to the eight such a
// class has, keeping that class as KOURYU_CLASS, so that no class is left
// with a gap in its numbers. They are numbered there in the order of their
// grades. Returns how many moved.
int moveToSupportClass(DataSession &session, int every);

} // namespace pelmora::sample
