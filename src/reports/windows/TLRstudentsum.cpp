/*
 * Sets up the count summary window by handing the base report window a CountSummaryReport built
 * from the session, the school and the reference date.
 */
#include "reports/windows/TLRstudentsum.h"

#include "reports/count/CountSummaryReport.h"

namespace pelmora {

TLRstudentsum::TLRstudentsum(DataSession &session, const SchoolInfo &school, const QDate &referenceDate,
                             QWidget *parent)
    : TBaseLRep(parent)
{
    setObjectName(QStringLiteral("TLRstudentsum"));
    setReport(std::make_unique<CountSummaryReport>(session, school, referenceDate));
    setPreviewOnShow(true);
}

} // namespace pelmora
