/*
 * Runs the dialog that asks for the processing year. When editing finishes, the edit rewrites a
 * western or era year as the western number. done() accepts only a year that parses and passes
 * checkProcessingYear against today's date, and keeps that year in m_value. askProcessingYear
 * opens the dialog through launchWindow and returns the year, or 0.
 */
#include "app/windows/TForm_Input.h"

#include "app/windows/TForm_InputTexts.h"
#include "windows/LaunchWindow.h"
#include "common/Error.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"
#include "yearend/ProcessingYear.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

TForm_Input::TForm_Input(QWidget *parent) : QDialog(parent), m_year(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Form_Input"));
    setWindowTitle(inputTexts::Caption);
    // Only a title bar: the window gets no close button or other border buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_year->setObjectName(QStringLiteral("plDateEdit1"));
    m_year->setMaxLength(12);
    m_year->setPlaceholderText(inputTexts::Example);
    // Wide enough to show the whole placeholder example, plus 16 pixels for the frame.
    m_year->setMinimumWidth(fontMetrics().horizontalAdvance(inputTexts::Example) + 16);
    // Era names are typed with the input method.
    applyInputMode(m_year, InputMode::Japanese);
    connect(m_year, &QLineEdit::editingFinished, this, &TForm_Input::showAsWesternYear);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(inputTexts::Year, this);
    label->setBuddy(m_year);
    row->addWidget(label);
    row->addWidget(m_year, 1);
    row->addWidget(new QLabel(inputTexts::Suffix, this));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(inputTexts::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(inputTexts::Cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

void TForm_Input::showAsWesternYear()
{
    try {
        // A result of 0 or less, as for an empty field, leaves the text untouched, so an empty
        // field stays empty.
        const int y = parseProcessingYear(m_year->text());
        if (y > 0)
            m_year->setText(QString::number(y));
    } catch (const Error &) {
        // Told when the user confirms; until then the text stays as typed.
    }
}

void TForm_Input::done(int result)
{
    if (result == QDialog::Accepted) {
        try {
            const int year = parseProcessingYear(m_year->text());
            // An Error from either call keeps the dialog open: the message is shown, the text is
            // selected for retyping, and QDialog::done is not reached.
            checkProcessingYear(year, QDate::currentDate());
            m_value = year;
        } catch (const Error &e) {
            warn(this, e.message());
            m_year->selectAll();
            m_year->setFocus();
            return;
        }
    } else {
        // Cancelling resets the stored year, so year() reports 0 after a rejected dialog.
        m_value = 0;
    }
    QDialog::done(result);
}

int TForm_Input::askProcessingYear(QWidget *owner)
{
    int year = 0;
    // The empty setup callback configures nothing; the result callback copies the year only on
    // accept, so the return stays 0 otherwise.
    launchWindow<TForm_Input>([owner] { return new TForm_Input(owner); },
                              [](TForm_Input &) {},
                              [&year](TForm_Input &dlg, int result) {
                                  if (result == QDialog::Accepted)
                                      year = dlg.year();
                              });
    return year;
}

} // namespace pelmora
