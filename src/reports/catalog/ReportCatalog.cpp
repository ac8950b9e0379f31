#include "reports/catalog/ReportCatalog.h"

#include "reports/catalog/ReportCatalogTexts.h"
#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "reports/cleaning/CleaningRosterReport.h"
#include "reports/club/ClubListReport.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/roster/RosterReport.h"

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

int clubOption(const QHash<QString, QString> &options)
{
    const QString text = options.value(QStringLiteral("--club"));
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok)
        throw Error(QString(reportCatalogTexts::NotAClubId).arg(QStringLiteral("--club"), text), Error::Kind::Conversion);
    return id;
}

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
        {.name = QStringLiteral("cleaning"),
         .summary = reportCatalogTexts::CleaningSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<CleaningRosterReport>(r.session, r.school);
         },
         .window = {QStringLiteral("TLRSeisouhan")}},
        {.name = QStringLiteral("club"),
         .usage = QStringLiteral("--club ID"),
         .summary = reportCatalogTexts::ClubSummary,
         .options = {QStringLiteral("--club")},
         .checkOptions = [](const QHash<QString, QString> &options) { clubOption(options); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<ClubListReport>(r.session, r.school, clubOption(r.options));
         },
         .window = {QStringLiteral("TLRClubMemberList1")}},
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
