// pelmora-cli status: where Pelmora's settings and data are. Needs no
// password and never prints the passwords or the data key.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora::cli {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Prints the local engine line, marked as the default when there is no settings file, and the data
// folder with notes for the default and whether the folder exists; an empty path prints the
// not-set text without a folder note.
void printLocal(QTextStream &out, const KihonRecord &r, bool defaults)
{
    out << QString::fromUtf8(defaults ? cliTexts::LocalEngineDefault : cliTexts::LocalEngine) << '\n';
    QStringList notes;
    if (defaults)
        notes << QString::fromUtf8(cliTexts::DefaultNote);
    if (!r.dataPath.isEmpty())
        notes << QString::fromUtf8(QFileInfo(r.dataPath).isDir() ? cliTexts::FolderExists : cliTexts::FolderMissing);
    const QString where = r.dataPath.isEmpty() ? QString::fromUtf8(cliTexts::NotSet) : native(r.dataPath);
    if (notes.isEmpty())
        out << QString(cliTexts::DataFolderLine).arg(where) << '\n';
    else
        out << QString(cliTexts::DataFolderNotedLine).arg(where, notes.join(QString::fromUtf8(cliTexts::NoteSeparator)))
            << '\n';
}

// Shows the server's host and port, the database and the user, but never the password; the host
// comes through the connection settings conversion.
void printServer(QTextStream &out, const KihonRecord &r)
{
    out << QString::fromUtf8(cliTexts::ServerEngine) << '\n'
        << QString(cliTexts::ServerLine).arg(r.toConnectionSettings().serverHost(), QString::number(r.portNo)) << '\n'
        << QString(cliTexts::DatabaseNameLine).arg(r.dataBaseName) << '\n'
        << QString(cliTexts::UserNameLine).arg(r.userName) << '\n';
}

} // namespace

// Works without sign-in: prints the program folder, then reads the settings file only if present
// and prints where it is, the school name when set and the engine details.
int runStatus(CliContext &context, const QStringList &args)
{
    CliOptions().parse(args);
    QTextStream &out = context.out();
    out << QString(cliTexts::ProgramFolderLine).arg(native(context.folder().path())) << '\n';

    KihonSettings &settings = context.settings();
    // With no settings file the first-start record built on the default data path is shown
    // instead, marked as the default.
    const std::optional<KihonRecord> stored = settings.readIfPresent();
    if (!stored) {
        out << QString::fromUtf8(cliTexts::NoSettings) << '\n';
        printLocal(out, KihonRecord::firstStart(context.folder().defaultDataPath()), true);
        return ExitOk;
    }

    const KihonRecord &r = *stored;
    out << QString(cliTexts::SettingsAt).arg(native(settings.filePath())) << '\n';
    // The school name line is left out when the name is empty.
    if (!r.syozokuName.isEmpty())
        out << QString(cliTexts::SchoolNameLine).arg(r.syozokuName) << '\n';
    if (r.isLocal())
        printLocal(out, r, false);
    else
        printServer(out, r);
    return ExitOk;
}

} // namespace pelmora::cli
