#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// SQL lines that many windows and reports need, written once. Each takes an
// optional alias of the pupil table ("S" or "S.") for joins. Values never go
// into the text: the lines carry named parameters and the helpers give the
// values to bind.
namespace pelmora::idioms {

inline const QString ElementarySchool = QStringLiteral("小学校");
inline const QString JuniorHighSchool = QStringLiteral("中学校");

// Enrolled on a reference date: moved in on or before it and not moved out
// before it, so a pupil who moved in or out on that very day counts.
//   AND ((S.MOVEIN_DATE IS NULL) OR S.MOVEIN_DATE <= :SDATE)
//   AND ((S.MOVEOUT_DATE IS NULL) OR S.MOVEOUT_DATE >= :SDATE)
inline const QString ReferenceDateParam = QStringLiteral(":SDATE");
QStringList enrolledOnLines(const QString &alias = {});
QVariantMap enrolledOnParams(const QDate &referenceDate);

// Pupils who have not left: "AND S.MOVEOUT_DATE IS NULL".
QString currentPupilsLine(const QString &alias = {});

// Top grade of the school kind: 6 for 小学校, 3 for 中学校, none for any other
// text (each operation decides what an unknown kind means for it).
std::optional<int> topGrade(const QString &schoolKind);

// "AND GAKUNEN BETWEEN 1 AND 6", or with "WHERE" when it is the first condition.
enum class Lead { And, Where };
QString gradeRangeLine(int topGrade, const QString &alias = {}, Lead lead = Lead::And);

// A keyword matched with LIKE as typed: its %, _ and \ lose their wildcard
// meaning. Use likeCondition() in the SQL and bind likeContaining(keyword)
// (or likeStartingWith) to the parameter; the escape character is the
// backslash on both engines.
QString likeEscaped(const QString &keyword);
QString likeContaining(const QString &keyword);
QString likeStartingWith(const QString &keyword);
QString likeCondition(const QString &column, const QString &param);   // "SEI LIKE :K ESCAPE '\'"

} // namespace pelmora::idioms
