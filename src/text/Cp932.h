#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// CP932 (Shift_JIS as Windows writes it) at the file boundaries. Inside
// Pelmora all text is UTF-16/UTF-8; field widths are counted in CP932 bytes.
namespace pelmora::text {

// Encodes text as CP932; throws Error(Kind::Encoding) naming the first character with no CP932 form.
QByteArray encodeCp932(const QString &text);

// Decodes CP932 bytes; throws Error(Kind::Encoding) naming the offset of the first invalid byte sequence.
QString decodeCp932(const QByteArray &bytes);

// True when every character has a CP932 form; otherwise *badIndex (if given) gets the first bad UTF-16 index.
bool canEncodeCp932(const QString &text, qsizetype *badIndex = nullptr);

// Length in CP932 bytes: one for ASCII and half-width katakana, two for any other character.
int cp932Length(QStringView text);

// The longest prefix of text that fits in maxBytes CP932 bytes; never splits a character.
QString cutToCp932Bytes(QStringView text, int maxBytes);

} // namespace pelmora::text
