#pragma once

#include <QString>

namespace pelmora {

// How a file's name names its pupil: 学年-組-出席番号 ("3-1-07.jpg") or the
// pupil's id ("1234.jpg").
enum class PhotoMatch { Number, Id };

// What a file's name says. A name that says nothing the mode reads is
// not valid.
struct PhotoName
{
    bool valid = false;
    int grade = 0;        // Number: 9 names a special-support class by its code
    QString classCode;    // Number: as classKey() gives it
    int number = 0;       // Number: 出席番号
    qint64 id = 0;        // Id
};

// Reads the name of a file (its folders and suffix are ignored). Full-width
// digits and letters count as their half-width forms; the three parts of
// a number name may be parted by any mark that is not a letter or digit
// ("-", "_", a blank, "・") or by 年, 組 and 番: "3-1-07", "３_１_７",
// "3年1組7番", "3年ひ組05番".
PhotoName parsePhotoName(const QString &fileName, PhotoMatch match);

// A class code as names and the register are compared: full-width forms
// as half-width, and a code of digits without its leading zeros ("01" is
// class "1").
QString classKey(const QString &classCode);

} // namespace pelmora
