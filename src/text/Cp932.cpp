/*
 * Converts between QString and CP932 bytes with a per-thread ICU windows-31j converter. Its stop
 * callbacks turn an unmappable character or a bad byte sequence into an Error naming the position,
 * rather than a substitute. Three control codes are swapped before encoding and swapped back after
 * decoding, so those bytes keep their own values. Length counting and cutting skip ICU and count
 * one byte for ASCII and half-width katakana and two for anything else.
 */
#include "text/Cp932.h"

#include "common/Error.h"

#include <QStringList>

#include <unicode/ucnv.h>

#include <memory>

namespace pelmora::text {

namespace {

// ICU's windows-31j keeps IBM's placement of three control codes: byte 0x1A
// decodes to U+001C, 0x1C to U+007F and 0x7F to U+001A. Windows keeps each
// byte as itself, so undo the rotation on the way in and redo it on the way out.
char16_t fromIcuControl(char16_t c)
{
    // This is the inverse of toIcuControl: 0x1A goes to 0x1C on the way out and back to 0x1A on
    // the way in.
    switch (c) {
    case 0x1C: return 0x1A;
    case 0x7F: return 0x1C;
    case 0x1A: return 0x7F;
    default: return c;
    }
}

char16_t toIcuControl(char16_t c)
{
    switch (c) {
    case 0x1A: return 0x1C;
    case 0x1C: return 0x7F;
    case 0x7F: return 0x1A;
    default: return c;
    }
}

bool isRotatedControl(char16_t c) { return c == 0x1A || c == 0x1C || c == 0x7F; }

QString mapControls(const QString &text, char16_t (*map)(char16_t))
{
    QString out = text;
    for (QChar &ch : out) {
        if (isRotatedControl(ch.unicode()))
            ch = QChar(map(ch.unicode()));
    }
    return out;
}

struct ConverterCloser
{
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread, opened once. The stop callbacks make ICU report
// an unmappable character instead of writing its substitute 0xFCFC.
UConverter *converter()
{
    // Each thread initialises this once on its first call. If the initialiser throws, the variable
    // stays uninitialised and the next call tries again.
    thread_local ConverterPtr conv = [] {
        UErrorCode err = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open("windows-31j", &err));
        if (U_SUCCESS(err))
            ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        if (U_SUCCESS(err))
            ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        if (U_FAILURE(err))
            throw Error(QStringLiteral("文字コード変換（CP932）を準備できません（%1）。")
                            .arg(QString::fromLatin1(u_errorName(err))),
                        Error::Kind::Encoding);
        return c;
    }();
    // Resetting on each call clears state that an earlier conversion, such as a failed one, may
    // have left.
    ucnv_reset(conv.get());
    return conv.get();
}

struct EncodeResult
{
    QByteArray bytes;
    // A value of −1 means every character was encoded.
    qsizetype badIndex = -1;
};

EncodeResult encode(const QString &text)
{
    const QString src = mapControls(text, toIcuControl);
    UConverter *conv = converter();

    EncodeResult result;
    // Every mappable UTF-16 unit gives at most two bytes.
    result.bytes.resize(src.size() * 2);
    const UChar *begin = reinterpret_cast<const UChar *>(src.utf16());
    const UChar *source = begin;
    char *target = result.bytes.data();
    UErrorCode err = U_ZERO_ERROR;
    // Passing true for flush converts the whole input in one call, so no state is left for a later
    // call.
    ucnv_fromUnicode(conv, &target, target + result.bytes.size(), &source, begin + src.size(),
                     nullptr, true, &err);
    if (U_FAILURE(err)) {
        UChar invalid[4];
        int8_t invalidLength = 4;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidUChars(conv, invalid, &invalidLength, &ignored);
        // source stops past the rejected character, so subtracting its unit count gives its start.
        // A one-unit character rejected at index 5 leaves source at 6, and 6 − 1 = 5.
        result.badIndex = (source - begin) - (U_SUCCESS(ignored) ? invalidLength : 0);
        // A failed result carries no partial bytes.
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(target - result.bytes.data());
    return result;
}

QString describeCharacter(const QString &text, qsizetype index)
{
    char32_t code = text.at(index).unicode();
    // A surrogate pair is combined into one code point, while a lone surrogate is reported by its
    // hex value only.
    if (QChar::isHighSurrogate(code) && index + 1 < text.size()
        && text.at(index + 1).isLowSurrogate())
        code = QChar::surrogateToUcs4(text.at(index), text.at(index + 1));
    const QString shown = QChar::isSurrogate(code) ? QString() : QString::fromUcs4(&code, 1);
    // The hex is upper case and padded to at least four digits, so 0xE9 prints as 00E9.
    return QStringLiteral("文字「%1」（U+%2）")
        .arg(shown, QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0'));
}

} // namespace

QByteArray encodeCp932(const QString &text)
{
    EncodeResult result = encode(text);
    if (result.badIndex >= 0)
        throw Error(describeCharacter(text, result.badIndex)
                        + QStringLiteral("はShift_JIS（CP932）で表せません。"),
                    Error::Kind::Encoding);
    return result.bytes;
}

bool canEncodeCp932(const QString &text, qsizetype *badIndex)
{
    const qsizetype bad = encode(text).badIndex;
    if (badIndex)
        *badIndex = bad;
    return bad < 0;
}

QString decodeCp932(const QByteArray &bytes)
{
    UConverter *conv = converter();
    // CP932 lies in the BMP: one byte or a byte pair gives one UTF-16 unit.
    QString out(bytes.size(), Qt::Uninitialized);
    const char *begin = bytes.constData();
    const char *source = begin;
    UChar *outBegin = reinterpret_cast<UChar *>(out.data());
    UChar *target = outBegin;
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(conv, &target, outBegin + out.size(), &source, begin + bytes.size(), nullptr,
                   true, &err);
    if (U_FAILURE(err)) {
        char invalid[8];
        int8_t invalidLength = 8;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidChars(conv, invalid, &invalidLength, &ignored);
        if (U_FAILURE(ignored))
            invalidLength = 0;
        // This is the zero-based start of the bad sequence, and the message adds 1 to make it
        // one-based.
        const qsizetype offset = (source - begin) - invalidLength;
        QStringList shown;
        for (int i = 0; i < invalidLength; ++i)
            shown << QString::asprintf("0x%02X", unsigned(quint8(invalid[i])));
        throw Error(QStringLiteral("Shift_JIS（CP932）として読めないバイト列があります"
                                   "（先頭から %1 バイト目: %2）。")
                        .arg(offset + 1)
                        .arg(shown.join(u' ')),
                    Error::Kind::Encoding);
    }
    out.resize(target - outBegin);
    // The output is trimmed to the units written, and the three control codes are then swapped
    // back.
    return mapControls(out, fromIcuControl);
}

namespace {

// Bytes of the character that starts at index i; *units gets its UTF-16 length.
// Only ASCII and half-width katakana are single bytes in CP932.
int charBytes(QStringView text, qsizetype i, int *units)
{
    const char16_t c = text[i].unicode();
    *units = (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    // The width is judged from the first unit only, so a surrogate pair counts as two bytes while
    // consuming two units.
    return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
}

} // namespace

int cp932Length(QStringView text)
{
    int bytes = 0;
    int units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        bytes += charBytes(text, i, &units);
    return bytes;
}

QString cutToCp932Bytes(QStringView text, int maxBytes)
{
    int bytes = 0;
    int units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        bytes += charBytes(text, i, &units);
        // Cutting stops before the character that would overflow. "abあ" with maxBytes 3 counts 1,
        // 2 and then 4, and returns "ab".
        if (bytes > maxBytes)
            return text.left(i).toString();
    }
    // Text that fits is returned whole.
    return text.toString();
}

} // namespace pelmora::text
