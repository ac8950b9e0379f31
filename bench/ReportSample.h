#pragma once

#include <QtGlobal>

namespace pelmora {

class DataSession;
struct SampleSchool;

// What the printed forms show beyond the sample register: the school row,
// districts, walking groups and clubs, telephone contacts, second address
// lines, sibling order and text, a special-support class (grade 9) with a
// few pupils from the regular classes, and some pupils who have left.
// Call after SampleSchool::store(); one transaction.
void addReportDetails(DataSession &session, const SampleSchool &school, quint32 seed = 7737);

} // namespace pelmora
