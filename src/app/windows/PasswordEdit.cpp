#include "app/windows/PasswordEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace pelmora {

void makePasswordEdit(QLineEdit *edit, int maxLength)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // '*'
    edit->setMaxLength(maxLength);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // Half-width printable characters only: what the hint beside the edit promises.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x21-\\x7E]*")), edit));
}

} // namespace pelmora
