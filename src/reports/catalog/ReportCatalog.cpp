/*
 * Builds the one table of printable forms. Each row pairs a name with its option rules, a check
 * that reads the options before any data is touched, and a factory that makes the report. The
 * helpers in the anonymous namespace each parse one option and throw pelmora::Error of kind
 * Conversion on bad text. checkOptions and make call the same helper, so a value that passed the
 * check reads the same when the report is made. findReportKind and reportKind look a name up in
 * that table.
 */
#include "reports/catalog/ReportCatalog.h"

#include "reports/catalog/ReportCatalogTexts.h"
#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "reports/completion/CompletionReport.h"
#include "reports/cleaning/CleaningRosterReport.h"
#include "reports/club/ClubListReport.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/district/DistrictQueries.h"
#include "reports/district/DistrictReport.h"
#include "reports/district/DistrictTexts.h"
#include "reports/walking/WalkingQueries.h"
#include "reports/walking/WalkingReport.h"
#include "reports/walking/WalkingTexts.h"
#include "reports/pta/PtaReport.h"
#include "reports/certificate/CertificateReport.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/namesheet/NameSheetReport.h"
#include "reports/photos/PhotoListReport.h"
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
    // options.value gives an empty string both when the option is absent and when it was given
    // empty; either way the date is today.
    const QString text = options.value(option);
    if (text.isEmpty())
        return QDate::currentDate();
    const std::optional<QDate> date = parseEraOrWesternDate(text);
    // Text the parser cannot read stops here, and NotADate names both the option and the text
    // given.
    if (!date)
        throw Error(QString(reportCatalogTexts::NotADate).arg(option, text), Error::Kind::Conversion);
    return *date;
}

// An option that takes one of a few words; the first is the default.
QString choiceOption(const QHash<QString, QString> &options, const QString &option, const QStringList &choices)
{
    // An absent option takes the first choice. One given with an empty value is not in the list
    // and throws. For example, --variant street fails, and the message lists the choices joined as
    // address|group.
    const QString text = options.value(option, choices.first());
    if (!choices.contains(text))
        throw Error(QString(reportCatalogTexts::NotAChoice).arg(option, text, choices.join(u'|')), Error::Kind::Conversion);
    return text;
}

// The first entry of each list is its default; make compares against at(1) to pick the other
// variant.
const QStringList DistrictVariants{QStringLiteral("address"), QStringLiteral("group")};
const QStringList WalkingModes{QStringLiteral("current"), QStringLiteral("next")};

// A form over a master table that is empty has nothing to say but that.
void requireRows(bool present, const char *message)
{
    // Thrown without an Error::Kind, unlike the option helpers: the options were readable, and it
    // is the data that has no rows.
    if (!present)
        throw Error(QString::fromUtf8(message));
}

// The pupil of a certificate, by the id the class workbench passes.
int pupilOption(const QHash<QString, QString> &options)
{
    const QString option = QStringLiteral("--pupil");
    const QString text = options.value(option);
    // A missing or empty --pupil gets its own message rather than NotAnId.
    if (text.isEmpty())
        throw Error(reportCatalogTexts::MissingPupil, Error::Kind::Conversion);
    bool ok = false;
    const int id = text.toInt(&ok);
    // Rejects text that is not a whole number and any id below 1: "abc", "0" and "-3" all throw.
    if (!ok || id < 1)
        throw Error(QString(reportCatalogTexts::NotAnId).arg(option, text), Error::Kind::Conversion);
    return id;
}
// The ticked pupils of a selection report: every enrolled pupil of the
// view the options name.
SelectionTable selection(const ReportRequest &r)
{
    // Built afresh on each call, first from the session and the school's top grade, then narrowed
    // to the view selectionOptions::view reads from the options.
    SelectionTable table;
    table.build(r.session, r.school.topGrade());
    table.setView(selectionOptions::view(r.options));
    return table;
}

// --grade as a whole number from 1 to 9, shared by the bus and labels forms.
const QList<std::tuple<QString, int, int>> ViewNumbers{{QStringLiteral("--grade"), 1, 9}};
int clubOption(const QHash<QString, QString> &options)
{
    // Unlike --pupil, an absent --club gives empty text, which toInt cannot read, so it throws
    // NotAClubId rather than a missing-option message. Any int is accepted, zero and negatives
    // included.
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
    // A function-local static, built once on the first call; the references and pointers the
    // lookups below hand out stay valid from then on.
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
        {.name = QStringLiteral("district"),
         .usage = QStringLiteral("[--variant address|group]"),
         .summary = reportCatalogTexts::DistrictSummary,
         .options = {QStringLiteral("--variant")},
         .checkOptions = [](const QHash<QString, QString> &o) { choiceOption(o, QStringLiteral("--variant"), DistrictVariants); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             // The option is read before the data is queried, so a bad --variant is reported even
             // when there are no districts.
             const bool group = choiceOption(r.options, QStringLiteral("--variant"), DistrictVariants) == DistrictVariants.at(1);
             requireRows(districtQueries::hasDistricts(r.session), districtTexts::NoDistricts);
             return std::make_unique<DistrictReport>(r.session, r.school,
                                                     group ? DistrictVariant::WalkingGroup : DistrictVariant::Address);
         },
         .window = {QStringLiteral("TLRTikumeibo")}},
        {.name = QStringLiteral("walking"),
         .usage = QStringLiteral("[--mode current|next]"),
         .summary = reportCatalogTexts::WalkingSummary,
         .options = {QStringLiteral("--mode")},
         .checkOptions = [](const QHash<QString, QString> &o) { choiceOption(o, QStringLiteral("--mode"), WalkingModes); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             // Same order as district: --mode is read first, then the walking groups must exist.
             const bool next = choiceOption(r.options, QStringLiteral("--mode"), WalkingModes) == WalkingModes.at(1);
             requireRows(walkingQueries::hasGroups(r.session), walkingTexts::NoGroups);
             return std::make_unique<WalkingReport>(r.session, r.school,
                                                    next ? WalkingMode::NextYear : WalkingMode::CurrentYear);
         },
         .window = {QStringLiteral("TLRToukoumeibo")}},
        {.name = QStringLiteral("completion"),
         .summary = reportCatalogTexts::CompletionSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             // completion and graduates make the same report class with the same window name, told
             // apart only by the CompletionForm.
             return std::make_unique<CompletionReport>(r.session, r.school, CompletionForm::Notice);
         },
         .window = {QStringLiteral("TLRZenkatei")}},
        {.name = QStringLiteral("graduates"),
         .summary = reportCatalogTexts::GraduatesSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<CompletionReport>(r.session, r.school, CompletionForm::Register);
         },
         .window = {QStringLiteral("TLRZenkatei")}},
        {.name = QStringLiteral("pta"),
         .summary = reportCatalogTexts::PtaSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<PtaReport>(r.session, r.school);
         },
         .window = {QStringLiteral("TLRPtaMeibo")}},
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
             // --transfer is a flag, so only its presence counts; the pupil id goes in as an int,
             // and the date defaults to today.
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
             // fromOptions is also the check, so the settings are parsed twice: once before any
             // data is read and once to make the report.
             return std::make_unique<NameSheetReport>(r.session, NameSheetSettings::fromOptions(r.options));
         },
         .window = {QStringLiteral("TLRMeihyou1")}},
        {.name = QStringLiteral("photos"),
         .summary = reportCatalogTexts::PhotosSummary,
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             return std::make_unique<PhotoListReport>(r.session);
         },
         .window = {QStringLiteral("TLRPhoto")}},
        {.name = QStringLiteral("bus"),
         .usage = QStringLiteral("[--grade N | --class GRADE-CLASS]"),
         .summary = reportCatalogTexts::BusSummary,
         .options = {QStringLiteral("--class")},
         .numbers = ViewNumbers,
         .checkOptions = [](const QHash<QString, QString> &options) { selectionOptions::view(options); },
         .make = [](const ReportRequest &r) -> std::unique_ptr<Report> {
             // --class is a text option, while --grade comes through numbers; the selection is
             // built here from the session.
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
             // Labels share the bus form's selection and --grade range, and add --preset from 1 to
             // 7 and --copies from 1 to 100; the settings also need the program folder.
             return std::make_unique<NameLabelReport>(selection(r),
                                                      selectionOptions::labelSettings(r.options, r.programFolder));
         },
         .window = {QStringLiteral("TLRNameLabel")}},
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
             // clubOption runs again here, so the list is made for the same id the check accepted.
             return std::make_unique<ClubListReport>(r.session, r.school, clubOption(r.options));
         },
         .window = {QStringLiteral("TLRClubMemberList1")}},
    };
    return kinds;
}

const ReportKind *findReportKind(const QString &name)
{
    // A linear scan in table order: the first row with the name wins, and the result points into
    // the static table.
    for (const ReportKind &kind : reportKinds()) {
        if (kind.name == name)
            return &kind;
    }
    // No form has that name; callers that must have one use reportKind, which throws instead.
    return nullptr;
}

const ReportKind &reportKind(const QString &name)
{
    if (const ReportKind *kind = findReportKind(name))
        return *kind;
    throw Error(QString(reportCatalogTexts::UnknownReport).arg(name));
}

} // namespace pelmora
