#include "reports/windows/TForm_InputDate.h"

#include "reports/windows/TForm_InputDateTexts.h"
#include "data/era/EraFormat.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

TForm_InputDate::TForm_InputDate(QWidget *parent, const QDate &today) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm_InputDate"));
    setWindowTitle(inputDateTexts::Caption);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(inputDateTexts::Prompt, this), 0, 0, 1, 2);

    m_dateEdit = new QDateEdit(this);
    m_dateEdit->setObjectName(QStringLiteral("DateEdit1"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    layout->addWidget(m_dateEdit, 1, 0);
    // The era form beside it, as the report will print it.
    m_eraDate = new QLabel(this);
    m_eraDate->setMinimumWidth(m_eraDate->fontMetrics().horizontalAdvance(QString(inputDateTexts::WidestEraDate)));
    layout->addWidget(m_eraDate, 1, 1);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, [this] { showEraDate(); });

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *okButton = buttons->addButton(inputDateTexts::Ok, QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    buttons->addButton(inputDateTexts::Cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BitBtn2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 2);

    setDate(today);
}

QDate TForm_InputDate::date() const
{
    return m_dateEdit->date();
}

void TForm_InputDate::setDate(const QDate &date)
{
    m_dateEdit->setDate(date);
    showEraDate();
}

void TForm_InputDate::showEraDate()
{
    m_eraDate->setText(eraDateText(m_dateEdit->date()));
}

} // namespace pelmora
