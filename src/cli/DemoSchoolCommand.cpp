// pelmora-cli demo-school [--pupils N] [--junior-high]: fills an empty
// register with a complete made-up school, so that a newcomer can try every
// window at once.
#include "data/school/SchoolInfo.h"
#include "app/settings/DataPathCheck.h"
#include "app/settings/KihonSettings.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "common/Error.h"
#include "data/schema/SchemaRoutine.h"
#include "sample/DemoSchool.h"

#include <QElapsedTimer>

namespace pelmora::cli {

namespace {

// Class codes have two characters: at most 99 classes of 35 in a grade, even
// at a junior high school with its three grades.
constexpr int MaxPupils = 8000;
constexpr int CountEveryMs = 1000;

void printResult(QTextStream &out, const QString &school, const sample::DemoSchoolResult &r)
{
    out << QString(cliTexts::DemoSchoolCreated)
               .arg(school, column(r.staff), column(r.classes), QString::number(r.supportPupils), column(r.districts),
                    column(r.walkingGroups), QString::number(r.leaders), column(r.ptaRoles), column(r.households))
        << '\n'
        << QString(cliTexts::DemoSchoolCreatedMore)
               .arg(column(r.pupils), QString::number(r.withSiblings), column(r.clubs), column(r.cleaningGroups),
                    column(r.photos))
        << '\n';
}

} // namespace

int runDemoSchool(CliContext &context, const QStringList &args)
{
    const CliArguments given =
        CliOptions().number(QStringLiteral("--pupils"), 1, MaxPupils).flag(QStringLiteral("--junior-high")).parse(args);
    sample::DemoSchoolOptions options;
    options.pupils = given.number(QStringLiteral("--pupils"), options.pupils);
    options.juniorHigh = given.has(QStringLiteral("--junior-high"));

    const bool firstStart = context.settings().isFirstStart();
    const KihonRecord settings = context.signInAdministrator();
    // As the schema command: the administrator's command is the consent to
    // create the data folder and the tables.
    if (settings.isLocal())
        DatapathCheck(settings.dataPath, [](const QString &) { return true; });
    SchemaRoutine(context.session()).run();

    QTextStream &err = context.err();
    const QStringList filled = sample::filledTables(context.session());
    if (!filled.isEmpty()) {
        err << sample::DemoSchool::notEmptyMessage(filled) << '\n'
            << QString::fromUtf8(cliTexts::OtherHomeHint) << '\n';
        context.session().close();
        return ExitError;
    }

    // Each step is named as it begins; running counts at most once a second,
    // which only a large school shows.
    QElapsedTimer sinceCount;
    sample::DemoSchool demo(context.session(), options);
    demo.setProgress({[&](const QString &caption) {
                          err << caption << Qt::endl;
                          sinceCount.start();
                      },
                      [&](const QString &text) {
                          if (sinceCount.elapsed() < CountEveryMs)
                              return;
                          err << "  " << text << Qt::endl;
                          sinceCount.start();
                      }});
    sample::DemoSchoolResult result;
    try {
        result = demo.run();
    } catch (const Error &e) {
        err << e.message() << '\n'
            << QString::fromUtf8(cliTexts::DemoStopped) << '\n';
        context.session().close();
        return ExitError;
    }

    const QString school = SchoolInfo::read(context.session()).name;
    // A complete school names its office: the main window's caption and
    // 基本設定 take it from the settings.
    KihonRecord named = context.settings().read();
    if (named.syozokuName.trimmed().isEmpty()) {
        named.syozokuName = school;
        context.settings().write(named);
    }
    printResult(context.out(), school, result);
    if (firstStart)
        context.out() << QString::fromUtf8(cliTexts::DemoPasswords) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
