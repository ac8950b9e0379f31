#pragma once

#include <QString>

// Width and kana mappings for Japanese text. The results stay within CP932:
// characters whose mapped form would fall outside it are left as they are.
namespace pelmora::text {

// Longest result of toHalfWidth, in CP932 bytes.
inline constexpr int kHalfWidthMaxBytes = 1023;

// Full-width Latin letters, digits, punctuation, the ideographic space and katakana to half width
// (ガ → ｶﾞ); kanji, hiragana and ￥￠￡ stay; cut at kHalfWidthMaxBytes (２丁目１２－３ → 2丁目12-3).
QString toHalfWidth(const QString &text);

// Printable ASCII to full width: 2 → ２, A → Ａ, blank → U+3000, - → －; all else stays.
QString toFullWidthAscii(const QString &text);

// Hiragana to full-width katakana (やまだ → ヤマダ).
QString hiraganaToKatakana(const QString &text);

// Full- and half-width katakana to hiragana (ヤマダ, ﾔﾏﾀﾞ → やまだ); ー, ヴ, ヵ and ヶ stay.
QString katakanaToHiragana(const QString &text);

// Full-width katakana (with ー ・ ゛ ゜) to half width (ヤマダ → ﾔﾏﾀﾞ); all else stays.
QString katakanaToHalfWidth(const QString &text);

} // namespace pelmora::text
