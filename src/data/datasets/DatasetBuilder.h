#pragma once

#include "data/datasets/DatasetDef.h"

#include <initializer_list>

namespace pelmora::datasetBuild {

// Builds one column; a column without a label of its own takes the table's.
class Col
{
public:
    Col(const char *name, const char *label = nullptr)
    {
        m_def.name = QString::fromLatin1(name);
        if (label)
            m_def.label = QString::fromUtf8(label);
    }
    Col &required() { m_def.required = true; return *this; }
    Col &size(int bytes) { m_def.size = bytes; return *this; }
    Col &width(int chars) { m_def.displayWidth = chars; return *this; }
    Col &centred() { m_def.centred = true; return *this; }
    Col &readOnly() { m_def.readOnly = true; return *this; }
    Col &hourMinute() { m_def.format = DisplayFormat::HourMinute; return *this; }
    Col &referencedOnly() { m_def.lookup.referencedOnly = true; return *this; }
    Col &lookup(const char *keyField, const char *table, const char *tableKey, QStringList resultFields,
                ValueFormula caption = {})
    {
        m_def.kind = ColumnKind::Lookup;
        m_def.lookup = {QString::fromLatin1(keyField), QString::fromLatin1(table), QString::fromLatin1(tableKey),
                        std::move(resultFields), std::move(caption)};
        return *this;
    }
    Col &calculated(QStringList sources, ValueFormula formula)
    {
        m_def.kind = ColumnKind::Calculated;
        m_def.readOnly = true;
        m_def.sourceFields = std::move(sources);
        m_def.formula = std::move(formula);
        return *this;
    }
    operator ColumnDef() const { return m_def; }

private:
    ColumnDef m_def;
};

QStringList names(std::initializer_list<const char *> list);
// A dataset over `table`; columns without a label or size take the table's.
DatasetDef define(const char *name, const char *table, QList<ColumnDef> columns, std::initializer_list<const char *> order);
// Datasets without a list of their own show every field of the table.
DatasetDef wholeTable(const char *name, const char *table, std::initializer_list<const char *> order);
ColumnDef staffName(const char *name, const char *label, const char *keyField);

// Each subsystem's datasets, in the catalog's order.
QList<DatasetDef> schoolMasterDatasets();    // school, staff, classes, place names, districts
QList<DatasetDef> walkingGroupDatasets();
QList<DatasetDef> cleaningAndClubDatasets();
QList<DatasetDef> pupilAndHouseholdDatasets();

} // namespace pelmora::datasetBuild
