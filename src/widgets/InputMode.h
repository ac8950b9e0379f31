#pragma once

class QWidget;

namespace pelmora {

// How the keyboard's Japanese input behaves in a field: on for names and
// places; off for codes, identifiers and numbers, so that a clerk typing a
// staff number or a postal code never has to switch the input method off.
enum class InputMode {
    Japanese,   // input method on (hiragana)
    Latin,      // input method off: codes and identifiers
    Numbers,    // input method off, digits preferred: years, numbers, telephone
};

void applyInputMode(QWidget *widget, InputMode mode);
InputMode inputModeOf(const QWidget *widget);

} // namespace pelmora
