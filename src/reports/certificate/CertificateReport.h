#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"

#include <QDate>
#include <QVariant>

namespace pelmora {

class DataSession;
class LayoutPanel;
class TextItem;

// The enrolment certificate of one pupil: one A4 page, general (enrolled as
// of today) or for a transfer (enrolled up to the day of leaving). The page
// is filled from the pupil's row, read again for every preview and print.
class CertificateReport : public Report
{
public:
    struct Items
    {
        TextItem *Syubetu = nullptr;
        TextItem *Gakunen = nullptr;
        TextItem *Student = nullptr;
        TextItem *Birthday = nullptr;
        TextItem *Syoumei = nullptr;
        TextItem *Syoumeibi = nullptr;
        TextItem *Zip = nullptr;
        TextItem *Address = nullptr;
        TextItem *Tel = nullptr;
        TextItem *Fax = nullptr;
        TextItem *School = nullptr;
        TextItem *Koutyou = nullptr;
    };

    // `today` stands for the day of issue.
    CertificateReport(DataSession &session, const SchoolInfo &school, const QVariant &pupilId, bool transfer,
                      const QDate &today = QDate::currentDate());

    // Reads the pupil; throws pelmora::Error when there is no such pupil.
    void prepare() override;

    const Items &items() const { return m_items; }

private:
    void build();
    void LRLayoutPanel2BeforePrint(const QRectF &rect, PrintStatus &status);

    DataSession &m_session;
    SchoolInfo m_school;
    QVariant m_pupilId;
    bool m_transfer;
    QDate m_today;
    QueryRecordSource m_pupil;
    LayoutPanel *LRLayoutPanel2 = nullptr;
    Items m_items;
};

} // namespace pelmora
