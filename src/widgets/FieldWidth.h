#pragma once

#include <QValidator>

class QLineEdit;

namespace pelmora {

// Keeps the text of a line edit within a field's width in CP932 bytes, as
// the user types: a key that would overflow adds nothing, and a pasted or
// committed text is cut where the field is full, in view of the user (never
// later, at save). The text after the cursor is kept.
class FieldWidthValidator : public QValidator
{
    Q_OBJECT
public:
    FieldWidthValidator(int maxBytes, QObject *parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    State validate(QString &input, int &pos) const override;

private:
    int m_maxBytes;
};

// Limits `edit` to `maxBytes` (0: no limit, nothing is set).
void limitToFieldWidth(QLineEdit *edit, int maxBytes);

} // namespace pelmora
