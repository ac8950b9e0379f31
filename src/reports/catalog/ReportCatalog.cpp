#include "reports/catalog/ReportCatalog.h"

#include "reports/catalog/ReportCatalogTexts.h"
#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/bus/BusRosterReport.h"
#include "reports/labels/NameLabelReport.h"
#include "reports/roster/RosterReport.h"
#include "reports/selection/SelectionOptions.h"
#include "reports/selection/SelectionTable.h"

namespace pelmora {

namespace {

// The reference date of a count: today when not given, as the date dialog
// offers it.
QDate dateOption(const QHash<QString, QString> &options, const QString &option)
{
    const QString text = options.value(option);
    if (text.isEmpty())
        return QDate::currentDate();
    const std::optional<QDate> date = parseEraOrWesternDate(text);
    if (!date)
        throw Error(QString(reportCatalogTexts::NotADate).arg(option, text), Error::Kind::Conversion);
    return *date;
}

// The ticked pupils of a selection report: every enrolled pupil of the
// view the options name.
SelectionTable selection(const ReportRequest &r)
{
    SelectionTable table;
    table.build(r.session, r.school.topGrade());
    table.setView(selectionOptions::view(r.options));
    return table;
}

const QList<std::tuple<QString, int, int>> ViewNumbers{{QStringLiteral("--grade"), 1, 9}};

} // namespace

const QList<ReportKind> &reportKinds()
{
    static const QList<ReportKind> kinds{
        {.name = QStringLiteral("roster"),
         .summary = reportCatalogTexts::RosterSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<RosterReport>(r.session, r.school);
         },
         .window = {QStringLiteral("TLRMeibo1"), true}},
        {.name = QStringLiteral("count"),
         .usage = QStringLiteral("[--date YYYY-MM-DD]"),
         .summary = reportCatalogTexts::CountSummary,
         .options = {QStringLiteral("--date")},
         .checkOptions = [](const QHash<QString, QString> &options) { dateOption(options, QStringLiteral("--date")); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<CountSummaryReport>(r.session, r.school,
                                                         dateOption(r.options, QStringLiteral("--date")));
         },
         .window = {QStringLiteral("TLRstudentsum")}},
        {.name = QStringLiteral("bus"),
         .usage = QStringLiteral("[--grade N | --class GRADE-CLASS]"),
         .summary = reportCatalogTexts::BusSummary,
         .options = {QStringLiteral("--class")},
         .numbers = ViewNumbers,
         .checkOptions = [](const QHash<QString, QString> &options) { selectionOptions::view(options); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<BusRosterReport>(selection(r), r.school);
         },
         .window = {QStringLiteral("TLRBusmeibo")}},
        {.name = QStringLiteral("labels"),
         .usage = QStringLiteral("[--preset N] [--grade N | --class GRADE-CLASS] [--start ROW,COL] [--copies N] [--kana]"),
         .summary = reportCatalogTexts::LabelsSummary,
         .options = {QStringLiteral("--class"), QStringLiteral("--start")},
         .flags = {QStringLiteral("--kana")},
         .numbers = {ViewNumbers.first(), {QStringLiteral("--preset"), 1, 7}, {QStringLiteral("--copies"), 1, 100}},
         .checkOptions = [](const QHash<QString, QString> &options) { selectionOptions::view(options); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<NameLabelReport>(selection(r),
                                                      selectionOptions::labelSettings(r.options, r.programFolder));
         },
         .window = {QStringLiteral("TLRNameLabel")}},
    };
    return kinds;
}

const ReportKind *findReportKind(const QString &name)
{
    for (const ReportKind &kind : reportKinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

const ReportKind &reportKind(const QString &name)
{
    if (const ReportKind *kind = findReportKind(name))
        return *kind;
    throw Error(QString(reportCatalogTexts::UnknownReport).arg(name));
}

} // namespace pelmora
