#include "app/windows/TForm_Input.h"

#include "windows/LaunchWindow.h"
#include "common/Error.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"
#include "yearend/ProcessingYear.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
namespace Text {
const QString Caption = QStringLiteral("処理年度の設定");
const QString Year = QStringLiteral("処理年度：");
const QString Suffix = QStringLiteral("年");
const QString Example = QStringLiteral("例）2026　令和8");
const QString Ok = QStringLiteral("OK");
const QString Cancel = QStringLiteral("キャンセル");
} // namespace Text
} // namespace

TForm_Input::TForm_Input(QWidget *parent) : QDialog(parent), m_year(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Form_Input"));
    setWindowTitle(Text::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_year->setObjectName(QStringLiteral("plDateEdit1"));
    m_year->setMaxLength(12);
    m_year->setPlaceholderText(Text::Example);
    m_year->setMinimumWidth(fontMetrics().horizontalAdvance(Text::Example) + 16);
    // Era names are typed with the input method.
    applyInputMode(m_year, InputMode::Japanese);
    connect(m_year, &QLineEdit::editingFinished, this, &TForm_Input::showAsWesternYear);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(Text::Year, this);
    label->setBuddy(m_year);
    row->addWidget(label);
    row->addWidget(m_year, 1);
    row->addWidget(new QLabel(Text::Suffix, this));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Text::Cancel, QDialogButtonBox::RejectRole);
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
            m_value = parseProcessingYear(m_year->text());
        } catch (const Error &e) {
            warn(this, e.message());
            m_year->selectAll();
            m_year->setFocus();
            return;
        }
    } else {
        m_value = 0;
    }
    QDialog::done(result);
}

int TForm_Input::askProcessingYear(QWidget *owner)
{
    int year = 0;
    launchWindow<TForm_Input>([owner] { return new TForm_Input(owner); },
                              [](TForm_Input &) {},
                              [&year](TForm_Input &dlg, int result) {
                                  if (result == QDialog::Accepted)
                                      year = dlg.year();
                              });
    return year;
}

} // namespace pelmora
