#pragma once

#include <QString>

namespace pelmora {

class DataSession;

// The school's facts (the one row of school_mst) as the program keeps them
// after reading: the kind decides the grade range of every operation.
struct SchoolInfo
{
    int code = 0;              // SCHOOL_ID
    QString kind;              // "小学校" or "中学校"
    QString name;
    QString zipcode;
    QString address;
    QString tel;
    QString fax;
    QString branchName;
    QString branchAddress;
    QString principal;
    bool present = false;      // false while school_mst has no row

    // 6 for 小学校, 3 for 中学校; 6 when the kind is unknown.
    int topGrade() const;

    // Reads the row; a missing row gives present == false.
    static SchoolInfo read(DataSession &session);

    // Takes the first row's fields into these values; a null field (or a
    // missing row) leaves its value as it was, so the facts read at sign-in
    // survive a school row that is still being filled in.
    void GetSchoolInfo(DataSession &session);
};

} // namespace pelmora
