#include "cli/CliReference.h"

#include "cli/AdminPrompt.h"
#include "cli/CliReferenceTexts.h"
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "cli/ServerInitTexts.h"

#include <QRegularExpression>

namespace pelmora::cli {

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool isWide(QChar c)
{
    return c.unicode() >= 0x2E80;
}

// Text as roff reads it literally: backslashes and hyphens escaped (options
// are typed with a plain hyphen), and no line taken for a request. groff
// breaks lines only at spaces, so Japanese text gets a break point between
// its characters, but none after an opening or before a closing mark.
QString roff(const QString &plain)
{
    static const QString noBreakAfter = QStringLiteral("（「『");
    static const QString noBreakBefore = QStringLiteral("、。）」』・，．ー");
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == u'\\')
            out += QStringLiteral("\\e");
        else if (c == u'-')
            out += QStringLiteral("\\-");
        else
            out += c;
        const QChar next = i + 1 < plain.size() ? plain.at(i + 1) : QChar();
        if (isWide(c) && isWide(next) && !noBreakAfter.contains(c) && !noBreakBefore.contains(next))
            out += QStringLiteral("\\:");
    }
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString adminNote()
{
    return text(cliTexts::UsageAdminNote).arg(QLatin1String(AdminPasswordVariable));
}

// The options a command's usage line names, in order.
QStringList optionsOf(const Command &command)
{
    static const QRegularExpression option(QStringLiteral("--[a-z0-9-]+"));
    QStringList names;
    for (auto it = option.globalMatch(command.arguments); it.hasNext();) {
        const QString name = it.next().captured();
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

QString manPage()
{
    QString page = QStringLiteral(".TH PELMORA-CLI 1 \"\" \"Pelmora %1\" \"Pelmora\"\n").arg(QStringLiteral(PELMORA_VERSION));
    // Left-aligned and unhyphenated: widened spaces beside Japanese text
    // read as gaps, and a hyphen splits an option or a document name.
    page += QStringLiteral(".ad l\n.nh\n");
    page += QStringLiteral(".SH NAME\npelmora\\-cli \\- %1\n").arg(roff(text(cliReferenceTexts::Name)));
    page += QStringLiteral(".SH SYNOPSIS\n.nf\n%1\npelmora\\-cli \\-\\-help\npelmora\\-cli \\-\\-version\n.fi\n")
                .arg(roff(text(cliTexts::UsageSynopsis)));
    page += QStringLiteral(".SH 説明\n%1\n").arg(roff(text(cliReferenceTexts::Description)));

    page += QStringLiteral(".SH コマンド\n");
    for (const Command &c : commands()) {
        page += QStringLiteral(".TP\n\\fB%1\\fR").arg(roff(c.name));
        if (!c.arguments.isEmpty())
            page += u' ' + roff(c.arguments);
        page += u'\n' + roff(c.summary) + u'\n';
    }
    page += QStringLiteral(".PP\n%1\n").arg(roff(adminNote()));

    page += QStringLiteral(".SH オプション\n.TP\n\\fB\\-\\-home\\fR \\fIDIR\\fR\n%1\n")
                .arg(roff(text(cliTexts::HomeOptionText) + text(cliTexts::HomeOptionDefault)));
    page += QStringLiteral(".TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\n%1\n").arg(roff(text(cliReferenceTexts::HelpOption)));
    page += QStringLiteral(".TP\n\\fB\\-\\-version\\fR\n%1\n").arg(roff(text(cliReferenceTexts::VersionOption)));

    page += QStringLiteral(".SH %1\n.TP\n\\fB%2\\fR\n%3\n")
                .arg(text(cliReferenceTexts::EnvironmentSection), roff(QLatin1String(AdminPasswordVariable)),
                     roff(text(cliReferenceTexts::AdminPasswordVariable)));
    page += QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                .arg(roff(QLatin1String(serverInitTexts::PasswordVariable)),
                     roff(text(serverInitTexts::PasswordVariableText)));
    page += QStringLiteral(".SH %1\n%2\n").arg(text(cliReferenceTexts::ExitSection), roff(text(cliReferenceTexts::ExitStatus)));
    return page;
}

QString bashCompletion()
{
    QStringList names;
    QString cases;
    for (const Command &c : commands()) {
        names << c.name;
        const QStringList options = optionsOf(c);
        if (!options.isEmpty())
            cases += QStringLiteral("        %1) words='%2' ;;\n").arg(c.name, options.join(u' '));
    }
    // After the command, options complete when a word starts with "-" and
    // file names otherwise (-o default). "--home=DIR" reaches the function
    // as three words, as "=" breaks words.
    return QStringLiteral(
               "# bash completion for pelmora-cli; made by pelmora-cli --completion bash\n"
               "_pelmora_cli()\n"
               "{\n"
               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= words= i\n"
               "    COMPREPLY=()\n"
               "    if [[ $prev == --home || ( $prev == = && ${COMP_WORDS[COMP_CWORD-2]} == --home ) ]]; then\n"
               "        COMPREPLY=($(compgen -d -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        case ${COMP_WORDS[i]} in\n"
               "            --home) [[ ${COMP_WORDS[i+1]} == = ]] && ((i++)); ((i++)) ;;\n"
               "            -*) ;;\n"
               "            *) command=${COMP_WORDS[i]}; break ;;\n"
               "        esac\n"
               "    done\n"
               "    if [[ -z $command ]]; then\n"
               "        COMPREPLY=($(compgen -W '%1 --home --help --version' -- \"$cur\"))\n"
               "        return\n"
               "    fi\n"
               "    case $command in\n"
               "%2"
               "    esac\n"
               "    [[ $cur == -* ]] && COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
               "}\n"
               "complete -o default -F _pelmora_cli pelmora-cli\n")
        .arg(names.join(u' '), cases);
}

} // namespace pelmora::cli
