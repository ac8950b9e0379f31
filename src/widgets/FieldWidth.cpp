/*
 * Builds a validator that keeps a line edit's text within a byte count measured by
 * text::cp932Length, and attaches it to an edit that becomes its owner. Overlong input is trimmed
 * in place, so validate always returns Acceptable.
 */
#include "widgets/FieldWidth.h"
#include "text/Cp932.h"

#include <QLineEdit>

namespace pelmora {

FieldWidthValidator::FieldWidthValidator(int maxBytes, QObject *parent) : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State FieldWidthValidator::validate(QString &input, int &pos) const
{
    if (text::cp932Length(input) <= m_maxBytes)
        return Acceptable;
    // What was just typed or pasted stands before the cursor: cut that part.
    const QStringView before = QStringView(input).left(pos);
    const QStringView after = QStringView(input).mid(pos);
    // room is the bytes left for the text before the cursor; with 10 allowed and 4 bytes after the
    // cursor, room is 6.
    const int room = m_maxBytes - text::cp932Length(after);
    // When the text after the cursor alone overflows, the whole text is cut and the cursor clamped
    // to the new length.
    if (room < 0) {
        input = text::cutToCp932Bytes(input, m_maxBytes);
        pos = qMin(pos, int(input.size()));
        return Acceptable;
    }
    const QString kept = text::cutToCp932Bytes(before, room);
    input = kept + after.toString();
    pos = int(kept.size());
    return Acceptable;
}

void limitToFieldWidth(QLineEdit *edit, int maxBytes)
{
    if (edit && maxBytes > 0)
        edit->setValidator(new FieldWidthValidator(maxBytes, edit));
}

} // namespace pelmora
