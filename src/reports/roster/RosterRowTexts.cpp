/*
 * Turns the raw query values of one pupil row into the strings the roster cells show, and picks
 * the heading texts by school kind.
 */
#include "reports/roster/RosterRowTexts.h"

#include "data/era/EraFormat.h"
#include "data/rules/QueryIdioms.h"
#include "reports/roster/RosterTexts.h"

namespace pelmora::rosterRows {

// Null parts become empty strings, so two nulls still give a single blank.
QString fullName(const QVariant &family, const QVariant &given)
{
    return family.toString() + u' ' + given.toString();
}

QString birthday(const QVariant &date)
{
    return eraShortDate(date.isNull() ? QDate() : date.toDate());
}

QString address(const QVariant &placeName, const QVariant &address, const QVariant &address2)
{
    QString text = placeName.toString() + address.toString();
    const QString second = address2.toString();
    // The newline is added only when something precedes it: place name "", address "" and second
    // line "B" give just "B".
    if (!second.isEmpty())
        text += text.isEmpty() ? second : u'\n' + second;
    return text;
}

QString eldestMark(const QVariant &brotherOrder)
{
    return !brotherOrder.isNull() && brotherOrder.toInt() == 1 ? rosterTexts::EldestMark : QString();
}

QString schoolYear(const QDate &today)
{
    return schoolYearText(today);
}

QString title(const QString &schoolKind)
{
    // Kinds are compared exactly; any kind matching neither constant gives an empty title.
    if (schoolKind == idioms::ElementarySchool)
        return rosterTexts::ElementaryTitle;
    if (schoolKind == idioms::JuniorHighSchool)
        return rosterTexts::JuniorHighTitle;
    return QString();
}

QString clubCaption(const QString &schoolKind)
{
    return schoolKind == idioms::ElementarySchool ? rosterTexts::YouthTeamCaption : rosterTexts::ClubCaption;
}

} // namespace pelmora::rosterRows
