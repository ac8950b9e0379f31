// LibreOffice run headless as a converter. Each call starts it once for all
// its files, in its own process group so that a run past the time limit
// ends with everything it started.
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

namespace pelmora {

namespace {

// Workbooks saved with stored values are calculated on loading all the same.
const char *const ProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)";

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
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text)) && file.flush();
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

} // namespace

struct SpreadsheetEngine::Private
{
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/pelmora-engine-XXXXXX")};
    bool prepared = false;
};

SpreadsheetEngine &SpreadsheetEngine::instance()
{
    static SpreadsheetEngine engine;
    return engine;
}

SpreadsheetEngine::SpreadsheetEngine() : d(std::make_unique<Private>()) {}
SpreadsheetEngine::~SpreadsheetEngine() = default;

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
    return d->root.filePath(QStringLiteral("fonts.conf"));
}

void SpreadsheetEngine::prepareProfile()
{
    if (d->prepared)
        return;
    if (!d->root.isValid()
        || !writeText(d->root.filePath(QStringLiteral("profile/user/registrymodifications.xcu")), ProfileSettings)
        || !writeText(fontConfigFile(), FontConfig))
        throw Error(QString::fromUtf8(engineTexts::EngineNoFolder), Error::Kind::File);
    d->prepared = true;
}

QStringList SpreadsheetEngine::convert(const QStringList &files, const QString &filter, const QString &extension,
                                       const QString &outDir)
{
    const QString engine = program();
    prepareProfile();
    if (!QDir().mkpath(outDir))
        throw Error(QString::fromUtf8(engineTexts::EngineNoFolder), Error::Kind::File);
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

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfigFile());
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(d->root.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
        QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir};
    for (const QString &file : files)
        arguments << QFileInfo(file).absoluteFilePath();
    process.start(engine, arguments);
    if (!process.waitForStarted())
        throw Error(QString::fromUtf8(engineTexts::EngineMissing).arg(engine));
    const qint64 group = process.processId();
    // A start, then each file in turn: the limit grows with the files.
    const int limit = m_timeLimit + int(files.size() - 1) * m_timeLimit / 4;
    const bool done = process.waitForFinished(limit);
    // Whatever it left running goes with it.
    ::kill(-pid_t(group), SIGKILL);
    if (!done) {
        process.waitForFinished(5000);
        throw Error(QString::fromUtf8(engineTexts::EngineTimeout).arg(limit / 1000));
    }
    const QString said = summary(process.readAllStandardError() + process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(QString::fromUtf8(engineTexts::EngineFailed).arg(process.exitCode()).arg(said));
    for (int i = 0; i < outputs.size(); ++i)
        if (!QFileInfo(outputs[i]).isFile())
            throw Error(QString::fromUtf8(engineTexts::EngineNoOutput).arg(QFileInfo(files[i]).fileName(), said));
    return outputs;
}

QStringList SpreadsheetEngine::renderPdf(const QStringList &workbooks, const QString &outDir)
{
    if (workbooks.isEmpty())
        return {};
    return convert(workbooks, QStringLiteral("pdf:calc_pdf_Export"), QStringLiteral("pdf"), outDir);
}

QString SpreadsheetEngine::recalculate(const QString &workbook, const QString &outDir)
{
    return convert({workbook}, QStringLiteral("xlsx:Calc MS Excel 2007 XML"), QStringLiteral("xlsx"), outDir).value(0);
}

} // namespace pelmora
