#include "cli/CliApplication.h"

#include "reports/engine/ReportFonts.h"

#include <QGuiApplication>

#include <cstring>

namespace pelmora::cli {

namespace {

// The command word: the first argument that is neither an option nor the
// folder given to --home.
const char *commandWord(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0) {
            ++i;
            continue;
        }
        if (argv[i][0] != '-')
            return argv[i];
    }
    return "";
}

bool drawsPages(const char *command)
{
    return std::strcmp(command, "report") == 0;
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    if (!drawsPages(commandWord(argc, argv)))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    installReportFonts();
    return app;
}

} // namespace pelmora::cli
