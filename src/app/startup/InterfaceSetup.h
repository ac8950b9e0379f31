#pragma once

namespace pelmora {

// What the desktop program sets before its first window, so windows measure
// and read the same in the program and in its tests.

// The interface font: BIZ UDPGothic (IPAPGothic where it is missing) at the
// size the window layouts are made for, 12 pixels whatever the display's dpi; "ＭＳ ゴシック" and the other
// Windows names map to the installed gothic faces.
void installUiFonts();

// Qt's own Japanese texts: file dialogs, standard buttons (はい, いいえ,
// キャンセル), the print dialog. False when the translation file is not
// installed; those texts then stay English.
bool installQtTranslations();

// Japanese as the default locale, whatever the machine's: dates, numbers
// and file types in Qt's dialogs read as in Japan.
void installJapaneseLocale();

} // namespace pelmora
