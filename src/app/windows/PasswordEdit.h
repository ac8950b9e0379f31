#pragma once

class QLineEdit;

namespace pelmora {

// Password edits show "*" for every character typed, take only what a
// keyboard without the input method gives, and never let the text be copied.
void makePasswordEdit(QLineEdit *edit, int maxLength);

} // namespace pelmora
