#pragma once

#include "common/Error.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelmora::cli {

// A command line the command cannot take. main prints its message, a blank
// line and the usage, and ends with ExitUsage.
class UsageError : public Error
{
public:
    using Error::Error;
};

// What one command's arguments said, as CliOptions::parse read them.
class CliArguments
{
public:
    bool has(const QString &option) const { return m_values.contains(option); }
    QString value(const QString &option) const { return m_values.value(option); }
    int number(const QString &option, int fallback) const;
    // Every option given with its value ("" for a flag).
    const QHash<QString, QString> &values() const { return m_values; }
    const QStringList &positionals() const { return m_positionals; }

private:
    friend class CliOptions;
    QHash<QString, QString> m_values;
    QStringList m_positionals;
};

// The options and arguments a command takes, declared once:
//   CliOptions().flag("--dry-run").positional("取り込むファイル").parse(args)
// Anything that starts with "-" is an option, everything else a positional
// argument; an option takes its value from the next argument. parse()
// throws UsageError with the same message for the same fault in every
// command, before the command asks for a password or touches data.
class CliOptions
{
public:
    CliOptions &flag(const QString &name);
    CliOptions &value(const QString &name);
    CliOptions &required(const QString &name);   // a value option that must be given, not empty
    CliOptions &number(const QString &name, int min, int max);
    CliOptions &requiredNumber(const QString &name, int min, int max);   // a number that must be given
    CliOptions &choice(const QString &name, const QStringList &allowed);
    // `min` to `max` positional arguments; `caption` names the first one in
    // the message when it is missing.
    CliOptions &positional(const QString &caption, int min = 1, int max = 1);
    // One positional argument that must be a whole number from `min` to `max`.
    CliOptions &positionalNumber(const QString &caption, int min, int max);

    CliArguments parse(const QStringList &args) const;

private:
    enum class Kind { Flag, Value, Number, Choice };
    struct Option
    {
        QString name = {};
        Kind kind = Kind::Value;
        bool required = false;
        int min = 0;
        int max = 0;
        QStringList allowed = {};
    };

    CliOptions &add(Option option);
    const Option *find(const QString &name) const;
    static void check(const Option &option, const QString &value);

    QList<Option> m_options;
    QString m_caption;
    std::optional<Option> m_positionalNumber;
    int m_minPositionals = 0;
    int m_maxPositionals = 0;
};

} // namespace pelmora::cli
