/*
 * Prints the PTA officer roster from one query of officers, setting the school year and the school
 * name once in the constructor. The grid's callbacks drive the rows: before a row, onPrintPanel
 * decides whether the role's name shows; after it, afterPrintPanel moves to the next officer. The
 * data-change callback copies the officer's class, name, guardian and phone into the row cells.
 * m_pageStart and m_lastRole carry state from row to row and page to page, and prepare resets
 * them.
 */
#include "reports/pta/PtaReport.h"

#include "data/era/EraFormat.h"
#include "data/rules/QueryIdioms.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"

#include <QStringList>

namespace pelmora {

PtaReport::PtaReport(DataSession &session, const SchoolInfo &school, const QDate &today)
    : m_session(session), m_today(today), m_topGrade(school.topGrade())
{
    m_layout.build(page());
    setMaster(&m_officers);
    m_layout.LRNendo->setText(schoolYearText(today));
    m_layout.LRSchoolName->setText(school.name);

    GridPanel *grid = m_layout.LRGridPanel1;
    grid->onPrintPanel = [this](int, int, const QRectF &, PrintStatus &status) {
        // Once the officers run out, the remaining rows print only their frames, each role cell
        // ruled above, so the page's blank rows stay boxed.
        if (m_officers.atEnd()) {
            m_layout.role->setLineTop(LineStyle::Half);
            status = PrintStatus::BordersOnly;
            return;
        }
        // The role's name on its first row, and again on a new page.
        const QVariant role = m_officers.value(QStringLiteral("YAKUIN_ID"));
        // Relies on the query's ordering by YAKUIN_ID, which keeps a role's officers together;
        // e.g. two officers of one role on a page's last two rows and a third on the next page:
        // the first and the third show the role's name, the second does not.
        const bool show = m_pageStart || role != m_lastRole;
        m_layout.role->setText(show ? m_officers.value(QStringLiteral("YAKUINMEI")).toString() : QString());
        m_layout.role->setLineTop(show ? LineStyle::Half : LineStyle::None);
        m_lastRole = role;
        m_pageStart = false;
    };
    grid->afterPrintPanel = [this] {
        // The guard keeps the blank rows after the last officer from moving the source past its
        // end.
        if (!m_officers.atEnd())
            m_officers.next();
    };
    // After the body panel prints, the next row starts a page and so shows its role again.
    m_layout.LRLayoutPanel2->afterPrint = [this] { m_pageStart = true; };
    m_officers.dataChanged = [this] { dsMastDataChange(); };
}

QString PtaReport::officersSql(int topGrade)
{
    // The inner join keeps only pupils who hold a role; the left join keeps those with no matching
    // guardian, whose guardian and phone come back null.
    QStringList lines{
        QStringLiteral("SELECT Y.YAKUIN_ID, Y.YAKUINMEI, S.GAKUNEN, S.CLASS, S.SEI, S.MEI, P.HOGOSYA, P.TEL1"),
        QStringLiteral("FROM student_mst S"),
        QStringLiteral("INNER JOIN pta_mst Y ON S.YAKUIN_ID = Y.YAKUIN_ID"),
        QStringLiteral("LEFT JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID"),
        idioms::gradeRangeLine(topGrade, QStringLiteral("S"), idioms::Lead::Where),
    };
    // The ordering is the one the role grouping in onPrintPanel depends on.
    lines << idioms::enrolledOnLines(QStringLiteral("S"))
          << QStringLiteral("ORDER BY Y.YAKUIN_ID, S.GAKUNEN, S.CLASS, S.BANGOU, S.STUDENT_ID");
    return lines.join(u'\n');
}

void PtaReport::prepare()
{
    // Without this reset, a second preparation would carry over the last run's role and page
    // state.
    m_lastRole = QVariant();
    m_pageStart = true;
    m_officers.load(m_session, officersSql(m_topGrade), idioms::enrolledOnParams(m_today));
    Report::prepare();
}

void PtaReport::dsMastDataChange()
{
    const auto field = [this](const char *name) { return m_officers.value(QString::fromLatin1(name)); };
    // Grade and class print joined by a hyphen, e.g. 2-1; the surname and given name are joined by
    // a full-width space.
    m_layout.gradeClass->setText(field("GAKUNEN").toString() + u'-' + field("CLASS").toString());
    m_layout.pupil->setText(field("SEI").toString() + u'\u3000' + field("MEI").toString());
    m_layout.guardian->setText(field("HOGOSYA").toString());
    m_layout.phone->setText(field("TEL1").toString());
}

} // namespace pelmora
