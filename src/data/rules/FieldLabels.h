#pragma once

#include <QString>

namespace pelmora {

// The Japanese name of a table field as the office knows it (郵便番号, 学年,
// 氏名 …). Messages about a field use it, whatever window or import posted the
// row; a dataset may show its own column title instead. A field without a
// label is named by its field name.
QString fieldLabel(const QString &table, const QString &field);

} // namespace pelmora
