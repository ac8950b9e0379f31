// The PTA officer roster: roles in their order, officers by grade and
// class within a role, the role's name once, pupils who left out.
#include "ReportPages.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/pta/PtaLayout.h"
#include "reports/pta/PtaReport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

class TestPtaReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void officersByRoleThenClass();
};

// Roles are inserted chair first, then the health committee, so the chair's YAKUIN_ID comes first
// and its officer takes row 0.
void TestPtaReport::officersByRoleThenClass()
{
    installReportFonts();
    QTemporaryDir dir;
    DataSession session(QStringLiteral("pta-test"));
    session.configure(freshDatabase(dir));
    SchemaRoutine(session).run();
    TestSchool school(session);
    school.facts(QStringLiteral("小学校"));
    // Inserts one pta_mst row with the given YAKUINMEI and returns the new YAKUIN_ID, which each
    // officer's pupil then references.
    const auto role = [&](const QString &name) {
        return session.insert(QStringLiteral("pta_mst"), {{QStringLiteral("YAKUINMEI"), name}}, QStringLiteral("YAKUIN_ID"));
    };
    const QVariant chair = role(QStringLiteral("会長"));
    const QVariant health = role(QStringLiteral("保健委員"));
    // Each officer gets a household of its own: HOGOSYA is the pupil's mei with a prefix, and TEL1
    // ends in the grade, so grade 5 gives 03-0000-0005. A default moveOut is a null date, meaning
    // the pupil has not left.
    const auto officer = [&](int grade, const QString &mei, const QVariant &yakuin, const QDate &moveOut = {}) {
        const int h = school.household({{QStringLiteral("HOGOSYA"), QStringLiteral("保護者") + mei},
                                         {QStringLiteral("TEL1"), QStringLiteral("03-0000-000%1").arg(grade)}});
        school.pupil({.household = h, .grade = grade, .mei = mei, .moveOut = moveOut,
                      .more = {{QStringLiteral("YAKUIN_ID"), yakuin}}});
    };
    officer(5, QStringLiteral("五年"), health);
    officer(2, QStringLiteral("二年"), health);
    officer(6, QStringLiteral("会長子"), chair);
    // This pupil left before the report date of 2026-12-14, so no row shows them even though they
    // hold a role.
    officer(3, QStringLiteral("転出"), health, QDate(2026, 5, 1));
    // No YAKUIN_ID is set, so this pupil holds no role and stays off the roster.
    school.pupil({.grade = 4, .mei = QStringLiteral("役なし")});

    PtaReport report(session, SchoolInfo::read(session), QDate(2026, 12, 14));
    ReportDocument document(report);
    // One page is enough for the three listed officers: the document is unfinished after restart
    // and finished after the first layout.
    document.restart();
    QVERIFY(!document.finished());
    const PageContent &page = document.page(document.layoutNextPage());
    QVERIFY(document.finished());
    const auto row = [&](int r) { return textIn(page, PtaLayout::rowRect(r)); };
    QCOMPARE(row(0), u"会長6-1山田会長子保護者会長子03-0000-0006"_qs);
    // Both health officers sort by grade, 2 before 5, and only the first of them carries the role
    // name.
    QCOMPARE(row(1), u"保健委員2-1山田二年保護者二年03-0000-0002"_qs);
    QCOMPARE(row(2), u"5-1山田五年保護者五年03-0000-0005"_qs);
    // The fourth row has no text but keeps its rules.
    QVERIFY(row(3).isEmpty());
    QVERIFY(hasRulesIn(page, PtaLayout::rowRect(3)));
}

QTEST_MAIN(TestPtaReport)
#include "tst_pta_report.moc"
