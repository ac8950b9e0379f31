/*
 * Fills the bus roster's body one cell at a time. The master-detail driver walks the ticked pupils
 * and, for each body cell, calls LRGridPanel1PrintPanel. That call counts the row and writes the
 * number, name and telephone text into the layout's shared items before the cell prints.
 */
#include "reports/bus/BusRosterReport.h"

#include "reports/bus/BusTexts.h"
#include "reports/engine/JustifiedText.h"

namespace pelmora {

BusRosterReport::BusRosterReport(const SelectionTable &selection, const SchoolInfo &school)
    : m_school(school),
      m_pupils(selection),
      m_driver(m_master, m_pupils,
               {.openDetails = [](int) {},
                .printCell = [this](int, int, const QRectF &, PrintStatus &status) { LRGridPanel1PrintPanel(status); }})
{
    // build must run first, since the layout's item pointers are null until it does and the lines
    // below use them.
    m_layout.build(page());
    setMaster(&m_master);
    m_layout.schoolName->setText(school.name);
    m_layout.schoolPhone->setText(school.tel);
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void BusRosterReport::prepare()
{
    // Resetting here makes a re-run number again from 1, so phoneText finds the first row of each
    // column again.
    m_rowNumber = 0;
    m_driver.restart();
    Report::prepare();
}

QString BusRosterReport::phoneText(int number, const QString &schoolTel)
{
    // The first row of each column carries the whole number (the cell narrows
    // a long one); the rows below repeat it.
    if (number % BusRosterLayout::Rows == 1)
        return schoolTel;
    return QString::fromUtf8(busTexts::Ditto);
}

void BusRosterReport::LRGridPanel1PrintPanel(PrintStatus status)
{
    if (status != PrintStatus::Print)
        return;
    ++m_rowNumber;
    m_layout.number->setText(QString::number(m_rowNumber));
    m_layout.name->setText(m_pupils.value(QStringLiteral("SEI")).toString() + u' '
                           + m_pupils.value(QStringLiteral("MEI")).toString());
    m_layout.phone->setText(phoneText(m_rowNumber, m_school.tel));
}

} // namespace pelmora
