/*
 * Builds the count date dialog around an EraDateEdit and overrides done() so that OK closes it
 * only for a date that was not refused and is valid. The edit's inputRefused signal sets
 * m_refused, and any user edit clears it. done() takes the flag with std::exchange, so each
 * refusal blocks at most one OK.
 */
#include "reports/windows/TForm_InputDate.h"

#include "reports/windows/TForm_InputDateTexts.h"
#include "widgets/EraDateEdit.h"
#include "widgets/Prompts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace pelmora {

TForm_InputDate::TForm_InputDate(QWidget *parent, const QDate &today) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_InputDate"));
    setWindowTitle(inputDateTexts::Caption);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(inputDateTexts::Prompt, this), 0, 0);

    m_dateEdit = new EraDateEdit(this);
    m_dateEdit->setObjectName(QStringLiteral("DateEdit1"));
    // Room for the widest era date and the calendar button.
    m_dateEdit->setMinimumWidth(m_dateEdit->fontMetrics().horizontalAdvance(QString(inputDateTexts::WidestEraDate)) + 40);
    layout->addWidget(m_dateEdit, 1, 0);
    connect(m_dateEdit, &EraDateEdit::inputRefused, this, [this] { m_refused = true; });
    // Retyping clears a pending refusal, so a refused date blocks OK only until the user edits it.
    connect(m_dateEdit, &QLineEdit::textEdited, this, [this] { m_refused = false; });

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *okButton = buttons->addButton(inputDateTexts::Ok, QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    buttons->addButton(inputDateTexts::Cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BitBtn2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0);

    setDate(today);
}

QDate TForm_InputDate::date() const
{
    return m_dateEdit->date();
}

void TForm_InputDate::setDate(const QDate &date)
{
    m_dateEdit->setDate(date);
}

void TForm_InputDate::done(int result)
{
    if (result == QDialog::Accepted) {
        // A date refused as OK was clicked (the edit lost the focus to the
        // button) must not count on the date that came back: the clerk
        // corrects it first.
        bool refused = std::exchange(m_refused, false);
        // With no refusal pending, acceptInput() checks the current text. If it fails, the flag it
        // may have set meanwhile is read and cleared. Only text that passes reaches the validity
        // check, which catches, for example, an empty edit.
        if (!refused && !m_dateEdit->acceptInput())
            refused = std::exchange(m_refused, false);   // told by the edit
        else if (!refused && !m_dateEdit->date().isValid()) {
            warn(this, QString::fromUtf8(inputDateTexts::DateRequired));
            refused = true;
        }
        // A refused or missing date keeps the dialog open with the text selected for retyping, and
        // QDialog::done() is not reached. Cancel and any other result skip every check.
        if (refused) {
            m_dateEdit->setFocus();
            m_dateEdit->selectAll();
            return;
        }
    }
    QDialog::done(result);
}

} // namespace pelmora
