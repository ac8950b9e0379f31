// pelmora-cli: the administrator's batch tool. The work is done by
// pelmora_core; this file only picks the command and reports errors.
#include "app/settings/HomeOption.h"
#include "cli/AdminPrompt.h"
#include "cli/CliApplication.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "common/Error.h"
#include "spreadsheet/WorkFolder.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace pelmora;
using namespace pelmora::cli;

int main(int argc, char *argv[])
{
    takeEnvironmentSecrets();
    const auto app = makeApplication(argc, argv);
    // Filled workbooks and pages that a killed run left go first.
    workFolder::removeLeftovers();
    QTextStream err(stderr);
    const Command *command = nullptr;
    try {
        const HomeOption options = takeHomeOption(app->arguments().mid(1));
        if (options.rest.isEmpty()) {
            err << usageText();
            return ExitUsage;
        }
        const QString name = options.rest.first();
        if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
            QTextStream(stdout) << usageText();
            return ExitOk;
        }
        command = findCommand(name);
        if (!command)
            throw UsageError(QString(cliTexts::UnknownCommand).arg(name));
        CliContext context(options.home);
        return command->run(context, options.rest.mid(1));
    } catch (const UsageError &e) {
        err << e.message() << "\n\n" << usageText();
        if (command && command->usageDetail)
            err << '\n' << command->usageDetail();
        return ExitUsage;
    } catch (const Error &e) {
        err << e.message() << '\n';
        return ExitError;
    }
}
