#include "app/settings/HomeOption.h"
#include "common/Error.h"

namespace pelmora {

// Takes the --home option out of the command line, in either its spaced or its joined form, and
// keeps every other argument in order.
HomeOption takeHomeOption(const QStringList &arguments)
{
    static const QString Name = QStringLiteral("--home");
    static const QString Prefix = QStringLiteral("--home=");
    const QString missing = QStringLiteral("--home にはプログラムフォルダを指定してください。");

    HomeOption out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == Name) {
            // An empty next argument counts as missing, as does a --home at the end; a later
            // --home overrides an earlier one.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                throw Error(missing);
            out.home = arguments.at(++i);
        } else if (arg.startsWith(Prefix)) {
            out.home = arg.mid(Prefix.size());
            if (out.home.isEmpty())
                throw Error(missing);
        } else {
            out.rest << arg;
        }
    }
    return out;
}

} // namespace pelmora
