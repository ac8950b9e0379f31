#include "records/windows/PanelParts.h"

#include "widgets/NameEdit.h"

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

QLabel *labelWithNote(const char *text, const char *note, QWidget *parent)
{
    return label(t(text) + QLatin1Char('\n') + t(note), parent);
}

int fullWidthChar(const QWidget *w)
{
    return w->fontMetrics().horizontalAdvance(QStringLiteral("漢"));
}

int chars(const QWidget *w, int n)
{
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
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

NameEdit *nameWithReading(QWidget *parent, QLineEdit *&reading)
{
    auto *name = new NameEdit(parent);
    reading = edit(parent, InputMode::Japanese);
    name->setReadingEdit(reading);
    return name;
}

} // namespace pelmora::panelParts
