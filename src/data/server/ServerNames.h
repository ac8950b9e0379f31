#pragma once

#include <QString>

namespace pelmora::serverNames {

// Names of databases and roles that the administrator chooses for the school
// server. They end up in statements that take no parameters (CREATE ROLE,
// GRANT, …), so only plain lower-case names pass: a letter or "_" first,
// then letters, digits and "_", at most `maxLength` characters (the
// server's limit is 63; what the PCs type into 基本設定 takes 20).
inline constexpr int ServerLimit = 63;
inline constexpr int TypedLimit = 20;
bool isPlainName(const QString &name, int maxLength = ServerLimit);

// The name as a quoted identifier. Only for names isPlainName accepted;
// throws pelmora::Error for any other.
QString quoted(const QString &name);

} // namespace pelmora::serverNames
