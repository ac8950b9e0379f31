#include "data/server/ServerNames.h"
#include "common/Error.h"
#include "data/server/ServerSetupTexts.h"

#include <QRegularExpression>

namespace pelmora::serverNames {

bool isPlainName(const QString &name, int maxLength)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return !name.isEmpty() && name.size() <= maxLength && plain.match(name).hasMatch();
}

QString quoted(const QString &name)
{
    // Quoting a checked name still keeps it from being read as a key word.
    if (!isPlainName(name))
        throw Error(QString::fromUtf8(serverSetupTexts::BadName).arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace pelmora::serverNames
