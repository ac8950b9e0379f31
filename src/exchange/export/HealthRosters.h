#pragma once

#include "spreadsheet/SpreadsheetBook.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {
class DataSession;
}

// The rosters handed to the health-check examiners: the health promotion
// association's roster (every pupil enrolled today) and the musculoskeletal
// check roster (the pupils of chosen grades), each a new workbook.
namespace pelmora::exchange {

struct HealthRosterPupil
{
    int grade = 0;
    QString classCode;
    QVariant bangou;   // null when the pupil has no attendance number
    bool boy = false;
    QString sei;
    QString mei;
    QString seiYomi;   // readings as stored, in hiragana
    QString meiYomi;
    QDate birthday;
    QString supportClassName; // the special-support class's name, for its pupils
};

// The grade boxes of the roster window for a school kind: the top grade,
// the boxes shown (１年生 to the top grade) and those ticked at first
// (4 and 6 at an elementary school, 2 at a junior high school, none for
// another kind, which shows all six).
struct HealthRosterGrades
{
    int topGrade = 6;
    bool shown[6] = {true, true, true, true, true, true};
    bool ticked[6] = {};

    // The ticked grades in order; every grade up to the top when none is.
    QList<int> chosen() const;
};
HealthRosterGrades healthRosterGrades(const QString &schoolKind);

// The pupils of `grades` enrolled on `day` whose grade and class have a
// class record, or whose class is a special-support class (grade 9 in
// class_mst; they keep their own grade), by grade, class and attendance
// number. The grades are bound as values; an empty list gives no pupils.
QString healthRosterSql(qsizetype gradeCount);
QVariantMap healthRosterParams(const QList<int> &grades, const QDate &day);
QList<HealthRosterPupil> healthRosterPupils(DataSession &session, const QList<int> &grades,
                                            const QDate &day = QDate::currentDate());

// 健康づくり協会提出用: headings in row 1, the school name in A2 only, a
// pupil a row from row 2 with the reading in half-width katakana, the
// table ruled and centred.
SpreadsheetBook associationRosterBook(const QString &schoolName, const QList<HealthRosterPupil> &pupils);

// 運動器検診用名簿: titles in row 1 (A1:C1 and I1:K1 merged), headings in
// row 2, a pupil a row from row 3 with the school name on every row, the
// reading in full-width katakana and the birthday as year, month and day.
SpreadsheetBook musculoskeletalRosterBook(const QString &schoolName, const QList<HealthRosterPupil> &pupils);

// The birth-year column of the musculoskeletal roster (2008 → 20).
int examinerBirthYear(const QDate &birthday);

} // namespace pelmora::exchange
