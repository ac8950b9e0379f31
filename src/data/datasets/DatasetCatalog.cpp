/*
 * Joins every subsystem's dataset list into one catalog, built once, and finds a dataset by name
 * regardless of case.
 */
#include "data/datasets/DatasetCatalog.h"
#include "common/Error.h"
#include "data/datasets/DatasetBuilder.h"

namespace pelmora {

namespace {

QList<DatasetDef> build()
{
    using namespace datasetBuild;
    return schoolMasterDatasets() + walkingGroupDatasets() + cleaningAndClubDatasets()
           + pupilAndHouseholdDatasets();
}

} // namespace

const QList<DatasetDef> &datasets()
{
    // Built on the first call; a function-local static is initialized once even with concurrent
    // callers.
    static const QList<DatasetDef> all = build();
    return all;
}

const DatasetDef &dataset(const QString &name)
{
    // When two names differ only in case, the earlier one in catalog order wins.
    for (const DatasetDef &d : datasets())
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    throw Error(QStringLiteral("データセット %1 は定義されていません。").arg(name), Error::Kind::Schema);
}

} // namespace pelmora
