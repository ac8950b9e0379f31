#include "reports/catalog/ReportCatalog.h"

#include "common/Error.h"
#include "data/era/EraFormat.h"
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
        throw Error(QStringLiteral("%1 '%2' は日付ではありません．").arg(option, text), Error::Kind::Conversion);
    return *date;
}

} // namespace

const QList<ReportKind> &reportKinds()
{
    static const QList<ReportKind> kinds{
        {QStringLiteral("roster"), {}, QStringLiteral("児童生徒名簿（全学級、男女別、1 ページ 24 名）"), {}, {},
         [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<RosterReport>(r.session, r.school);
         }},
        {QStringLiteral("count"), QStringLiteral("[--date YYYY-MM-DD]"),
         QStringLiteral("児童生徒数集計表（基準日の在籍者数。省略時は今日）"), {QStringLiteral("--date")},
         [](const QHash<QString, QString> &options) { dateOption(options, QStringLiteral("--date")); },
         [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<CountSummaryReport>(r.session, r.school,
                                                         dateOption(r.options, QStringLiteral("--date")));
         }},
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

} // namespace pelmora
