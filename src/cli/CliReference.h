#pragma once

#include <QString>

namespace pelmora::cli {

// The manual page (roff) and the bash completion of pelmora-cli, made from
// the command table and the texts the usage text prints, so the three say
// the same. The build writes both beside the programs (share/).
QString manPage();
QString bashCompletion();

} // namespace pelmora::cli
