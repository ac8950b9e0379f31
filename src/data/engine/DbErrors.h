#pragma once

#include "common/Error.h"
#include "data/engine/ConnectionSettings.h"

#include <QSqlError>

namespace pelmora {

// Turns an engine error into the Japanese message the user sees. The engine's
// own text is kept on a second line for the administrator.
Error toError(const QSqlError &error, EngineType engine);

bool isLockError(const QSqlError &error, EngineType engine);

inline const QString LockMessage = QStringLiteral(
    "他の利用者がこのデータを使用中のため、処理できませんでした。\nしばらく待ってからやり直してください。");

} // namespace pelmora
