#include "data/rules/FieldRules.h"
#include "common/Error.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/FieldLabels.h"
#include "data/rules/PostalCode.h"
#include "data/rules/RuleTexts.h"
#include "data/schema/DataTables.h"
#include "text/Cp932.h"
#include "text/KanaWidth.h"

#include <functional>

namespace pelmora {

// Reads and writes one field of the row being posted, whatever holds it.
struct FieldRules::Access
{
    std::function<bool(const QString &)> has;
    std::function<QVariant(const QString &)> get;
    std::function<void(const QString &, const QVariant &)> set;
    bool canAdd;   // a field the row does not carry can be added to it
};

namespace {

bool isEmptyValue(const QVariant &v)
{
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

FieldRules::FieldRules(const QString &table) : m_table(&dataTable(table))
{
    for (const FieldDef &f : m_table->fields)
        if (f.required && f.type != FieldType::AutoInc)
            m_required.insert(f.name);
}

void FieldRules::setLabel(const QString &field, const QString &label)
{
    m_labels.insert(field.toUpper(), label);
}

QString FieldRules::label(const QString &field) const
{
    return m_labels.value(field.toUpper(), fieldLabel(m_table->name, field));
}

void FieldRules::setRequired(const QString &field)
{
    m_required.insert(field.toUpper());
}

bool FieldRules::isRequired(const QString &field) const
{
    return m_required.contains(field.toUpper());
}

QString FieldRules::requiredMessage(const QString &label)
{
    return QStringLiteral("「%1」は必ず入力してください。").arg(label);
}

QStringList FieldRules::run(Access &row, Post post, QStringList *cut) const
{
    QStringList changed;
    auto change = [&](const QString &field, const QVariant &value) {
        row.set(field, value);
        if (!changed.contains(field))
            changed << field;
    };

    const QString table = m_table->name;
    const QString className = QStringLiteral("CLASS_NAME");
    const bool nameSettable = row.has(className) || (post == Post::Insert && row.canAdd);
    if (table == QLatin1String("class_mst") && nameSettable && isEmptyValue(row.get(className))) {
        const QString name = defaultClassName(row.get(QStringLiteral("GAKUNEN")), row.get(QStringLiteral("CLASS")));
        if (!name.isEmpty())
            change(className, name);
    }
    if (table == QLatin1String("parent_mst") && row.has(QStringLiteral("ADDRESS"))) {
        const QVariant address = row.get(QStringLiteral("ADDRESS"));
        if (!address.isNull()) {
            const QString half = text::toHalfWidth(address.toString());
            if (half != address.toString())
                change(QStringLiteral("ADDRESS"), half);
        }
    }

    for (const FieldDef &f : m_table->fields) {
        if (f.type != FieldType::Text || f.size <= 0 || !row.has(f.name))
            continue;
        const QVariant v = row.get(f.name);
        if (v.isNull())
            continue;
        QString s = v.toString();
        if (isPostalCode(f)) {
            const QString digits = postalCodeDigits(s);
            if (digits != s)
                change(f.name, s = digits);
        }
        if (text::cp932Length(s) > f.size) {
            change(f.name, text::cutToCp932Bytes(s, f.size));
            if (cut)
                cut->append(f.name);
        }
    }

    // An id given by hand (a district number from the MJK file, a typed id)
    // must leave room for the next one the engine hands out, max + 1, in a
    // 32-bit column.
    for (const FieldDef &f : m_table->fields) {
        if (f.type != FieldType::AutoInc || !row.has(f.name))
            continue;
        const QVariant v = row.get(f.name);
        bool ok = false;
        const qlonglong id = v.toLongLong(&ok);
        if (ok && id > MaxGivenId)
            throw Error(QString(ruleTexts::IdTooLarge).arg(label(f.name), QString::number(MaxGivenId), v.toString()),
                        Error::Kind::Constraint);
    }

    // Table order, so the first empty field the user sees is the one named.
    for (const FieldDef &f : m_table->fields) {
        if (!m_required.contains(f.name))
            continue;
        const bool carried = row.has(f.name);
        if ((post == Post::Insert || carried) && (!carried || isEmptyValue(row.get(f.name))))
            throw Error(requiredMessage(label(f.name)), Error::Kind::Constraint);
    }
    return changed;
}

QStringList FieldRules::apply(QVariantMap &values, Post post, QStringList *cut) const
{
    // Callers may spell field names in any case; the rules use the table's.
    auto keyOf = [&values](const QString &field) -> QString {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(field, Qt::CaseInsensitive) == 0)
                return it.key();
        return field;
    };
    Access a{[&](const QString &f) { return values.contains(keyOf(f)); },
             [&](const QString &f) { return values.value(keyOf(f)); },
             [&](const QString &f, const QVariant &v) { values.insert(keyOf(f), v); },
             true};
    return run(a, post, cut);
}

QStringList FieldRules::apply(QSqlRecord &record, Post post) const
{
    Access a{[&](const QString &f) { return record.indexOf(f) >= 0; },
             [&](const QString &f) { return record.value(f); },
             [&](const QString &f, const QVariant &v) {
                 record.setValue(f, v);
                 record.setGenerated(f, true);
             },
             false};
    return run(a, post);
}

} // namespace pelmora
