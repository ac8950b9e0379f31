/*
 * Defines the pupil and household record datasets from the catalog, and the SQL conditions and
 * order that tie pupils to a household. Each condition binds its id as a parameter.
 */
#include "records/RecordDefinitions.h"
#include "data/datasets/DatasetCatalog.h"

namespace pelmora {

DatasetDef pupilRecordDefinition()
{
    DatasetDef def = dataset(QStringLiteral("TStudents"));
    // PHOTO is removed from the column list, so loading a pupil record never reads the picture.
    def.columns.removeIf([](const ColumnDef &c) { return c.name == QLatin1String("PHOTO"); });
    return def;
}

DatasetDef householdRecordDefinition()
{
    return dataset(QStringLiteral("QParentmst"));
}

SqlCondition householdById(const QVariant &parentId)
{
    // A null id binds as null and matches no household.
    return {QStringLiteral("PARENT_ID = :PARENT_ID"), {{QStringLiteral(":PARENT_ID"), parentId}}};
}

SqlCondition pupilsOfHousehold(const QVariant &parentId)
{
    // A household not yet posted has no pupils: a null id matches none.
    return {QStringLiteral("HOGOSYA_ID = :PARENT_ID"), {{QStringLiteral(":PARENT_ID"), parentId}}};
}

QStringList pupilsOfHouseholdOrder()
{
    // Highest GAKUNEN first, then CLASS, then BANGOU.
    return {QStringLiteral("GAKUNEN DESC"), QStringLiteral("CLASS"), QStringLiteral("BANGOU")};
}

} // namespace pelmora
