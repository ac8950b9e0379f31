#pragma once

#include <QString>

namespace pelmora {

// "Version 0.1.0", from the version the build compiles in.
inline QString versionText()
{
#ifdef PELMORA_VERSION
    return QStringLiteral("Version ") + QStringLiteral(PELMORA_VERSION);
#else
    return QStringLiteral("Version: Error");
#endif
}

} // namespace pelmora
