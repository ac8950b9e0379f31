#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelmora {

enum class FieldType { Text, Integer, AutoInc, Date, Time, Boolean, Blob };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;            // text: bytes in CP932
    bool required = false;
};

struct IndexDef
{
    QString name;            // as the program names it (unique only within its table)
    QStringList fields;
    bool unique = false;
    bool caseInsensitive = false;
    bool sexDescending = false;   // SEX sorts true (boys) first
};

// One data table as this program writes it.
struct TableDef
{
    QString name;
    int version = 1;         // layout version kept in the database
    QList<FieldDef> fields;
    QStringList primaryKey;
    QList<IndexDef> indexes;

    const FieldDef *field(const QString &name) const;
    QString autoIncField() const;   // empty when the table has none
};

} // namespace pelmora
