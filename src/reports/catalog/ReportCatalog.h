#pragma once

#include "app/school/SchoolInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pelmora {

class DataSession;
class Report;

// What a report needs to be built without a window: the data, the
// school's facts and the report's own options ("--date" → "2026-04-01").
struct ReportRequest
{
    DataSession &session;
    SchoolInfo school;
    QHash<QString, QString> options;
};

// A printed form that can be rendered by name (pelmora-cli report NAME).
// A new report adds its row to the table in ReportCatalog.cpp.
struct ReportKind
{
    QString name;
    QString usage;         // its options, as the usage text shows them
    QString summary;
    QStringList options;   // the options it takes, e.g. "--date"
    // Throws pelmora::Error for an option value it cannot read, before
    // anything is asked of the data; may be empty.
    std::function<void(const QHash<QString, QString> &options)> checkOptions;
    std::function<std::unique_ptr<Report>(const ReportRequest &)> make;
};

const QList<ReportKind> &reportKinds();
const ReportKind *findReportKind(const QString &name);

} // namespace pelmora
