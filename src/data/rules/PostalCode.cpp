/*
 * Recognises ZIPCODE text fields as postal codes and turns a typed code into its stored form:
 * half-width, first hyphen dropped.
 */
#include "data/rules/PostalCode.h"
#include "text/KanaWidth.h"

namespace pelmora {

bool isPostalCode(const FieldDef &field)
{
    return field.type == FieldType::Text && field.name == QLatin1String("ZIPCODE");
}

QString postalCodeDigits(const QString &typed)
{
    QString code = text::toHalfWidth(typed);
    const qsizetype hyphen = code.indexOf(u'-');
    if (hyphen >= 0)
        code.remove(hyphen, 1);
    return code;
}

} // namespace pelmora
