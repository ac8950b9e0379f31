#pragma once

#include "reports/selection/LabelSettings.h"
#include "reports/selection/SelectionTable.h"

#include <QHash>
#include <QString>

namespace pelmora {

struct ReportRequest;

// The selection's choices as a report's options give them (pelmora-cli
// report bus / labels): the view ("--grade N", "--class GRADE-CLASS") and
// the label settings ("--preset N" from the preset file, else the
// defaults; "--start ROW,COL", "--copies N", "--kana"). Every pupil of the
// view is ticked. Numbers come checked against their ranges; the rest
// throws pelmora::Error on a value it cannot take.
namespace selectionOptions {

SelectionView view(const QHash<QString, QString> &options);
// `presetFolder` holds "Preset.ini".
LabelSettings labelSettings(const QHash<QString, QString> &options, const QString &presetFolder);

} // namespace selectionOptions
} // namespace pelmora
