#pragma once

#include "data/datasets/LookupTable.h"

namespace pelmora {

class DataSession;

// The pick lists of a household's panels: place names by postal code
// (address_mst), districts (tiku_mst) and walking groups shown as
// "東  10班" (toukou_mst, by district and group). Throws pelmora::Error.
struct HouseholdLookups
{
    QList<LookupChoice> places;
    QList<LookupChoice> districts;
    QList<LookupChoice> groups;

    static HouseholdLookups read(DataSession &session);
    QString placeName(const QVariant &zipcode) const;
};

} // namespace pelmora
