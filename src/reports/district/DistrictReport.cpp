/*
 * Prints the district roster: each district record drives its own run of pages, and
 * MasterDetailDriver loads that district's households and calls back for each grid cell. When the
 * master moves, dsMastDataChange writes the district name and restarts the row numbers.
 * openDetails reruns the prepared household statement with the current TIKU_ID and today's date.
 * The print callback fills one row's cells from the current household. The variant decides whether
 * the last two columns hold the address and phone or the walking group.
 */
#include "reports/district/DistrictReport.h"

#include "data/era/EraFormat.h"
#include "reports/district/DistrictQueries.h"
#include "reports/district/DistrictRowTexts.h"
#include "reports/district/DistrictTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"

namespace pelmora {

DistrictReport::DistrictReport(DataSession &session, const SchoolInfo &school, DistrictVariant variant,
                               const QDate &today)
    : m_session(session), m_variant(variant), m_today(today), m_topGrade(school.topGrade()),
      m_driver(m_districts, m_households,
               {.masterChanged = [this] { dsMastDataChange(); },
                .openDetails =
                    [this](int) {
                        // This relies on m_householdsQuery, which prepare() creates, so no details
                        // can open before prepare().
                        m_households.load(m_householdsQuery->run(
                            districtQueries::householdParams(m_districts.value(QStringLiteral("TIKU_ID")), m_today)));
                    },
                .printCell = [this](int col, int row, const QRectF &rect,
                                    PrintStatus &status) { LRGridPanel1PrintPanel(col, row, rect, status); }})
{
    m_layout.build(page());
    setMaster(&m_districts);
    m_layout.LRNendo->setText(schoolYearText(today));
    // The headings are set once here, while the row cells follow the variant on every row.
    const bool address = variant == DistrictVariant::Address;
    m_layout.LRHead1->setText(address ? districtTexts::AddressHeading : districtTexts::WalkingGroupHeading);
    m_layout.LRHead2->setText(address ? districtTexts::PhoneHeading : districtTexts::RemarksHeading);
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void DistrictReport::prepare()
{
    // The previous run's households are cleared before their statement is replaced.
    m_households.clear();
    m_householdsQuery.emplace(m_session, districtQueries::households(m_topGrade));
    m_districts.load(m_session, districtQueries::districts());
    m_driver.restart();
    Report::prepare();
}

void DistrictReport::dsMastDataChange()
{
    // Row numbers restart at 1 for each district.
    m_rowNumber = 0;
    m_layout.LRTiku->setText(m_districts.value(QStringLiteral("TIKU")).toString());
}

void DistrictReport::LRGridPanel1PrintPanel(int, int, const QRectF &, PrintStatus &status)
{
    // For any status other than Print, nothing is filled and the counter does not move.
    if (status != PrintStatus::Print)
        return;
    const auto field = [this](const char *name) { return m_households.value(QString::fromLatin1(name)); };
    m_layout.number->setText(QString::number(++m_rowNumber));
    m_layout.guardian->setText(field("HOGOSYA").toString());
    m_layout.mother->setText(field("MOTHER").toString());
    m_layout.eldest->setText(field("MEI").toString());
    m_layout.gradeClass->setText(districtRows::gradeClass(field("GAKUNEN"), field("CLASS")));

    const QString siblings = districtRows::siblings(field("BROTHERS"));
    // Exactly one of the two overlaid cells gets the text, and the other is emptied.
    const bool narrow = districtRows::siblingsNeedNarrowing(siblings);
    m_layout.siblings->setText(narrow ? QString() : siblings);
    m_layout.siblingsLong->setText(narrow ? siblings : QString());

    if (m_variant == DistrictVariant::Address) {
        const districtRows::Address address =
            districtRows::address(field("ZIPCODE"), field("ADDRESS_1"), field("ADDRESS"), field("ADDRESS2"));
        const QStringList lines = address.text.split(u'\n');
        // For a two-line address, the single cell is cleared; lines.value() gives an empty string
        // for a missing line.
        m_layout.address->setText(address.twoLines ? QString() : address.text);
        m_layout.addressLines[0]->setText(address.twoLines ? lines.value(0) : QString());
        m_layout.addressLines[1]->setText(address.twoLines ? lines.value(1) : QString());
        // A long first line would otherwise print smaller than the second.
        narrowAlike({m_layout.addressLines[0], m_layout.addressLines[1]});
        m_layout.phone->setText(field("TEL1").toString());
    } else {
        // Every cell is set on every row, and the cells unused in this variant are set empty.
        m_layout.address->setText(districtRows::walkingGroup(field("TOUKOU_ID"), field("TOUKOU_TIKU"), field("TOUKOU_HAN")));
        m_layout.addressLines[0]->setText(QString());
        m_layout.addressLines[1]->setText(QString());
        m_layout.phone->setText(QString());
    }
}

} // namespace pelmora
