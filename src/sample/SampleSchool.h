#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

// A register made up from fixed name lists with a fixed seed: the same
// pupils every run, so the benchmark's figures compare across runs. Written
// straight into the tables (the import of a sample file is the demo school's
// way, see DemoSchool), so the benchmark times the plain inserts.
struct SampleHousehold
{
    int id = 0;
    QString sei, seiYomi, father, fatherYomi, mother, motherYomi;
    QString zipcode, address, tel;
};

struct SamplePupil
{
    int householdId = 0;
    QString sei, mei, seiYomi, meiYomi;
    QDate birthday;
    bool boy = true;
    int grade = 1;
    QString classCode;
    int bangou = 0;
    int nendo = 0;
};

struct SampleSchool
{
    QList<SampleHousehold> households;
    QList<SamplePupil> pupils;
    int topGrade = 6;
    quint32 seed = 7737;

    // Pupils spread over grades 1..topGrade as the school year starting in
    // `year` has them; households get one to four children.
    static SampleSchool make(int households, int pupils, int topGrade = 6, int year = 2026, quint32 seed = 7737);

    // Writes households, pupils, the school row, its staff and the classes
    // with their teachers in one transaction.
    void store(DataSession &session) const;
};

} // namespace pelmora::sample
