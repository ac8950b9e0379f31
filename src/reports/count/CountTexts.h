#pragma once

#include <QString>

// Every text the enrolment count summary prints of its own.
namespace pelmora::countTexts {

inline QString caption() { return QStringLiteral("児童生徒数集計"); }
inline QString title() { return QStringLiteral("児童生徒数集計表"); }
inline QString gradeHeading() { return QStringLiteral("年"); }
inline QString classHeading() { return QStringLiteral("組"); }
inline QString classNameHeading() { return QStringLiteral("学級名"); }
inline QString boysHeading() { return QStringLiteral("男子"); }
inline QString girlsHeading() { return QStringLiteral("女子"); }
inline QString totalHeading() { return QStringLiteral("合計"); }
inline QString householdsHeading() { return QStringLiteral("Ｐ戸数"); }
inline QString remarksHeading() { return QStringLiteral("備　　　　　　考"); }
inline QString subtotalSuffix() { return QStringLiteral(" 年計"); }
inline QString totalLabel() { return QStringLiteral(" 総　計"); }
inline QString asOf() { return QStringLiteral("現在"); }
inline QString note() { return QStringLiteral("[ ]は特別支援学級在籍者の外数　　( )は内数"); }

} // namespace pelmora::countTexts
