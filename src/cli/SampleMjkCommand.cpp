// pelmora-cli sample-mjk --pupils N --out FILE: writes a made-up MJK pupil
// file of a whole school, to try the import with. Touches no data.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "common/OutputFile.h"
#include "sample/SampleMjkFile.h"

#include <QDir>

namespace pelmora::cli {

int runSampleMjk(CliContext &context, const QStringList &args)
{
    sample::SampleMjkOptions options;
    QString path;
    bool ok = true;
    for (qsizetype i = 0; ok && i < args.size(); ++i) {
        const QString &name = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (name == QLatin1String("--out") && hasValue) {
            path = args.at(++i);
        } else if (name == QLatin1String("--pupils") && hasValue) {
            ok = readNumber(args.at(++i), 1, 1000000, options.pupils);
        } else if (name == QLatin1String("--top-grade") && hasValue) {
            ok = readNumber(args.at(++i), 3, 6, options.topGrade) && (options.topGrade == 3 || options.topGrade == 6);
        } else if (name == QLatin1String("--year") && hasValue) {
            ok = readNumber(args.at(++i), 1990, 2200, options.schoolYear);
        } else if (name == QLatin1String("--seed") && hasValue) {
            int seed = 0;
            ok = readNumber(args.at(++i), 0, 2147483647, seed);
            options.seed = quint32(seed);
        } else {
            ok = false;
        }
    }
    if (!ok || path.isEmpty()) {
        context.err() << usageText();
        return ExitUsage;
    }

    const QByteArray content = sample::makeSampleMjkFile(options);
    OutputFile file(path);
    file.write(content);
    file.commit();
    context.out() << QStringLiteral("見本のMJKファイル %1 を作成しました（児童生徒 %2人、%3 バイト）。")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(options.pupils)
                         .arg(content.size())
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
