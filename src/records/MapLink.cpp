/*
 * Builds a web map search URL whose query is the place name followed by the address, encoded to
 * CP932 bytes and escaped byte by byte. mapQueryEncoded does the escaping, and webMapUrl appends
 * its result to the fixed search address.
 */
#include "records/MapLink.h"
#include "text/Cp932.h"

namespace pelmora {

QByteArray mapQueryEncoded(const QString &text)
{
    // Bytes copied unchanged besides ASCII letters and digits.
    static const QByteArray kept = QByteArrayLiteral("*@._-$!'()");
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text::encodeCp932(text)) {
        // Unsigned, so bytes 0x80 and above compare and shift as 128 to 255 rather than as
        // negative values.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || kept.contains(c)) {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            // Upper-case hex, high nibble first: byte 0x2C gives %2C.
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

QUrl webMapUrl(const QString &placeName, const QString &address)
{
    // The bytes are already escaped, so fromEncoded takes them without escaping them again.
    return QUrl::fromEncoded("https://maps.google.co.jp/maps?q=" + mapQueryEncoded(placeName + address),
                             QUrl::StrictMode);
}

} // namespace pelmora
