/*
 * Builds a number dialog with a prompt label, a spin box with a unit label beside it, and OK and
 * Cancel buttons. setTexts() swaps all three texts and resizes the dialog to fit the caption.
 * value() and setValue() go straight to the spin box.
 */
#include "reports/windows/TFormNumInput.h"

#include "reports/windows/TFormNumInputTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace pelmora {

namespace {
constexpr int TitleBarButtonsRoom = 140;   // close and maximise buttons, icon, margins
}

TFormNumInput::TFormNumInput(QWidget *parent, int maximum) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormNumInput"));
    auto *layout = new QGridLayout(this);
    m_prompt = new QLabel(this);
    layout->addWidget(m_prompt, 0, 0, 1, 2);
    m_numEdit = new QSpinBox(this);
    m_numEdit->setObjectName(QStringLiteral("NumEdit"));
    // The range always starts at 0 whatever maximum is given, so value() can return zero. QSpinBox
    // clamps any setValue() outside 0..maximum.
    m_numEdit->setRange(0, maximum);
    m_numEdit->setSingleStep(1);
    m_numEdit->setValue(1);
    m_numEdit->setAlignment(Qt::AlignRight);
    layout->addWidget(m_numEdit, 1, 0);
    m_unit = new QLabel(this);
    layout->addWidget(m_unit, 1, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(numInputTexts::Ok, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    buttons->addButton(numInputTexts::Cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BitBtn2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 2);

    // Focus and selection are set after the texts, so the first keystroke replaces the preset 1.
    setTexts(numInputTexts::Caption, numInputTexts::Prompt, numInputTexts::Unit);
    m_numEdit->setFocus();
    m_numEdit->selectAll();
}

void TFormNumInput::setTexts(const QString &caption, const QString &prompt, const QString &unit)
{
    // The width is recomputed from this caption alone on each call, so a shorter later caption
    // also lowers it. For example, a caption 200 pixels wide gives a minimum width of 340.
    setWindowTitle(caption);
    // Wide enough that the title bar shows the whole caption beside its
    // buttons (the window manager draws it in about the interface font).
    setMinimumWidth(fontMetrics().horizontalAdvance(caption) + TitleBarButtonsRoom);
    m_prompt->setText(prompt);
    m_unit->setText(unit);
}

int TFormNumInput::value() const
{
    return m_numEdit->value();
}

void TFormNumInput::setValue(int value)
{
    m_numEdit->setValue(value);
}

} // namespace pelmora
