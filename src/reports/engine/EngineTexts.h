#pragma once

#include <QString>

namespace pelmora::engineTexts {

// The page engine's own messages, shown to the user as they stand.
inline QString pageRangeInvalid() { return QStringLiteral("印刷ページ範囲が正しくありません．"); }
inline QString notAnInteger(const QString &typed) { return QStringLiteral("'%1' は整数ではありません").arg(typed); }
inline QString previewWhilePrinting() { return QStringLiteral("プリンタが印刷中のため、プレビューを開始できません．"); }
inline QString gridCellTooSmall() { return QStringLiteral("グリッドのセルが小さすぎます（10 ピクセル未満）．"); }
inline QString nothingToPrint() { return QStringLiteral("印刷対象データがありません．"); }
inline QString printStartFailed() { return QStringLiteral("印刷を開始できませんでした．"); }

} // namespace pelmora::engineTexts
