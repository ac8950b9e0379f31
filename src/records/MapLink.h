#pragma once

#include <QString>
#include <QUrl>

namespace pelmora {

// The web map search for a household: the place name of its postal code
// followed by the rest of the address, as Shift_JIS bytes encoded into the
// query key q (letters, digits and *@._-$!'() stay, a blank becomes "+",
// every other byte %XX): 本町 + "1-2 3" gives q=%96%7B%92%AC1-2+3.
// Throws Error(Kind::Encoding) for a character with no Shift_JIS form.
QByteArray mapQueryEncoded(const QString &text);
// Over https, so the address does not cross the network in clear.
QUrl webMapUrl(const QString &placeName, const QString &address);

} // namespace pelmora
