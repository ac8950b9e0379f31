#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// How the walking-group roster writes a group's values into its cells.
namespace pelmora::walkingRows {

// A pupil of a group's households, as the member query gives him.
struct Member
{
    QVariant studentId;
    QVariant grade;
    QVariant classCode;
    QString sei;
    QString mei;
    QString district;
};

// The member text and the leader's district: every member but the leader,
// in the order given, three to a line; the leader's district in brackets
// when he is among them.
struct MemberTexts
{
    QString members;
    QString leaderDistrict;
};
MemberTexts memberTexts(const QList<Member> &members, const QVariant &leaderId);

// "（　7:30　）", or the blank "（　　：　　）" to fill in by hand.
QString meetingTime(const QVariant &time);

// The grades the roster lists, by mode: "１年生～６年生", "新入学児～５年生".
QString gradesLabel(int topGrade, bool nextYear);

} // namespace pelmora::walkingRows
