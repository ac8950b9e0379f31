#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {

class DataSession;

// A club member as the member list, its printed form and its workbook show
// them.
struct ClubMember
{
    QVariant grade;
    QString classCode;
    QString sei;
    QString mei;
    QString seiYomi;
    QString meiYomi;
};

struct Club
{
    QVariant id;
    QString name;
};

namespace clubMembers {

// Every club, in its order (ORD, then id).
QList<Club> clubs(DataSession &session);
// The club of that id; throws pelmora::Error when there is none.
Club club(DataSession &session, int clubId);

// The members of the club enrolled on `day`, within the grades of the
// school kind ("小学校" 1–6, "中学校" 1–3, any other kind unbound), by grade
// and class. No club (a null id) has no members.
// The members query of members(), for a report that walks its rows.
QString membersSql(const QString &schoolKind);
QVariantMap membersParams(const QVariant &clubId, const QDate &day);

QList<ClubMember> members(DataSession &session, const QVariant &clubId, const QString &schoolKind,
                          const QDate &day = QDate::currentDate());

} // namespace clubMembers

} // namespace pelmora
