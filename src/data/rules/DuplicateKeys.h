#pragma once

#include <QString>
#include <QVariantMap>

namespace pelmora {

class DataSession;
class FieldRules;

// After the engine refused a row as a duplicate, names the key it repeats:
// "学年「3」、学級「1」のデータはすでに登録されています。". Checks the primary
// key and every unique index of the table (case-insensitive ones as such);
// ownKey holds the primary key the row had before an update, so the row does
// not count as its own duplicate. Empty when no key repeats.
QString duplicateKeyMessage(DataSession &session, const FieldRules &rules, const QVariantMap &row,
                            const QVariantMap &ownKey = {});

} // namespace pelmora
