#pragma once

#include "reports/windows/TBaseLRep.h"

#include <memory>

namespace pelmora {

class Report;

// The window of a form printed from the pupil selection (TLRBusmeibo,
// TLRNameLabel): its report is made from the selection's ticked pupils
// and previews as soon as the window is shown.
class SelectionReportWindow : public TBaseLRep
{
    Q_OBJECT
public:
    SelectionReportWindow(const QString &name, std::unique_ptr<Report> report, QWidget *parent = nullptr);
};

} // namespace pelmora
