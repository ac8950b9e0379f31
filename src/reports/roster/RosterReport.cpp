/*
 * Prints the class roster by letting a MasterDetailDriver walk the class list as master records
 * and open two detail parts for each class in turn, boys then girls. The constructor wires the
 * driver's callbacks, the layout's data source and the fixed headings. prepare() must run before
 * printing, because it creates the two prepared pupil statements that openHalf() dereferences.
 * Each opened half loads m_pupils, whose change handler fills one row's cells, while the class
 * heading is rewritten just before the top panel prints.
 */
#include "reports/roster/RosterReport.h"

#include "data/engine/DataSession.h"
#include "reports/common/ClassList.h"
#include "reports/engine/FieldItem.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/VariableText.h"
#include "reports/roster/RosterQueries.h"
#include "reports/roster/RosterRowTexts.h"
#include "reports/roster/RosterTexts.h"

namespace pelmora {

using classList::SupportClassGrade;

// m_classes and m_pupils are declared before m_driver, so the references handed to it already
// exist; the 2 is the count of detail parts, where part 0 is the boys' half and any other part is
// the girls'.
RosterReport::RosterReport(DataSession &session, const SchoolInfo &school, const QDate &today)
    : m_session(session),
      m_driver(m_classes, m_pupils,
               {.masterChanged = [this] { dsMastDataChange(); }, .openDetails = [this](int half) { openHalf(half); }},
               2)
{
    m_layout.build(page(), &m_pupils);
    setMaster(&m_classes);

    m_layout.LRNendo->setText(rosterRows::schoolYear(today));
    m_layout.LRTitle->setText(rosterRows::title(school.kind));
    m_layout.LRItem11->setText(rosterRows::clubCaption(school.kind));

    m_pupils.dataChanged = [this] { DSLineDataChange(); };
    m_layout.LRLayoutPanel1->beforePrint = [this](const QRectF &rect, PrintStatus &status) {
        LRLayoutPanel1BeforePrint(rect, status);
    };
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void RosterReport::prepare()
{
    m_pupils.clear();
    // Grade 1 stands for any regular grade, since the statement text differs only for the support
    // grade.
    m_regularPupilsQuery.emplace(m_session, rosterQueries::pupils(1));
    m_supportPupilsQuery.emplace(m_session, rosterQueries::pupils(SupportClassGrade));
    m_classes.load(m_session, classList::sql());
    m_driver.restart();
    Report::prepare();
}

bool RosterReport::boys() const
{
    return m_driver.part() == BoysHalf;
}

void RosterReport::openHalf(int half)
{
    const int grade = classList::grade(m_classes);
    const QString classCode = m_classes.value(QStringLiteral("CLASS")).toString();
    PreparedQuery &query = grade == SupportClassGrade ? *m_supportPupilsQuery : *m_regularPupilsQuery;
    // Half 0 binds :SEI true and half 1 binds it false.
    m_pupils.load(query.run(rosterQueries::pupilParams(grade, classCode, half == BoysHalf)));
}

void RosterReport::dsMastDataChange()
{
    m_layout.teacherName->setText(m_classes.value(QStringLiteral("TANNIN_NAME")).toString());
}

void RosterReport::DSLineDataChange()
{
    const auto field = [this](const char *name) { return m_pupils.value(QString::fromLatin1(name)); };
    m_layout.eldestMark->setText(rosterRows::eldestMark(field("BROTHER_ORDER")));
    m_layout.reading->setText(rosterRows::fullName(field("SEI_YOMI"), field("MEI_YOMI")));
    m_layout.name->setText(rosterRows::fullName(field("SEI"), field("MEI")));
    m_layout.birthday->setText(rosterRows::birthday(field("BIRTHDAY")));
    m_layout.father->setText(field("FATHER").toString());
    m_layout.mother->setText(field("MOTHER").toString());
    m_layout.siblings->setText(field("BROTHERS").toString());
    m_layout.address->setText(rosterRows::address(field("ADDRESS_1"), field("ADDRESS"), field("ADDRESS2")));
    m_layout.district->setText(field("TIKU").toString());
    m_layout.walkingGroup->setText(field("TOUKOU_TIKU").toString());
    m_layout.club->setText(field("CLUB").toString());
}

// Runs before each print of the top panel, so the caption follows the current class and half, for
// example the class name followed by the boys' mark on boys' pages.
void RosterReport::LRLayoutPanel1BeforePrint(const QRectF &, PrintStatus &)
{
    m_layout.LRClass->setText(m_classes.value(QStringLiteral("CLASS_NAME")).toString()
                              + (boys() ? rosterTexts::BoysMark : rosterTexts::GirlsMark));
}

} // namespace pelmora
