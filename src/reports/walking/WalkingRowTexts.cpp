/*
 * Turns a walking group's raw values into the strings its roster cells print: the member list with
 * the leader taken out, the meeting time or a blank to fill in by hand, and the grades label for
 * the mode.
 */
#include "reports/walking/WalkingRowTexts.h"

#include "reports/walking/WalkingTexts.h"
#include "text/KanaWidth.h"

#include <QTime>

namespace pelmora::walkingRows {

namespace {

QString gradeClass(const QVariant &grade, const QVariant &classCode)
{
    return grade.toString() + u'-' + classCode.toString();
}

} // namespace

MemberTexts memberTexts(const QList<Member> &members, const QVariant &leaderId)
{
    MemberTexts texts;
    int listed = 0;
    for (const Member &m : members) {
        if (!leaderId.isNull() && m.studentId.toLongLong() == leaderId.toLongLong()) {
            texts.leaderDistrict = QString(walkingTexts::LeaderDistrict).arg(m.district);
            continue;
        }
        texts.members += QString(walkingTexts::Member).arg(gradeClass(m.grade, m.classCode), m.sei, m.mei, m.district);
        // Only members actually listed are counted, so skipping the leader does not shift the
        // breaks: the fourth listed member always starts a new line.
        if (++listed % 3 == 0)
            texts.members += u'\n';
    }
    return texts;
}

QString meetingTime(const QVariant &time)
{
    if (time.isNull() || !time.toTime().isValid())
        return walkingTexts::NoMeetingTime;
    return QString(walkingTexts::MeetingTime).arg(time.toTime().toString(QStringLiteral("h:mm")));
}

// With topGrade 6, nextYear gives "新入学児～５年生" and the current year gives "１年生～６年生".
QString gradesLabel(int topGrade, bool nextYear)
{
    const QString last = text::toFullWidthAscii(QString::number(nextYear ? topGrade - 1 : topGrade));
    return QString(nextYear ? walkingTexts::NextYearGrades : walkingTexts::CurrentGrades).arg(last);
}

} // namespace pelmora::walkingRows
