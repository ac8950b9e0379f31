/*
 * Prints one roster sheet per cleaning group, with the groups as master records and the members as
 * details joined by a MasterDetailDriver. Each time the current group changes, dsMastDataChange
 * fills the header and openMembers runs the prepared members query for that group.
 * DSLineDataChange then fills the row cells for each member. prepare reloads everything and resets
 * the driver, and the header's member count is written as the header prints.
 */
#include "reports/cleaning/CleaningRosterReport.h"
#include "reports/cleaning/CleaningTexts.h"

#include "data/rules/QueryIdioms.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/TextItem.h"

#include <QStringList>

namespace pelmora {

namespace {

QString groupsSql()
{
    // The LEFT JOIN keeps groups without a teacher; TEACHER_NAME is then null.
    return QStringLiteral("SELECT G.SEISOU_ID, G.HANNAME, G.SYUUGOU, G.BASYO, T.NAME AS TEACHER_NAME\n"
                          "FROM seisou_mst G LEFT JOIN staff_mst T ON G.TEACHER = T.STAFF_ID\n"
                          "ORDER BY G.SEISOU_ID");
}

QString membersSql(const QString &schoolKind)
{
    QStringList lines{QStringLiteral("SELECT S.GAKUNEN, S.CLASS, S.SEI, S.MEI, S.SEI_YOMI, S.MEI_YOMI, Y.SEISOUYAKU"),
                      QStringLiteral("FROM student_mst S"),
                      QStringLiteral("LEFT JOIN seisouyaku_mst Y ON S.SEISOU_YAKU = Y.YAKU_ID"),
                      QStringLiteral("WHERE S.SEISOU_ID = :SEISOUHAN")};
    // The grade range is added only when topGrade yields a value for the school kind.
    if (const std::optional<int> top = idioms::topGrade(schoolKind))
        lines << idioms::gradeRangeLine(*top, QStringLiteral("S"));
    lines << idioms::enrolledOnLines(QStringLiteral("S"));
    lines << QStringLiteral("ORDER BY S.GAKUNEN DESC, S.CLASS, S.BANGOU");
    return lines.join(u'\n');
}

// Trims the value and, if it is a whole number, prints it without leading zeros: "03" gives "3"
// and " 2 " gives "2". Anything else, such as "A", comes back untrimmed and as stored.
QString wholeNumberOrAsStored(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? QString::number(n) : value.toString();
}

} // namespace

CleaningRosterReport::CleaningRosterReport(DataSession &session, const SchoolInfo &school, const QDate &today)
    : m_session(session), m_schoolKind(school.kind), m_today(today),
      m_driver(m_groups, m_members,
               {.masterChanged = [this] { dsMastDataChange(); }, .openDetails = [this](int) { openMembers(); }})
{
    // The layout must be built before the callbacks below, which use its pointers.
    m_layout.build(page());
    setMaster(&m_groups);
    m_members.dataChanged = [this] { DSLineDataChange(); };
    // The count is that of the members loaded at the time the header prints.
    m_layout.LRLayoutPanel1->beforePrint = [this](const QRectF &, PrintStatus &) {
        m_layout.memberCount->setText(QString(cleaningTexts::MemberCount).arg(m_members.count()));
    };
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void CleaningRosterReport::prepare()
{
    m_members.clear();
    // The query is emplaced before the groups load, so it exists whenever openMembers runs for a
    // group.
    m_membersQuery.emplace(m_session, membersSql(m_schoolKind));
    m_groups.load(m_session, groupsSql());
    // Resets the driver's start and copy state before the base class prepares the print.
    m_driver.restart();
    Report::prepare();
}

void CleaningRosterReport::openMembers()
{
    QVariantMap params = idioms::enrolledOnParams(m_today);
    // Binds the current group's id to :SEISOUHAN alongside the enrolment-date parameters.
    params.insert(QStringLiteral(":SEISOUHAN"), m_groups.value(QStringLiteral("SEISOU_ID")));
    m_members.load(m_membersQuery->run(params));
}

void CleaningRosterReport::dsMastDataChange()
{
    // A group without a teacher shows an empty teacher cell.
    m_layout.groupName->setText(m_groups.value(QStringLiteral("HANNAME")).toString());
    m_layout.teacher->setText(m_groups.value(QStringLiteral("TEACHER_NAME")).toString());
    m_layout.meetingPlace->setText(m_groups.value(QStringLiteral("SYUUGOU")).toString());
    m_layout.area->setText(m_groups.value(QStringLiteral("BASYO")).toString());
}

QString CleaningRosterReport::gradeClassText(const QVariant &grade, const QVariant &classCode)
{
    // An empty grade or class prints nothing at all. Otherwise grade "3" with class "02" gives "3
    // の 2".
    if (grade.toString().isEmpty() || classCode.toString().isEmpty())
        return {};
    return QString(cleaningTexts::GradeOfClass).arg(wholeNumberOrAsStored(grade), wholeNumberOrAsStored(classCode));
}

void CleaningRosterReport::DSLineDataChange()
{
    const auto field = [this](const char *name) { return m_members.value(QString::fromLatin1(name)); };
    const QString space = QString::fromUtf8(cleaningTexts::NameSpace);
    m_layout.gradeClass->setText(gradeClassText(field("GAKUNEN"), field("CLASS")));
    m_layout.reading->setText(field("SEI_YOMI").toString() + space + field("MEI_YOMI").toString());
    m_layout.name->setText(field("SEI").toString() + space + field("MEI").toString());
    m_layout.role->setText(field("SEISOUYAKU").toString());
}

} // namespace pelmora
