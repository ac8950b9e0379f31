/*
 * Small builders the record panels share: right-aligned labels, rows, and widths measured in
 * full-width characters. Also line edits with an input mode, a read-only display edit and a name
 * edit paired with its reading edit. Widths come from the widget's own font, so they follow font
 * changes made before the call.
 */
#include "records/windows/PanelParts.h"

#include "widgets/NameEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace pelmora::panelParts {

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel *label(const char *text, QWidget *parent)
{
    return label(t(text), parent);
}

QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *r = new QHBoxLayout;
    for (QWidget *w : widgets)
        r->addWidget(w);
    r->addStretch();
    return r;
}

QLabel *labelWithNote(const char *text, const char *note, QWidget *parent)
{
    // The newline puts the note on a second line under the label text.
    return label(t(text) + QLatin1Char('\n') + t(note), parent);
}

int fullWidthChar(const QWidget *w)
{
    // One "漢" is the unit that every character-based width here is measured in.
    return w->fontMetrics().horizontalAdvance(QStringLiteral("漢"));
}

int chars(const QWidget *w, int n)
{
    // The 12 px covers the frame. With 14 px per character, n = 6 gives 14*6+12 = 96 px.
    return fullWidthChar(w) * n + 12;
}

void fixedChars(QWidget *w, int n)
{
    w->setFixedWidth(chars(w, n));
}

void minimumChars(QWidget *w, int n)
{
    w->setMinimumWidth(chars(w, n));
}

void fixedToShow(QLineEdit *e, const QStringList &texts)
{
    const QFontMetrics metrics = e->fontMetrics();
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // The size hint is room for 17 x's plus the frame, margins and buttons.
    const int around = e->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    e->setFixedWidth(widest + around + 2);   // and the cursor after the text
}

void minimumToShowChoices(QComboBox *c)
{
    const QComboBox::SizeAdjustPolicy policy = c->sizeAdjustPolicy();
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The policy is switched to AdjustToContents only so the size hint covers the longest item,
    // then restored. An existing larger minimum is kept.
    c->setMinimumWidth(qMax(c->minimumWidth(), c->sizeHint().width()));
    c->setSizeAdjustPolicy(policy);
}

void lightGreen(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(0xE6, 0xF7, 0xE6));
    w->setPalette(p);
}

QLineEdit *edit(QWidget *parent, InputMode mode, int maxLength)
{
    auto *e = new QLineEdit(parent);
    applyInputMode(e, mode);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit *shownEdit(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    // Disabled and without focus, the edit can't be tabbed into or changed.
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

NameEdit *nameWithReading(QWidget *parent, QLineEdit *&reading)
{
    auto *name = new NameEdit(parent);
    reading = edit(parent, InputMode::Japanese);
    // The name edit is given the reading edit to write into, and the caller receives it through
    // `reading`.
    name->setReadingEdit(reading);
    return name;
}

} // namespace pelmora::panelParts
