#pragma once

#include <QSqlDatabase>
#include <QString>

namespace pelmora::rolePassword {

// A password for the PCs' login role: 20 characters from a set without
// look-alikes (0/O, 1/l/I), about 116 bits from the system's secure random
// source, so it can be typed into 基本設定 from a printed note.
QString generate();

// The SCRAM-SHA-256 verifier of `password` for `role`, made by libpq on the
// client over `db` (a server connection), so the password itself never
// reaches the server, its statement log or its statistics. The result is
// checked to hold only the verifier's own characters before a statement
// takes it. Throws pelmora::Error.
QString scramVerifier(QSqlDatabase &db, const QString &role, const QString &password);

} // namespace pelmora::rolePassword
