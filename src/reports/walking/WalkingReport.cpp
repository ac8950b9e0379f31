/*
 * Prints the walking-group roster as master and detail: areas are the master records, and each
 * area's groups fill the grid rows. The driver calls masterChanged to put the area name in the
 * header, openDetails to load the area's groups by TOUKOU_TIKUID, and printCell for each grid
 * cell. prepare() creates both reused queries and loads the areas before restarting the driver.
 * Each printed group row runs the members query once and sets all its cells.
 */
#include "reports/walking/WalkingReport.h"

#include "data/engine/QueryRows.h"
#include "data/era/EraFormat.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/VariableText.h"
#include "reports/walking/WalkingQueries.h"
#include "reports/walking/WalkingRowTexts.h"

namespace pelmora {

WalkingReport::WalkingReport(DataSession &session, const SchoolInfo &school, WalkingMode mode, const QDate &today)
    : m_session(session), m_mode(mode), m_today(today), m_topGrade(school.topGrade()),
      m_driver(m_areas, m_groups,
               {.masterChanged = [this] { dsMastDataChange(); },
                .openDetails =
                    [this](int) {
                        m_groups.load(m_groupsQuery->run(
                            {{QStringLiteral(":TIKUID"), m_areas.value(QStringLiteral("TOUKOU_TIKUID")).toInt()}}));
                    },
                .printCell = [this](int col, int row, const QRectF &rect,
                                    PrintStatus &status) { LRGridPanel1PrintPanel(col, row, rect, status); }})
{
    m_layout.build(page());
    setMaster(&m_areas);
    m_layout.LRNendo->setText(schoolYearText(today));
    m_layout.LRGrades->setText(walkingRows::gradesLabel(m_topGrade, mode == WalkingMode::NextYear));
    // Attached after build(), because the panels exist only once the layout is built.
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void WalkingReport::prepare()
{
    m_groups.clear();
    m_groupsQuery.emplace(m_session, walkingQueries::groups());
    const bool nextYear = m_mode == WalkingMode::NextYear;
    // Next year shifts the grades down by one: with topGrade 6 that is 0 to 5 instead of 1 to 6.
    m_membersQuery.emplace(m_session, walkingQueries::members(nextYear ? 0 : 1, nextYear ? m_topGrade - 1 : m_topGrade));
    m_areas.load(m_session, walkingQueries::areas());
    m_driver.restart();
    Report::prepare();
}

void WalkingReport::dsMastDataChange()
{
    m_layout.LRArea->setText(m_areas.value(QStringLiteral("TOUKOU_TIKU")).toString());
}

void WalkingReport::LRGridPanel1PrintPanel(int, int, const QRectF &, PrintStatus &status)
{
    // Only the print pass sets texts.
    if (status != PrintStatus::Print)
        return;
    const auto field = [this](const char *name) { return m_groups.value(QString::fromLatin1(name)); };
    m_layout.area->setText(field("TOUKOU_TIKU").toString());
    m_layout.han->setText(field("TOUKOU_HAN").toString());

    // A leader in the top grade leaves in March: the coming year's check
    // shows his place empty.
    const QVariant leaderGrade = field("GAKUNEN");
    // With topGrade 6, a grade 6 leader is left out of next year's roster; a group with no leader
    // record is left blank as well.
    const bool leaderLeaves = m_mode == WalkingMode::NextYear && !leaderGrade.isNull() && leaderGrade.toInt() == m_topGrade;
    const bool hasLeader = !leaderGrade.isNull() && !leaderLeaves;
    // Grade 4, class "2" gives "4-2"; the name puts an ideographic space between family and given
    // name.
    m_layout.leaderClass->setText(hasLeader ? leaderGrade.toString() + u'-' + field("CLASS").toString() : QString());
    m_layout.leaderName->setText(hasLeader ? field("SEI").toString() + u'\u3000' + field("MEI").toString() : QString());

    QList<walkingRows::Member> members;
    // One query per printed group; the same statement is reused with new values.
    QSqlQuery &query = m_membersQuery->run(walkingQueries::memberParams(field("TOUKOU_ID"), m_today));
    while (nextRow(query)) {
        const auto value = [&query](const char *name) { return query.value(QString::fromLatin1(name)); };
        members.append({value("STUDENT_ID"), value("GAKUNEN"), value("CLASS"), value("SEI").toString(),
                        value("MEI").toString(), value("TIKU").toString()});
    }
    // The member texts and the leader's district come from this list; the district is shown only
    // while the leader is.
    const walkingRows::MemberTexts texts = walkingRows::memberTexts(members, field("HANTYO_ID"));
    m_layout.members->setText(texts.members);
    m_layout.leaderDistrict->setText(hasLeader ? texts.leaderDistrict : QString());

    m_layout.meetingPlace->setText(field("MEETINGPLACE").toString());
    m_layout.meetingTime->setText(walkingRows::meetingTime(field("MEETINGTIME")));
}

} // namespace pelmora
