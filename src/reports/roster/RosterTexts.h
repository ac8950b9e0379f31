#pragma once

#include <QString>

// Every text the student roster prints of its own.
namespace pelmora::rosterTexts {

inline QString caption() { return QStringLiteral("児童生徒名簿"); }
inline QString elementaryTitle() { return QStringLiteral("児　童　名　簿"); }
inline QString juniorHighTitle() { return QStringLiteral("生　徒　名　簿"); }
inline QString youthTeamCaption() { return QStringLiteral("少年団等"); }
inline QString clubCaption() { return QStringLiteral("部活動等"); }
inline QString teacherLabel() { return QStringLiteral("担任名："); }
inline QString boysMark() { return QStringLiteral("【男】"); }
inline QString girlsMark() { return QStringLiteral("【女】"); }
inline QString eldestMark() { return QStringLiteral("P"); }

// Column headings, top to bottom where a column has several levels.
inline QString numberHeading() { return QStringLiteral("番\n　\n号"); }
inline QString readingHeading() { return QStringLiteral("ふ　り　が　な"); }
inline QString nameHeading() { return QStringLiteral("氏　　　名"); }
inline QString birthdayHeading() { return QStringLiteral("生 年 月 日"); }
inline QString fatherHeading() { return QStringLiteral("父　名"); }
inline QString motherHeading() { return QStringLiteral("母　名"); }
inline QString siblingsHeading() { return QStringLiteral("兄弟姉妹"); }
inline QString addressHeading() { return QStringLiteral("住　　　　所"); }
inline QString districtHeading() { return QStringLiteral("地区名"); }
inline QString walkingGroupHeading() { return QStringLiteral("班　名"); }
inline QString phoneHeading() { return QStringLiteral("電話番号"); }
inline QString emergency1Heading() { return QStringLiteral("緊急連絡先①"); }
inline QString emergency2Heading() { return QStringLiteral("緊急連絡先②"); }
inline QString contactHeading() { return QStringLiteral("相手方"); }

} // namespace pelmora::rosterTexts
