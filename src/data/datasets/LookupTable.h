#pragma once

#include "data/datasets/DatasetDef.h"

#include <QHash>

namespace pelmora {

class DataSession;

// One entry of a lookup's pick list: the key that is stored and the text shown.
struct LookupChoice
{
    QVariant key;
    QString caption;
};

// The rows a lookup column reads, loaded once per reload of its dataset and
// ordered by key (staff by STAFF_ID).
class LookupTable
{
public:
    // referringTable: the table whose key field the lookup reads, for a
    // referencedOnly lookup. Throws pelmora::Error.
    void load(DataSession &session, const LookupDef &def, const QString &referringTable = {});
    void clear();

    // The text for a key; null when the key is empty or has no row.
    QVariant caption(const QVariant &key) const;
    const QList<LookupChoice> &choices() const { return m_choices; }

private:
    static QString hashKey(const QVariant &key);

    QList<LookupChoice> m_choices;
    QHash<QString, int> m_index;
};

} // namespace pelmora
