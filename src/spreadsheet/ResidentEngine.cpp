// The helper speaks one line of JSON each way per request, so a reply is
// read as a whole line; while it is awaited the wait goes in short slices
// that report progress, honour a stop and keep the time limit.
#include "spreadsheet/ResidentEngine.h"
#include "spreadsheet/EngineChild.h"
#include "spreadsheet/EngineProfile.h"
#include "spreadsheet/RunProgress.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/WorkFolder.h"

#include "common/Error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <optional>

#include <signal.h>
#include <unistd.h>

// The helper's script is a resource of this static library: registered by
// hand, since nothing else would pull its object into a program.
static void registerHelperResource()
{
    // Q_INIT_RESOURCE cannot be invoked inside a namespace, so this wrapper sits outside pelmora.
    Q_INIT_RESOURCE(engine);
}

namespace pelmora {

namespace {

constexpr int SliceMs = 50;
// The grace given the helper to close LibreOffice before the group is killed. It is also added to
// the wait for the start reply.
constexpr int EndWaitMs = 3000;
const char *const HelperResource = ":/spreadsheet/resident_engine.py";
// Debian's python3-uno belongs to the system's Python, which another
// python3 earlier on the PATH may not see.
const char *const SystemPython = "/usr/bin/python3";

QString pythonProgram()
{
    if (QFileInfo(QString::fromLatin1(SystemPython)).isExecutable())
        return QString::fromLatin1(SystemPython);
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString writtenHelper(const QString &folder)
{
    // This static local runs the registration once per program, on the first helper written.
    static const bool registered = (registerHelperResource(), true);
    Q_UNUSED(registered);
    QFile resource(QString::fromLatin1(HelperResource));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray script = resource.readAll();
    const QString path = QDir(folder).filePath(QStringLiteral("resident_engine.py"));
    QFile file(path);
    // A short write or a failed flush returns empty, which start reports as EngineNoFolder.
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size() || !file.flush())
        return {};
    workFolder::keepPrivate(path);
    return path;
}

// A name no other user can guess to listen on or connect to.
QString pipeName()
{
    // The pid plus two system-random 64-bit values, each zero-padded to 16 hex digits. For
    // example, pid 4242 gives pelmora-4242- followed by 32 hex digits.
    QRandomGenerator &random = *QRandomGenerator::system();
    return QStringLiteral("pelmora-%1-%2%3")
        .arg(::getpid())
        .arg(random.generate64(), 16, 16, QLatin1Char('0'))
        .arg(random.generate64(), 16, 16, QLatin1Char('0'));
}

// The last lines the helper wrote on its error output.
QString lastWords(QProcess &process)
{
    QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Keeps the last three non-empty lines, then at most their last 600 characters.
    if (lines.size() > 3)
        lines = lines.mid(lines.size() - 3);
    return lines.join(u'\n').trimmed().right(600);
}

} // namespace

struct ResidentEngine::Private
{
    std::unique_ptr<QProcess> process;
    std::unique_ptr<EngineProfile> profile;
    // The helper's pid, which leads its own group after prepare(…, true); 0 when no engine runs.
    // end negates it to kill the whole group and passes it to removeEngineGroup.
    qint64 group = 0;

    // The helper's next line; null when the time limit passed first.
    std::optional<QJsonObject> reply(int timeLimitMs, RunProgress *progress, ResidentEngine &owner)
    {
        QElapsedTimer clock;
        clock.start();
        // A partial line stays buffered until its newline arrives. The checks run in the order
        // death, stop, time limit, so a dead helper gives Gone even when a stop was also asked.
        while (!process->canReadLine()) {
            if (process->state() == QProcess::NotRunning) {
                QString why = lastWords(*process);
                if (why.isEmpty())
                    why = QStringLiteral("exit %1").arg(process->exitCode());
                // Gone leaves the QProcess in place. end then runs from the next start or from the
                // destructor.
                throw Gone(why);
            }
            if (progress && progress->stopRequested()) {
                owner.end();
                throw RunCancelled();
            }
            if (clock.elapsed() > timeLimitMs) {
                // Past the limit the engine is already ended here, so callers only map nullopt to
                // their own error.
                owner.end();
                return std::nullopt;
            }
            // waitForReadyRead returns as soon as data arrives, so each slice lasts at most
            // SliceMs.
            process->waitForReadyRead(SliceMs);
        }
        // readLine takes exactly one line; any further output stays buffered for the next request.
        const QJsonDocument line = QJsonDocument::fromJson(process->readLine());
        if (!line.isObject())
            throw Gone(QStringLiteral("unreadable reply"));
        return line.object();
    }
};

ResidentEngine::ResidentEngine() : d(std::make_unique<Private>()) {}

ResidentEngine::~ResidentEngine()
{
    end();
}

bool ResidentEngine::isRunning() const
{
    return d->process && d->process->state() != QProcess::NotRunning;
}

void ResidentEngine::start(const QString &office, std::unique_ptr<EngineProfile> profile, const QString &folder,
                           const QString &fontConfig, int timeLimitMs, RunProgress *progress)
{
    // Ends any running engine first, which also releases its profile and with it a kept profile's
    // lock.
    end();
    const QString python = pythonProgram();
    if (python.isEmpty())
        throw Gone(QStringLiteral("python3"));
    const QString tmp = QDir(folder).filePath(QStringLiteral("tmp"));
    const QString helper = writtenHelper(folder);
    if (helper.isEmpty() || !QDir().mkpath(tmp))
        throw Gone(QString::fromUtf8(engineTexts::EngineNoFolder));

    d->profile = std::move(profile);
    d->process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helper's environment is passed on to LibreOffice, so its temporary files go under
    // folder/tmp.
    env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    d->process->setProcessEnvironment(env);
    engineChild::prepare(*d->process, true);
    // Arguments: the script, the office program, the profile URL, the pipe name, and the limit in
    // whole seconds, at least 1. For example, 2500 ms gives 2 and 500 ms gives 1.
    d->process->start(python, {helper, office, d->profile->url(), pipeName(), QString::number(qMax(1, timeLimitMs / 1000))});
    if (!d->process->waitForStarted()) {
        end();
        throw Gone(python);
    }
    // As group leader the helper's pid is also the group id, which end negates for kill.
    d->group = d->process->processId();
    workFolder::addEngineGroup(d->group);
    // The first line must carry "ready": true. The wait allows the limit plus EndWaitMs.
    const std::optional<QJsonObject> ready = d->reply(timeLimitMs + EndWaitMs, progress, *this);
    if (!ready || !ready->value(QStringLiteral("ready")).toBool()) {
        const QString why = ready ? ready->value(QStringLiteral("error")).toString() : QStringLiteral("timeout");
        end();
        throw Gone(why);
    }
}

void ResidentEngine::convert(const QString &source, const QString &target, const QString &filter, int timeLimitMs,
                             RunProgress *progress)
{
    // isRunning is false both before any start and after the process has died.
    if (!isRunning())
        throw Gone(QStringLiteral("not running"));
    const QJsonObject request{{QStringLiteral("in"), QFileInfo(source).absoluteFilePath()},
                              {QStringLiteral("out"), QFileInfo(target).absoluteFilePath()},
                              {QStringLiteral("filter"), filter}};
    // Compact JSON holds no newlines, so each request is exactly one line for the helper.
    d->process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    const std::optional<QJsonObject> done = d->reply(timeLimitMs, progress, *this);
    if (!done)
        throw TimeLimit();
    if (done->value(QStringLiteral("ok")).toBool())
        return;
    const QString why = done->value(QStringLiteral("error")).toString();
    // "gone" separates a lost LibreOffice (Gone) from one file that failed. In the second case
    // Error is thrown and the engine is left running.
    if (done->value(QStringLiteral("gone")).toBool())
        throw Gone(why);
    throw Error(QString::fromUtf8(engineTexts::EngineNoOutput).arg(QFileInfo(source).fileName(), why));
}

void ResidentEngine::end()
{
    if (d->process) {
        if (d->process->state() != QProcess::NotRunning) {
            // Told to close, LibreOffice leaves its profile in order.
            d->process->closeWriteChannel();
            d->process->waitForFinished(EndWaitMs);
        }
        // The group kill also takes LibreOffice and its children when the helper has already
        // exited.
        if (d->group > 0)
            ::kill(-pid_t(d->group), SIGKILL);
        // Reaps the helper after the kill, before the QProcess is destroyed.
        d->process->waitForFinished(EndWaitMs);
        d->process.reset();
    }
    if (d->group > 0)
        workFolder::removeEngineGroup(d->group);
    d->group = 0;
    // Resetting the profile closes a kept profile's lock so the next start can take it.
    d->profile.reset();
}

} // namespace pelmora
