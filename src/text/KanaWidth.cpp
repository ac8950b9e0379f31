#include "text/KanaWidth.h"

#include "common/Error.h"
#include "text/Cp932.h"

#include <unicode/translit.h>

#include <algorithm>
#include <array>
#include <memory>

namespace pelmora::text {

namespace {

enum Mapping { HalfWidth, FullWidthAscii, HiraganaKatakana, KatakanaHiragana, KatakanaHalfWidth, MappingCount };

// A leading "::Null;" keeps the filter of the first step from becoming the
// filter of the whole rule set, which would hide the later steps.
constexpr std::array<const char16_t *, MappingCount> kRules = {
    // The filters keep ￥￠￡ and arrows, boxes and the like out: their
    // half-width forms have no CP932 code. 〜 (U+301C) and − (U+2212) are the
    // JIS forms of ～ and － that text pasted from elsewhere brings along.
    u"::Null;"
    u"::[[\\u3000-\\u30FF][\\uFF01-\\uFF5E]] Fullwidth-Halfwidth;"
    u"\\u309B > \\uFF9E; \\u309C > \\uFF9F; \\u301C > '~'; \\u2212 > '-';",
    u"::[\\u0020-\\u007E] Halfwidth-Fullwidth;",
    u"::[\\u3041-\\u3096\\u309D\\u309E] Hiragana-Katakana;",
    // ー must stay (ラーメン → らーめん, not らあめん); ヴ ヵ ヶ have no CP932 hiragana.
    u"::Null;"
    u"::[\\uFF61-\\uFF9F] Halfwidth-Fullwidth;"
    u"::[\\u30A1-\\u30F3\\u30FD\\u30FE] Katakana-Hiragana;",
    u"::Null;"
    u"::[\\u30A1-\\u30FC] Fullwidth-Halfwidth;"
    u"\\u309B > \\uFF9E; \\u309C > \\uFF9F;",
};

// Creating a transliterator costs tens of milliseconds: build each once per thread.
const icu::Transliterator &transliterator(Mapping mapping)
{
    thread_local std::array<std::unique_ptr<icu::Transliterator>, MappingCount> cache;
    std::unique_ptr<icu::Transliterator> &slot = cache[mapping];
    if (!slot) {
        UErrorCode err = U_ZERO_ERROR;
        UParseError parseError;
        slot.reset(icu::Transliterator::createFromRules(u"pelmora", icu::UnicodeString(kRules[mapping]),
                                                        UTRANS_FORWARD, parseError, err));
        if (U_FAILURE(err) || !slot) {
            slot.reset();
            throw Error(QStringLiteral("文字の変換規則を準備できません（%1）。")
                        .arg(QString::fromLatin1(u_errorName(err))));
        }
    }
    return *slot;
}

QString apply(Mapping mapping, const QString &text)
{
    if (text.isEmpty())
        return text;
    icu::UnicodeString buffer(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    transliterator(mapping).transliterate(buffer);
    return QString(reinterpret_cast<const QChar *>(buffer.getBuffer()), buffer.length());
}

} // namespace

QString toHalfWidth(const QString &text)
{
    // Plain ASCII has no wider form to fold, and the transliterator costs
    // microseconds a call: a bulk writer passes thousands of such values.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return cutToCp932Bytes(ascii ? text : apply(HalfWidth, text), kHalfWidthMaxBytes);
}

QString toFullWidthAscii(const QString &text) { return apply(FullWidthAscii, text); }

QString hiraganaToKatakana(const QString &text) { return apply(HiraganaKatakana, text); }

QString katakanaToHiragana(const QString &text) { return apply(KatakanaHiragana, text); }

QString katakanaToHalfWidth(const QString &text) { return apply(KatakanaHalfWidth, text); }

} // namespace pelmora::text
