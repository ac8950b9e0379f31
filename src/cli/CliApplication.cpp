#include "cli/CliApplication.h"

#include "app/settings/HomeOption.h"
#include "common/Error.h"
#include "reports/engine/ReportFonts.h"

#include <QGuiApplication>

namespace pelmora::cli {

namespace {

// The command word, read as main reads it once the application exists; a
// faulty --home is left for main to report.
QString commandWord(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        return takeHomeOption(arguments).rest.value(0);
    } catch (const Error &) {
        return {};
    }
}

bool drawsPages(const QString &command, int argc, char **argv)
{
    if (command == QLatin1String("report"))
        return true;
    // A printed document draws its pages onto the printer.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--print") == 0)
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    if (!drawsPages(commandWord(argc, argv), argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    installReportFonts();
    return app;
}

} // namespace pelmora::cli
