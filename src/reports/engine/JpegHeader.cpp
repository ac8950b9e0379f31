#include "reports/engine/JpegHeader.h"

namespace pelmora {

namespace {

constexpr uchar Marker = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar StartOfScan = 0xDA;
constexpr uchar App1 = 0xE1;

int byteAt(const QByteArray &bytes, qsizetype at)
{
    return uchar(bytes.at(at));
}

int wordAt(const QByteArray &bytes, qsizetype at)
{
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

// Huffman-coded frames a PDF reader decodes: baseline, extended, progressive.
bool isPassableFrame(int marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

// Any other start of frame (lossless, hierarchical, arithmetic coding).
bool isOtherFrame(int marker)
{
    return marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<JpegHeader> passableJpegHeader(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    if (n < 4 || byteAt(bytes, 0) != Marker || byteAt(bytes, 1) != StartOfImage)
        return std::nullopt;
    // The picture must end whole: a reader shows cut-off data as grey.
    if (byteAt(bytes, n - 2) != Marker || byteAt(bytes, n - 1) != EndOfImage)
        return std::nullopt;

    std::optional<JpegHeader> header;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (byteAt(bytes, at) != Marker)
            return std::nullopt;
        const int marker = byteAt(bytes, at + 1);
        if (marker == Marker) { // fill byte
            ++at;
            continue;
        }
        if (marker == StartOfScan)
            return header;
        const int length = wordAt(bytes, at + 2);
        if (length < 2 || at + 2 + length > n)
            return std::nullopt;
        const qsizetype segment = at + 4;
        // An Exif block may turn the picture, which a PDF reader would not.
        if (marker == App1 && length >= 8 && bytes.mid(segment, 4) == "Exif")
            return std::nullopt;
        if (isOtherFrame(marker))
            return std::nullopt;
        if (isPassableFrame(marker)) {
            if (length < 8 || header)
                return std::nullopt;
            const int precision = byteAt(bytes, segment);
            const int height = wordAt(bytes, segment + 1);
            const int width = wordAt(bytes, segment + 3);
            const int components = byteAt(bytes, segment + 5);
            if (precision != 8 || width == 0 || height == 0 || (components != 1 && components != 3))
                return std::nullopt;
            header = JpegHeader{QSize(width, height), components};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace pelmora
