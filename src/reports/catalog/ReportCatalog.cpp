#include "reports/catalog/ReportCatalog.h"

#include "reports/catalog/ReportCatalogTexts.h"
#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "reports/certificate/CertificateReport.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/namesheet/NameSheetReport.h"
#include "reports/photos/PhotoListReport.h"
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

// The pupil of a certificate, by the id the class workbench passes.
int pupilOption(const QHash<QString, QString> &options)
{
    const QString option = QStringLiteral("--pupil");
    const QString text = options.value(option);
    if (text.isEmpty())
        throw Error(reportCatalogTexts::MissingPupil, Error::Kind::Conversion);
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok || id < 1)
        throw Error(QString(reportCatalogTexts::NotAnId).arg(option, text), Error::Kind::Conversion);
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
        {.name = QStringLiteral("certificate"),
         .usage = QStringLiteral("--pupil ID [--transfer] [--date YYYY-MM-DD]"),
         .summary = reportCatalogTexts::CertificateSummary,
         .options = {QStringLiteral("--pupil"), QStringLiteral("--date")},
         .flags = {QStringLiteral("--transfer")},
         .checkOptions = [](const QHash<QString, QString> &options) {
             pupilOption(options);
             dateOption(options, QStringLiteral("--date"));
         },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<CertificateReport>(r.session, r.school, pupilOption(r.options),
                                                        r.options.contains(QStringLiteral("--transfer")),
                                                        dateOption(r.options, QStringLiteral("--date")));
         },
         .window = {.name = QStringLiteral("TLRZaigakusyou"), .singlePage = true}},
        {.name = QStringLiteral("name-sheet"),
         .usage = QStringLiteral("[--class GRADE-CLASS] [--title TEXT] [--notation kanji|kana|both] [--columns N] "
                                 "[--heading small|medium|large] [--rows N] [--eldest] [--teacher]"),
         .summary = reportCatalogTexts::NameSheetSummary,
         .options = {QStringLiteral("--class"), QStringLiteral("--title"), QStringLiteral("--notation"),
                     QStringLiteral("--columns"), QStringLiteral("--heading"), QStringLiteral("--rows")},
         .flags = {QStringLiteral("--eldest"), QStringLiteral("--teacher")},
         .checkOptions = [](const QHash<QString, QString> &options) { NameSheetSettings::fromOptions(options); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<NameSheetReport>(r.session, NameSheetSettings::fromOptions(r.options));
         },
         .window = {QStringLiteral("TLRMeihyou1")}},
        {.name = QStringLiteral("photos"),
         .summary = reportCatalogTexts::PhotosSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<PhotoListReport>(r.session);
         },
         .window = {QStringLiteral("TLRPhoto")}},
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
