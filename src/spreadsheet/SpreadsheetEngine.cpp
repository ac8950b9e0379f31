// LibreOffice run headless as a converter. Cold, each call starts it once
// for all its files, in its own process group so that a run past the time
// limit, a stopped run and the end of this program end everything it
// started; resident, the files go one by one to the engine kept running.
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/EngineChild.h"
#include "spreadsheet/EngineProfile.h"
#include "spreadsheet/PdfCheck.h"
#include "spreadsheet/ResidentEngine.h"
#include "spreadsheet/RunProgress.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/WorkFolder.h"

#include "common/Error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <signal.h>
#include <unistd.h>

namespace pelmora {

namespace {

// The system's fonts, and the Mincho names of the templates mapped to the
// installed Mincho fonts of the same metrics.
const char *const FontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="same"><family>ＭＳ 明朝</family><prefer><family>BIZ UDMincho</family></prefer></alias>
  <alias binding="same"><family>ＭＳ Ｐ明朝</family><prefer><family>BIZ UDPMincho</family></prefer></alias>
  <alias binding="same"><family>MS Mincho</family><prefer><family>BIZ UDMincho</family></prefer></alias>
  <alias binding="same"><family>MS PMincho</family><prefer><family>BIZ UDPMincho</family></prefer></alias>
</fontconfig>
)";

const char *const EngineVariable = "PELMORA_SPREADSHEET_ENGINE";

bool writeText(const QString &path, const char *text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text)) && file.flush()
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// The files done so far, in order: a PDF is done once it is there and the
// engine's lock file beside it (held while it writes) is gone.
int filesDone(const QStringList &outputs)
{
    int done = 0;
    for (const QString &output : outputs) {
        const QFileInfo info(output);
        if (!info.isFile() || QFileInfo::exists(info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + u'#')))
            break;
        ++done;
    }
    return done;
}

// The last lines of what the engine said, enough to tell what went wrong.
QString summary(const QByteArray &said)
{
    QStringList lines = QString::fromLocal8Bit(said).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > 4)
        lines = lines.mid(lines.size() - 4);
    QString text = lines.join(u'\n').trimmed();
    if (text.size() > 600)
        text = text.right(600);
    return text;
}

// The engine's process group while it runs, ended with everything in it
// when the call ends, however it ends.
class EngineGroup
{
public:
    explicit EngineGroup(QProcess &process) : m_process(process), m_group(process.processId())
    {
        workFolder::addEngineGroup(m_group);
    }
    ~EngineGroup()
    {
        end();
        workFolder::removeEngineGroup(m_group);
    }
    void end()
    {
        ::kill(-pid_t(m_group), SIGKILL);
        m_process.waitForFinished(5000);
    }
    EngineGroup(const EngineGroup &) = delete;
    EngineGroup &operator=(const EngineGroup &) = delete;

private:
    QProcess &m_process;
    qint64 m_group;
};

} // namespace

struct SpreadsheetEngine::Private
{
    QString root;   // in the work folder: the font set-up, the engine's temporary files
    std::unique_ptr<ResidentEngine> resident;
    int residentLosses = 0;   // starts that failed and engines that died
    std::function<void(const QString &)> notice;
};

// A resident engine lost this often is not started again.
constexpr int ResidentLossesAllowed = 2;

SpreadsheetEngine &SpreadsheetEngine::instance()
{
    static SpreadsheetEngine engine;
    return engine;
}

SpreadsheetEngine::SpreadsheetEngine() : d(std::make_unique<Private>()) {}
SpreadsheetEngine::~SpreadsheetEngine() = default;

void SpreadsheetEngine::setResident(bool resident)
{
    m_resident = resident;
    if (!resident)
        endResident();
}

void SpreadsheetEngine::setNotice(std::function<void(const QString &)> notice)
{
    d->notice = std::move(notice);
}

void SpreadsheetEngine::endResident()
{
    d->resident.reset();
}

void SpreadsheetEngine::setProgram(const QString &program)
{
    m_program = program;
}

QString SpreadsheetEngine::program() const
{
    QString wanted = m_program;
    if (wanted.isEmpty())
        wanted = qEnvironmentVariable(EngineVariable);
    if (!wanted.isEmpty()) {
        const QString found = QFileInfo(wanted).isAbsolute()
            ? (QFileInfo(wanted).isExecutable() ? wanted : QString())
            : QStandardPaths::findExecutable(wanted);
        if (found.isEmpty())
            throw Error(QString::fromUtf8(engineTexts::EngineMissing).arg(wanted));
        return found;
    }
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    throw Error(QString::fromUtf8(engineTexts::EngineMissing).arg(QStringLiteral("soffice")));
}

QString SpreadsheetEngine::fontConfigFile() const
{
    return d->root.isEmpty() ? QString() : QDir(d->root).filePath(QStringLiteral("fonts.conf"));
}

QString SpreadsheetEngine::tempFolder() const
{
    return QDir(d->root).filePath(QStringLiteral("tmp"));
}

void SpreadsheetEngine::prepareFolder()
{
    // The work folder goes at the end of the program; a folder made before
    // (a test's engine outliving one) is made again.
    if (!d->root.isEmpty() && QFileInfo(fontConfigFile()).isFile())
        return;
    d->root = QDir(workFolder::path()).filePath(QStringLiteral("engine-%1").arg(quintptr(this), 0, 16));
    if (!QDir().mkpath(tempFolder())
        || !QFile::setPermissions(d->root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        || !writeText(fontConfigFile(), FontConfig)) {
        const QString root = d->root;
        d->root.clear();
        if (tempFolderFull(root))
            throw Error(tempFolderFullMessage(), Error::Kind::File);
        throw Error(QString::fromUtf8(engineTexts::EngineNoFolder), Error::Kind::File);
    }
}

QStringList SpreadsheetEngine::convert(const QStringList &files, const QString &filter, const QString &extension,
                                       const QString &outDir, RunProgress *progress)
{
    const QString engine = program();
    prepareFolder();
    if (!QDir().mkpath(outDir))
        throw Error(tempFolderFull(outDir) ? tempFolderFullMessage() : QString::fromUtf8(engineTexts::EngineNoFolder),
                    Error::Kind::File);
    QStringList outputs;
    QSet<QString> names;
    for (const QString &file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        if (names.contains(base))
            throw Error(QString::fromUtf8(engineTexts::SameNames).arg(QFileInfo(file).fileName()));
        names.insert(base);
        outputs << QDir(outDir).filePath(base + u'.' + extension);
        if (QFileInfo(outputs.last()) == QFileInfo(file))
            throw Error(QString::fromUtf8(engineTexts::SameNames).arg(QFileInfo(file).fileName()));
        QFile::remove(outputs.last());   // what is there afterwards is this run's
    }

    const bool pdf = extension == QLatin1String("pdf");
    const QString rendering = QString::fromUtf8(pdf ? engineTexts::Rendering : engineTexts::Calculating);
    if (progress)
        progress->show(rendering, 0, int(files.size()));
    const int done = m_resident ? convertResident(files, outputs, filter, rendering, progress) : 0;
    if (done < files.size())
        convertCold(files.mid(done), outputs.mid(done), filter, rendering, progress);

    for (int i = 0; i < outputs.size(); ++i) {
        if (!QFileInfo(outputs[i]).isFile()) {
            if (tempFolderFull(outDir))
                throw Error(tempFolderFullMessage(), Error::Kind::File);
            throw Error(QString::fromUtf8(engineTexts::EngineNoOutput).arg(QFileInfo(files[i]).fileName(), QString()));
        }
        workFolder::keepPrivate(outputs[i]);
        if (pdf)
            checkedPdfPages(outputs[i], QString::fromUtf8(engineTexts::EngineName));
    }
    if (progress)
        progress->show(rendering, int(files.size()), int(files.size()));
    return outputs;
}

void SpreadsheetEngine::throwTimeLimit(const QStringList &files, int done) const
{
    throw Error(QString::fromUtf8(engineTexts::EngineTimeout)
                    .arg(QFileInfo(files.value(done)).fileName())
                    .arg(done + 1)
                    .arg(files.size())
                    .arg(m_timeLimit / 1000));
}

// The files the resident engine converted, in order: all of them unless it
// was given up on the way.
int SpreadsheetEngine::convertResident(const QStringList &files, const QStringList &outputs, const QString &filter,
                                       const QString &rendering, RunProgress *progress)
{
    if (d->residentLosses >= ResidentLossesAllowed)
        return 0;
    // The filter as the UNO API names it, without the --convert-to extension.
    const QString filterName = filter.section(u':', 1);
    for (int i = 0; i < files.size();) {
        try {
            if (!d->resident)
                d->resident = std::make_unique<ResidentEngine>();
            if (!d->resident->isRunning()) {
                auto profile = std::make_unique<EngineProfile>(QDir(d->root).filePath(QStringLiteral("resident-profile")));
                d->resident->start(program(), std::move(profile), d->root, fontConfigFile(), m_timeLimit, progress);
            }
            d->resident->convert(files[i], outputs[i], filterName, m_timeLimit, progress);
        } catch (const ResidentEngine::TimeLimit &) {
            throwTimeLimit(files, i);
        } catch (const ResidentEngine::Gone &gone) {
            d->resident.reset();
            if (++d->residentLosses < ResidentLossesAllowed)
                continue;   // started again, once
            if (d->notice)
                d->notice(QString::fromUtf8(engineTexts::ResidentGivenUp).arg(gone.why()));
            return i;
        }
        ++i;
        if (progress)
            progress->show(rendering, i, int(files.size()));
    }
    return int(files.size());
}

void SpreadsheetEngine::convertCold(const QStringList &files, const QStringList &outputs, const QString &filter,
                                    const QString &rendering, RunProgress *progress)
{
    const EngineProfile profile(QDir(d->root).filePath(QStringLiteral("profile")));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfigFile());
    // The engine's own temporary files (copies of what it converts) stay
    // in the work folder too.
    env.insert(QStringLiteral("TMPDIR"), tempFolder());
    process.setProcessEnvironment(env);
    engineChild::prepare(process, true);
    const QString outDir = QFileInfo(outputs.value(0)).absolutePath();
    QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + profile.url(),
        QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
        QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir};
    for (const QString &file : files)
        arguments << QFileInfo(file).absoluteFilePath();
    const QString engine = program();
    process.start(engine, arguments);
    if (!process.waitForStarted())
        throw Error(QString::fromUtf8(engineTexts::EngineMissing).arg(engine));
    EngineGroup group(process);

    // One time limit for each file: the clock starts again at each file done.
    int done = 0;
    QElapsedTimer clock;
    clock.start();
    engineChild::waitFor(
        process, progress,
        [&] {
            const int now = filesDone(outputs);
            if (now > done) {
                done = now;
                clock.restart();
                if (progress)
                    progress->show(rendering, done, int(files.size()));
            }
            if (clock.elapsed() > m_timeLimit) {
                group.end();
                throwTimeLimit(files, done);
            }
        },
        [&group] { group.end(); });
    const QString said = summary(process.readAllStandardError() + process.readAllStandardOutput());
    const bool failed = process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
    if (failed && tempFolderFull(outDir))
        throw Error(tempFolderFullMessage(), Error::Kind::File);
    if (failed)
        throw Error(QString::fromUtf8(engineTexts::EngineFailed).arg(process.exitCode()).arg(said));
    for (int i = 0; i < outputs.size(); ++i) {
        if (!QFileInfo(outputs[i]).isFile() && !tempFolderFull(outDir))
            throw Error(QString::fromUtf8(engineTexts::EngineNoOutput).arg(QFileInfo(files[i]).fileName(), said));
    }
}

QStringList SpreadsheetEngine::renderPdf(const QStringList &workbooks, const QString &outDir, RunProgress *progress)
{
    if (workbooks.isEmpty())
        return {};
    return convert(workbooks, QStringLiteral("pdf:calc_pdf_Export"), QStringLiteral("pdf"), outDir, progress);
}

QString SpreadsheetEngine::recalculate(const QString &workbook, const QString &outDir, RunProgress *progress)
{
    return convert({workbook}, QStringLiteral("xlsx:Calc MS Excel 2007 XML"), QStringLiteral("xlsx"), outDir, progress)
        .value(0);
}

} // namespace pelmora
