// pelmora-cli: the administrator's batch tool. The work is done by
// pelmora_core; this file only picks the command and reports errors.
#include "app/settings/HomeOption.h"
#include "cli/AdminPrompt.h"
#include "cli/CliApplication.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/CliReference.h"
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
    QTextStream err(stderr);
    const Command *command = nullptr;
    try {
        const HomeOption options = takeHomeOption(app->arguments().mid(1));
        if (options.rest.isEmpty()) {
            err << usageText();
            return ExitUsage;
        }
        // These only print, before anything is read or cleaned up; the build
        // writes the manual page and the completion with the last two.
        const QString name = options.rest.first();
        if (name == QLatin1String("help") || name == QLatin1String("--help") || name == QLatin1String("-h")) {
            QTextStream(stdout) << usageText();
            return ExitOk;
        }
        if (name == QLatin1String("--version")) {
            QTextStream(stdout) << "pelmora-cli " PELMORA_VERSION "\n";
            return ExitOk;
        }
        if (name == QLatin1String("--man")) {
            QTextStream(stdout) << manPage();
            return ExitOk;
        }
        if (name == QLatin1String("--completion")) {
            if (options.rest.value(1) != QLatin1String("bash"))
                throw UsageError(QString(cliTexts::UnknownOption).arg(options.rest.mid(1).join(u' ')));
            QTextStream(stdout) << bashCompletion();
            return ExitOk;
        }
        // Filled workbooks and pages that a killed run left go first.
        workFolder::removeLeftovers();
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
