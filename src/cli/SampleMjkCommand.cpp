// pelmora-cli sample-mjk --pupils N --out FILE: writes a made-up MJK pupil
// file of a whole school, to try the import with. Touches no data.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "common/OutputFile.h"
#include "sample/SampleMjkFile.h"

#include <QDir>

namespace pelmora::cli {

// Parses the options, fills SampleMjkOptions, builds the whole file in memory and writes it
// through OutputFile. No sign-in or session is opened, so the registered data is never read or
// changed.
int runSampleMjk(CliContext &context, const QStringList &args)
{
    // --out is required, the three number options are range-checked by the parser, and --top-grade
    // accepts only 3 or 6, so bad values are refused before any file is made.
    const CliArguments given = CliOptions()
                                   .required(QStringLiteral("--out"))
                                   .number(QStringLiteral("--pupils"), 1, 1000000)
                                   .choice(QStringLiteral("--top-grade"), {QStringLiteral("3"), QStringLiteral("6")})
                                   .number(QStringLiteral("--year"), 1990, 2200)
                                   .number(QStringLiteral("--seed"), 0, 2147483647)
                                   .parse(args);
    const QString path = given.value(QStringLiteral("--out"));
    sample::SampleMjkOptions options;
    // Each option falls back to the default already set in SampleMjkOptions when it is not given.
    options.pupils = given.number(QStringLiteral("--pupils"), options.pupils);
    options.topGrade = given.number(QStringLiteral("--top-grade"), options.topGrade);
    options.schoolYear = given.number(QStringLiteral("--year"), options.schoolYear);
    // The seed passes through int for number(); its 0 to 2147483647 range keeps the conversion
    // back to quint32 exact.
    options.seed = quint32(given.number(QStringLiteral("--seed"), int(options.seed)));

    const QByteArray content = sample::makeSampleMjkFile(options);
    OutputFile file(path);   // written whole or not at all
    file.write(content);
    file.commit();
    // Reports the path, the pupil count and the file size in bytes.
    context.out() << QString(cliTexts::SampleMjkWritten)
                         .arg(QDir::toNativeSeparators(path), QString::number(options.pupils),
                              QString::number(content.size()))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
