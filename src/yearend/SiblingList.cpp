/*
 * Formats sibling entries and joins a household's other entries, youngest first, into the BROTHERS
 * text cut to its byte width.
 */
#include "yearend/SiblingList.h"

#include "text/Cp932.h"

#include <QStringList>

namespace pelmora {

QString siblingEntry(int grade, const QString &classCode, const QString &givenName)
{
    return QString::number(grade) + u'-' + classCode + u' ' + givenName;
}

QString brothersText(const QList<QString> &entriesEldestFirst, qsizetype self)
{
    QStringList others;
    // Counting down puts the youngest first.
    for (qsizetype i = entriesEldestFirst.size() - 1; i >= 0; --i) {
        if (i != self)
            others << entriesEldestFirst.at(i);
    }
    return text::cutToCp932Bytes(others.join(QStringLiteral("\r\n")), BrothersWidth);
}

} // namespace pelmora
