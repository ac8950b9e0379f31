/*
 * Turns a household's raw field values into the roster's cell texts: siblings joined onto one line
 * with a width test in CP932 bytes, the address as one or two lines, the walking-group label and
 * the grade-class pair. The output of each function depends only on its arguments.
 */
#include "reports/district/DistrictRowTexts.h"

#include "reports/district/DistrictTexts.h"
#include "text/Cp932.h"

namespace pelmora::districtRows {

QString siblings(const QVariant &brothers)
{
    QString text = brothers.toString();
    // "\r\n" is replaced first, so a CRLF break becomes one blank instead of two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool siblingsNeedNarrowing(const QString &siblingsText)
{
    return text::cp932Length(siblingsText) > SiblingsPlainBytes;
}

Address address(const QVariant &zipcode, const QVariant &placeName, const QVariant &street, const QVariant &address2)
{
    const QString second = address2.toString();
    // Without a postal code, only ADDRESS2 prints, as a single line, even if it is empty.
    if (zipcode.toString().isEmpty())
        return {second, false};
    const QString first = placeName.toString() + street.toString();
    if (second.isEmpty())
        return {first, false};
    // The place name plus the street, a newline, then ADDRESS2, with twoLines set to true.
    return {first + u'\n' + second, true};
}

QString walkingGroup(const QVariant &groupId, const QVariant &area, const QVariant &han)
{
    if (groupId.isNull())
        return {};
    return QString(districtTexts::WalkingGroup).arg(area.toString(), han.toString());
}

QString gradeClass(const QVariant &grade, const QVariant &classCode)
{
    if (grade.isNull())
        return {};
    return grade.toString() + u'-' + classCode.toString();
}

} // namespace pelmora::districtRows
