/*
 * Prints the members of one club, with the club's single row as the master and its members as
 * details joined by a MasterDetailDriver. When the master row changes, the club name goes into the
 * header and the members are loaded through the clubMembers helpers for this club, school kind and
 * day. DSLineDataChange fills each member's cells. prepare clears the members, checks the club,
 * reloads it and resets the driver before printing.
 */
#include "reports/club/ClubListReport.h"

#include "groups/ClubMembers.h"
#include "reports/engine/TextItem.h"

namespace pelmora {

ClubListReport::ClubListReport(DataSession &session, const SchoolInfo &school, int clubId, const QDate &today)
    : m_session(session), m_schoolKind(school.kind), m_clubId(clubId), m_today(today),
      m_driver(m_club, m_members,
               {.masterChanged =
                    [this] { m_layout.clubName->setText(m_club.value(QStringLiteral("CLUB")).toString()); },
                .openDetails =
                    [this](int) {
                        // The members' SQL depends on the school kind, and its parameters on the
                        // club and the day.
                        m_members.load(m_session, clubMembers::membersSql(m_schoolKind),
                                       clubMembers::membersParams(m_clubId, m_today));
                    }})
{
    m_layout.build(page());
    setMaster(&m_club);
    m_members.dataChanged = [this] { DSLineDataChange(); };
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.body);
}

void ClubListReport::prepare()
{
    m_members.clear();
    // An unknown club is refused by name before anything prints.
    clubMembers::club(m_session, m_clubId);
    // Loads the club row that drives the master side; the driver then opens its members.
    m_club.load(m_session, QStringLiteral("SELECT CLUB_ID, CLUB FROM club_mst WHERE CLUB_ID = :ID"),
                {{QStringLiteral(":ID"), m_clubId}});
    m_driver.restart();
    Report::prepare();
}

void ClubListReport::DSLineDataChange()
{
    // Each field is printed as its string value; a null value prints empty.
    const auto field = [this](const char *name) { return m_members.value(QString::fromLatin1(name)).toString(); };
    m_layout.grade->setText(field("GAKUNEN"));
    m_layout.classCode->setText(field("CLASS"));
    m_layout.seiYomi->setText(field("SEI_YOMI"));
    m_layout.meiYomi->setText(field("MEI_YOMI"));
    m_layout.sei->setText(field("SEI"));
    m_layout.mei->setText(field("MEI"));
}

} // namespace pelmora
