#pragma once

#include "data/school/SchoolInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <tuple>

namespace pelmora {

class DataSession;
class Report;

// What a report is built from: the data, the school's facts and the
// report's own options ("--date" → "2026-04-01"), given on the command line
// or by the window's launcher.
struct ReportRequest
{
    DataSession &session;
    SchoolInfo school;
    QHash<QString, QString> options;
    QString programFolder = {}; // where "Preset.ini" lies
};

// How a form's report window opens: its name (the window class of the
// form, as launchers and tests find it) and whether it stays on top.
struct ReportWindowStyle
{
    QString name;
    bool stayOnTop = false;
    bool singlePage = false; // one page: no page counter, no print range
};

// A printed form: the one place its report is built, for its window and for
// pelmora-cli report NAME alike. A new form adds its row to the table in
// ReportCatalog.cpp and a launcher line that opens it by name.
struct ReportKind
{
    QString name = {};
    QString usage = {};         // its options, as the usage text shows them
    QString summary = {};
    QStringList options = {};   // the options it takes, e.g. "--date"
    QStringList flags = {};     // options without a value, e.g. "--kana"
    // Options that take a whole number within a range: name, min, max.
    QList<std::tuple<QString, int, int>> numbers = {};
    // Throws pelmora::Error for an option value it cannot read, before
    // anything is asked of the data; may be empty.
    std::function<void(const QHash<QString, QString> &options)> checkOptions = {};
    std::function<std::unique_ptr<Report>(const ReportRequest &)> make = {};
    ReportWindowStyle window = {};
};

const QList<ReportKind> &reportKinds();
const ReportKind *findReportKind(const QString &name);
// The form of that name; throws pelmora::Error when there is none.
const ReportKind &reportKind(const QString &name);

} // namespace pelmora
