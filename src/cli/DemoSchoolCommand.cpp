// pelmora-cli demo-school [--pupils N] [--junior-high]: fills an empty
// register with a complete made-up school, so that a newcomer can try every
// window at once.
#include "data/school/SchoolInfo.h"
#include "app/settings/DataPathCheck.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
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
    out << QStringLiteral("見本の学校「%1」を作成しました。").arg(school) << '\n'
        << QStringLiteral("  職員             %1人").arg(r.staff, 6) << '\n'
        << QStringLiteral("  学級             %1（特別支援学級 1、在籍 %2人）").arg(r.classes, 6).arg(r.supportPupils) << '\n'
        << QStringLiteral("  地区             %1").arg(r.districts, 6) << '\n'
        << QStringLiteral("  登校班           %1（班長のいる班 %2）").arg(r.walkingGroups, 6).arg(r.leaders) << '\n'
        << QStringLiteral("  ＰＴＡ役員       %1").arg(r.ptaRoles, 6) << '\n'
        << QStringLiteral("  保護者           %1世帯").arg(r.households, 6) << '\n'
        << QStringLiteral("  児童生徒         %1人（兄弟姉妹のいる児童生徒 %2人）").arg(r.pupils, 6).arg(r.withSiblings) << '\n'
        << QStringLiteral("  部活動等         %1").arg(r.clubs, 6) << '\n'
        << QStringLiteral("  清掃班           %1").arg(r.cleaningGroups, 6) << '\n'
        << QStringLiteral("  写真             %1人（各学年の1組）").arg(r.photos, 6) << '\n';
}

} // namespace

int runDemoSchool(CliContext &context, const QStringList &args)
{
    sample::DemoSchoolOptions options;
    QString refused;
    for (qsizetype i = 0; refused.isEmpty() && i < args.size(); ++i) {
        const QString &name = args.at(i);
        if (name == QLatin1String("--pupils")) {
            if (i + 1 >= args.size() || !readNumber(args.at(++i), 1, MaxPupils, options.pupils))
                refused = QStringLiteral("--pupils には 1〜%1 の人数を指定してください。").arg(MaxPupils);
        } else if (name == QLatin1String("--junior-high")) {
            options.juniorHigh = true;
        } else {
            refused = QStringLiteral("不明なオプションです: ") + name;
        }
    }
    if (!refused.isEmpty()) {
        context.err() << refused << "\n\n" << usageText();
        return ExitUsage;
    }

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
            << QStringLiteral("別のプログラムフォルダで試すときは --home DIR で指定してください。") << '\n';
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
            << QStringLiteral("見本の学校の作成は途中で止まりました。それまでに書き込んだデータは残っています。"
                              "空のデータベース（別のプログラムフォルダ）でやり直してください。")
            << '\n';
        context.session().close();
        return ExitError;
    }

    printResult(context.out(), SchoolInfo::read(context.session()).name, result);
    if (firstStart)
        context.out() << QStringLiteral("デスクトップのプログラムで試せます。利用者パスワードは 7737、管理者パスワードは kelpu です"
                                        "（ファイル → 基本設定 で変更できます）。")
                      << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
