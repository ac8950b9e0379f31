/*
 * Reads three pick lists, each as key and caption pairs taken from every row of one dataset, and
 * looks up a place name by postal code. read fills places, districts and groups one after another,
 * and placeName searches places in list order.
 */
#include "records/HouseholdLookups.h"
#include "data/datasets/DatasetModel.h"

namespace pelmora {

namespace {

// Loads the whole dataset and pairs each row's key value with its caption text, in the model's row
// order.
QList<LookupChoice> choices(DataSession &session, const char *datasetName, const char *key, const char *caption)
{
    DatasetModel model(session, QString::fromLatin1(datasetName));
    model.reload();
    QList<LookupChoice> list;
    list.reserve(model.rowCount());
    for (int r = 0; r < model.rowCount(); ++r)
        list.append({model.value(r, QString::fromLatin1(key)), model.value(r, QString::fromLatin1(caption)).toString()});
    return list;
}

} // namespace

HouseholdLookups HouseholdLookups::read(DataSession &session)
{
    HouseholdLookups l;
    l.places = choices(session, "TAddress", "ZIPCODE", "ADDRESS");
    l.districts = choices(session, "TTiku", "TIKU_ID", "TIKU");
    l.groups = choices(session, "TToukouRef", "TOUKOU_ID", "TOUKOUHAN");
    return l;
}

QString HouseholdLookups::placeName(const QVariant &zipcode) const
{
    // Both sides compare as text. A null code matches nothing and gives an empty name.
    for (const LookupChoice &c : places)
        if (!zipcode.isNull() && c.key.toString() == zipcode.toString())
            return c.caption;
    return {};
}

} // namespace pelmora
