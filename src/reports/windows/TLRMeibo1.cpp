/*
 * Sets up the roster window by handing the base report window a RosterReport built from the given
 * session and school, before any show.
 */
#include "reports/windows/TLRMeibo1.h"

#include "reports/roster/RosterReport.h"

namespace pelmora {

TLRMeibo1::TLRMeibo1(DataSession &session, const SchoolInfo &school, QWidget *parent) : TBaseLRep(parent)
{
    setObjectName(QStringLiteral("TLRMeibo1"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setReport(std::make_unique<RosterReport>(session, school));
    setPreviewOnShow(true);
}

} // namespace pelmora
