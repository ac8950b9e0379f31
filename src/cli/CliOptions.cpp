/*
 * Declares and parses the options and positional arguments of one command. A command chains
 * flag(), value(), number(), choice() and positional() onto a CliOptions, then calls parse() once.
 * parse() reads the list left to right into a CliArguments, which the command then queries. Faults
 * are found in a fixed order: unknown options and missing values during the scan, then too few
 * positionals, then a bad positional number, then missing required options. Each fault throws
 * UsageError worded from cliTexts.
 */
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

namespace pelmora::cli {

namespace {

// A name on the command line that is an option rather than a value; a lone
// "-" stays a value, as it names standard input or output elsewhere.
bool looksLikeOption(const QString &arg)
{
    // A negative number such as "-3" also counts as an option here, so as a positional it reaches
    // find() and is reported as an unknown option.
    return arg.size() > 1 && arg.startsWith(u'-');
}

} // namespace

int CliArguments::number(const QString &option, int fallback) const
{
    // No ok flag is checked here because parse() has already run check() on every Number option; a
    // flag's empty value would give 0.
    return has(option) ? m_values.value(option).toInt() : fallback;
}

CliOptions &CliOptions::add(Option option)
{
    // Options keep their declaration order, which decides the order in which missing required
    // options are reported.
    m_options << std::move(option);
    return *this;
}

CliOptions &CliOptions::flag(const QString &name)
{
    return add({.name = name, .kind = Kind::Flag});
}

CliOptions &CliOptions::value(const QString &name)
{
    return add({.name = name, .kind = Kind::Value});
}

CliOptions &CliOptions::required(const QString &name)
{
    return add({.name = name, .kind = Kind::Value, .required = true});
}

CliOptions &CliOptions::number(const QString &name, int min, int max)
{
    return add({.name = name, .kind = Kind::Number, .min = min, .max = max});
}

CliOptions &CliOptions::requiredNumber(const QString &name, int min, int max)
{
    return add({.name = name, .kind = Kind::Number, .required = true, .min = min, .max = max});
}

CliOptions &CliOptions::choice(const QString &name, const QStringList &allowed)
{
    return add({.name = name, .kind = Kind::Choice, .allowed = allowed});
}

CliOptions &CliOptions::positional(const QString &caption, int min, int max)
{
    m_caption = caption;
    m_minPositionals = min;
    m_maxPositionals = max;
    return *this;
}

CliOptions &CliOptions::positionalNumber(const QString &caption, int min, int max)
{
    // This forces exactly one positional, overriding any earlier positional() bounds, and the
    // caption doubles as the name in the number messages.
    positional(caption, 1, 1);
    m_positionalNumber = Option{.name = caption, .kind = Kind::Number, .min = min, .max = max};
    return *this;
}

const CliOptions::Option *CliOptions::find(const QString &name) const
{
    // A linear search that returns the first declaration with this name, so a name declared twice
    // is read with its first settings.
    for (const Option &option : m_options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

void CliOptions::check(const Option &option, const QString &value)
{
    if (option.kind == Kind::Number) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok)
            throw UsageError(QString(cliTexts::NotANumber).arg(option.name, value));
        // Bounds are inclusive, so with 0 and INT_MAX a value of "-1" fails here. The four
        // arguments fill %1 to %4 in NumberOutOfRange, whose text puts the value (%4) before the
        // range.
        if (n < option.min || n > option.max)
            throw UsageError(QString(cliTexts::NumberOutOfRange)
                                 .arg(option.name, QString::number(option.min), QString::number(option.max), value));
    } else if (option.kind == Kind::Choice && !option.allowed.contains(value)) {
        // The allowed values are joined with the ideographic comma for %2, and the given value
        // goes to %3, as NotAChoice orders them.
        throw UsageError(QString(cliTexts::NotAChoice).arg(option.name, option.allowed.join(u'、'), value));
    }
}

CliArguments CliOptions::parse(const QStringList &args) const
{
    CliArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!looksLikeOption(arg)) {
            // With no positional() call the maximum stays 0, so any positional is rejected as soon
            // as it appears.
            if (parsed.m_positionals.size() >= m_maxPositionals)
                throw UsageError(QString(cliTexts::UnexpectedArgument).arg(arg));
            parsed.m_positionals << arg;
            continue;
        }
        const Option *option = find(arg);
        if (!option)
            throw UsageError(QString(cliTexts::UnknownOption).arg(arg));
        if (option->kind == Kind::Flag) {
            // A repeated option replaces its earlier entry, because QHash::insert overwrites, so
            // the last value given wins.
            parsed.m_values.insert(arg, QString());
            continue;
        }
        // "--out --top-grade" lacks its file rather than naming one "--top-grade".
        if (i + 1 >= args.size() || find(args.at(i + 1)) || (option->required && args.at(i + 1).isEmpty()))
            throw UsageError(QString(cliTexts::MissingValue).arg(arg));
        const QString &value = args.at(++i);
        check(*option, value);
        parsed.m_values.insert(arg, value);
    }
    // The count is checked after the scan, so positionals may come before, between or after
    // options.
    if (parsed.m_positionals.size() < m_minPositionals)
        throw UsageError(QString(cliTexts::MissingArgument).arg(m_caption));
    // positionalNumber() sets the minimum to 1, so by this point that one positional exists.
    if (m_positionalNumber && !parsed.m_positionals.isEmpty())
        check(*m_positionalNumber, parsed.m_positionals.first());
    for (const Option &option : m_options) {
        if (option.required && !parsed.has(option.name))
            throw UsageError(QString(cliTexts::MissingOption).arg(option.name));
    }
    return parsed;
}

} // namespace pelmora::cli
