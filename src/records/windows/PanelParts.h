#pragma once

#include "widgets/InputMode.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace pelmora {

class NameEdit;

// The small pieces the record windows build their panels from, so the
// household, pupil and guardian panels look and behave alike.
namespace panelParts {

// A text of the windows' text tables (UTF-8 literals).
inline QString t(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A field label, right-aligned to the field beside it.
QLabel *label(const QString &text, QWidget *parent);
QLabel *label(const char *text, QWidget *parent);
// Two lines for a label with a note under it: "入学年度：" over "（西暦）".
QLabel *labelWithNote(const char *text, const char *note, QWidget *parent);

// The width of one full-width character in w's font.
int fullWidthChar(const QWidget *w);
// The width of n full-width characters in w's font, with the frame.
int chars(const QWidget *w, int n);
void fixedChars(QWidget *w, int n);
void minimumChars(QWidget *w, int n);
// The edit's width fixed to show the widest of texts whole, with its frame
// and any button at its end.
void fixedToShow(QLineEdit *e, const QStringList &texts);
// A drop-down at least as wide as its longest choice (a walking group's
// "飯田橋東  12班" shows whole).
void minimumToShowChoices(QComboBox *c);
// The widgets side by side at their own widths, the rest of the line empty.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets);
// The light green of the editable lists.
void lightGreen(QWidget *w);

// A line edit with the input method set for what is typed into it.
QLineEdit *edit(QWidget *parent, InputMode mode, int maxLength = 0);
// A line edit that only shows a value (an id the database gives).
QLineEdit *shownEdit(QWidget *parent);
// A name edit that writes the reading typed into the returned reading edit.
NameEdit *nameWithReading(QWidget *parent, QLineEdit *&reading);

} // namespace panelParts
} // namespace pelmora
