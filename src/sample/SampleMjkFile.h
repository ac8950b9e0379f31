#pragma once

#include <QByteArray>
#include <QDate>

// A made-up MJK pupil file of a whole school, for trying the import, for
// demonstrations, tests and the benchmark. The same options give the same
// file byte for byte.
//
// Households have one to four children in different grades, now and then
// twins; guardians are given as father, as mother alone or as 氏２ (a
// grandparent); districts follow the postal codes of the seeded region, each
// with walking-group areas and groups numbered 1, 2, …; some pupils carry a
// class PTA role; most have one or two kindergartens. Some telephone numbers
// and street numbers are typed in full width, a few households have no
// telephone, and pupils born from May 2019 have the era 令.
namespace pelmora::sample {

struct SampleMjkOptions
{
    int pupils = 600;
    int topGrade = 6;       // 3 for a junior high school
    int schoolYear = 0;     // 0: the school year of today (from April)
    quint32 seed = 7737;
};

// The file in CP932 with CR LF line ends.
QByteArray makeSampleMjkFile(const SampleMjkOptions &options);

} // namespace pelmora::sample
