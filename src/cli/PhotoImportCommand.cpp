// pelmora-cli photo-import PATH [--match number|id] [--dry-run] [--replace]:
// pupils' photos from a folder or a zip, after a backup, all or none; the
// pre-check is printed first.
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/PhotoImportCliTexts.h"
#include "data/safety/BulkStep.h"
#include "records/photoimport/PhotoImportStore.h"
#include "records/photoimport/PhotoImportTexts.h"
#include "records/photoimport/PhotoSource.h"

#include <QDir>
#include <QElapsedTimer>

#include <optional>

namespace pelmora::cli {

QString photoImportDetail()
{
    return QString::fromUtf8(photoImportCliTexts::Detail);
}

int runPhotoImport(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions()
                                   .choice(QStringLiteral("--match"), {QStringLiteral("number"), QStringLiteral("id")})
                                   .flag(QStringLiteral("--dry-run"))
                                   .flag(QStringLiteral("--replace"))
                                   .positional(QString::fromUtf8(photoImportCliTexts::PathCaption))
                                   .parse(args);
    const bool dryRun = given.has(QStringLiteral("--dry-run"));
    PhotoImportOptions options;
    options.match = given.value(QStringLiteral("--match")) == QLatin1String("id") ? PhotoMatch::Id : PhotoMatch::Number;
    options.replace = given.has(QStringLiteral("--replace"));

    // The source is listed before the password is asked, so a wrong path costs nothing.
    const PhotoSource source(given.positionals().first());

    context.signInAdministrator();
    QTextStream &out = context.out();
    out << QString(photoImportCliTexts::SourceLine).arg(QDir::toNativeSeparators(source.path())) << '\n';
    if (dryRun)
        out << QString::fromUtf8(photoImportCliTexts::DryRunNote) << '\n';

    // The lock is taken before the register is read, so the pre-check stays true until the store.
    std::optional<BulkStep> guard;   // a dry run writes nothing and needs neither lock nor backup
    if (!dryRun)
        out << guard.emplace(context.session(), BulkStepKind::PhotoImport).backupNote() << '\n';
    PhotoImportPlan plan = matchPhotos(context.session(), source, options);
    // A school's photos take a while to convert: a count on stderr at most once a second.
    QElapsedTimer sinceCount;
    sinceCount.start();
    preparePhotos(plan, source, [&](int done, int total) {
        if (done == total || sinceCount.elapsed() >= 1000) {
            context.err() << QString::fromUtf8(photoImportCliTexts::Converting).arg(done).arg(total) << Qt::endl;
            sinceCount.start();
        }
        return true;
    });
    for (const QString &line : plan.lines())
        out << line << '\n';
    if (dryRun) {
        out << QString(photoImportCliTexts::DryRunTotal).arg(plan.count(PhotoResult::Store)) << '\n';
        context.session().close();
        return ExitOk;
    }
    out.flush();
    const PhotoImportResult result = storePhotos(context.session(), plan);
    out << QString(photoImportTexts::Stored).arg(result.stored) << '\n';
    if (result.changedMeanwhile > 0)
        out << QString(photoImportTexts::ChangedMeanwhile).arg(result.changedMeanwhile) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
