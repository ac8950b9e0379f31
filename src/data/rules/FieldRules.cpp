/*
 * Applies one table's posting rules to a row, whether the row is a QVariantMap, a QSqlRecord or a
 * QVariantList in a known column order. Each holder is wrapped in an Access of closures, so run()
 * holds the rules once. In order, run fills an empty class name, makes a parent's address half
 * width, strips postal codes, cuts text to its byte size, and refuses oversized hand-given ids. It
 * then checks required fields and returns the names of the fields it changed. Required fields are
 * kept by name and, for run, as per-position flags that markRequired rebuilds.
 */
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

// Reads and writes one field of the row being posted, whatever holds it. A
// field is given by its place in the table's field list.
struct FieldRules::Access
{
    // All three take a field's index in the table's field list and leave it to the holder to map
    // that index to a key, record column or list position.
    std::function<bool(int)> has;
    std::function<QVariant(int)> get;
    std::function<void(int, const QVariant &)> set;
    // Only the QVariantMap form sets this true; a record or positional list has fixed columns.
    bool canAdd;   // a field the row does not carry can be added to it
};

namespace {

// A number 0 or a false boolean is a value, not empty; only null, invalid or an empty string
// counts.
bool isEmptyValue(const QVariant &v)
{
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

// AutoInc fields are never required, because the engine supplies their values when the row carries
// none.
FieldRules::FieldRules(const QString &table) : m_table(&dataTable(table))
{
    for (const FieldDef &f : m_table->fields)
        if (f.required && f.type != FieldType::AutoInc)
            m_required.insert(f.name);
    markRequired();
    // The fields some rules name, found once rather than for every row.
    m_className = fieldIndex(QStringLiteral("CLASS_NAME"));
    m_gakunen = fieldIndex(QStringLiteral("GAKUNEN"));
    m_class = fieldIndex(QStringLiteral("CLASS"));
    m_address = fieldIndex(QStringLiteral("ADDRESS"));
}

void FieldRules::markRequired()
{
    m_requiredAt.clear();
    for (const FieldDef &f : m_table->fields)
        m_requiredAt << m_required.contains(f.name);
}

// Returns the first field whose name matches ignoring case, or -1.
int FieldRules::fieldIndex(const QString &field) const
{
    for (qsizetype i = 0; i < m_table->fields.size(); ++i)
        if (m_table->fields.at(i).name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Labels are stored upper-cased, as label() looks them up. A label set here takes precedence over
// fieldLabel's.
void FieldRules::setLabel(const QString &field, const QString &label)
{
    m_labels.insert(field.toUpper(), label);
}

QString FieldRules::label(const QString &field) const
{
    return m_labels.value(field.toUpper(), fieldLabel(m_table->name, field));
}

// markRequired must follow, since run reads the positional flags, not the name set.
void FieldRules::setRequired(const QString &field)
{
    m_required.insert(field.toUpper());
    markRequired();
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
    const QList<FieldDef> &fields = m_table->fields;
    QStringList changed;
    // Writes through to the holder and records each field name once, however many rules change it.
    auto change = [&](int field, const QVariant &value) {
        row.set(field, value);
        if (!changed.contains(fields.at(field).name))
            changed << fields.at(field).name;
    };
    auto value = [&](int field) { return field >= 0 && row.has(field) ? row.get(field) : QVariant(); };

    const QString table = m_table->name;
    if (table == QLatin1String("class_mst") && m_className >= 0) {
        // A class name is made when the row carries the field, or when an insert can add it.
        // GAKUNEN 3 and CLASS "1" with an empty CLASS_NAME give "3-1"; with either part missing it
        // stays empty and the required check may then throw.
        const bool nameSettable = row.has(m_className) || (post == Post::Insert && row.canAdd);
        if (nameSettable && isEmptyValue(value(m_className))) {
            const QString name = defaultClassName(value(m_gakunen), value(m_class));
            if (!name.isEmpty())
                change(m_className, name);
        }
    }
    if (table == QLatin1String("parent_mst") && m_address >= 0 && row.has(m_address)) {
        const QVariant address = row.get(m_address);
        if (!address.isNull()) {
            const QString half = text::toHalfWidth(address.toString());
            // Written back only when it differs, so an address already half width does not mark
            // the field as changed.
            if (half != address.toString())
                change(m_address, half);
        }
    }

    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields.at(i);
        if (f.type != FieldType::Text || f.size <= 0 || !row.has(i))
            continue;
        const QVariant v = row.get(i);
        if (v.isNull())
            continue;
        QString s = v.toString();
        // Postal codes are reduced to digits first, and s is reassigned, so the byte-size check
        // measures the reduced text.
        if (isPostalCode(f)) {
            const QString digits = postalCodeDigits(s);
            if (digits != s)
                change(i, s = digits);
        }
        // Sizes count CP932 bytes, where each full-width character takes two. The cut text is
        // written back, and the field's name is added to cut when the caller passed a list.
        if (text::cp932Length(s) > f.size) {
            change(i, text::cutToCp932Bytes(s, f.size));
            if (cut)
                cut->append(f.name);
        }
    }

    // An id given by hand (a district number from the MJK file, a typed id)
    // must leave room for the next one the engine hands out, max + 1, in a
    // 32-bit column.
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields.at(i);
        if (f.type != FieldType::AutoInc || !row.has(i))
            continue;
        const QVariant v = row.get(i);
        bool ok = false;
        // A value that does not read as a number leaves ok false and is not checked here.
        const qlonglong id = v.toLongLong(&ok);
        if (ok && id > MaxGivenId)
            throw Error(QString(ruleTexts::IdTooLarge).arg(label(f.name), QString::number(MaxGivenId), v.toString()),
                        Error::Kind::Constraint);
    }

    // Table order, so the first empty field the user sees is the one named.
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields.at(i);
        if (!m_requiredAt.at(i))
            continue;
        // An insert checks every required field, and an absent one counts as empty. An update
        // checks only fields the row carries, so leaving SEI out passes, while carrying SEI as ""
        // throws.
        const bool carried = row.has(i);
        if ((post == Post::Insert || carried) && (!carried || isEmptyValue(row.get(i))))
            throw Error(requiredMessage(label(f.name)), Error::Kind::Constraint);
    }
    return changed;
}

// keyOf returns the caller's own key when one matches, so set overwrites that key instead of
// adding a second in another case. Fields the map lacks are added under the table's spelling.
QStringList FieldRules::apply(QVariantMap &values, Post post, QStringList *cut) const
{
    // Callers may spell field names in any case; the rules use the table's.
    auto keyOf = [&](int field) -> QString {
        const QString &name = m_table->fields.at(field).name;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.key();
        return name;
    };
    Access a{[&](int f) { return values.contains(keyOf(f)); },
             [&](int f) { return values.value(keyOf(f)); },
             [&](int f, const QVariant &v) { values.insert(keyOf(f), v); },
             true};
    return run(a, post, cut);
}

// Setting a value also marks the field generated, so it is included in the SQL written from the
// record. This form reports no cut fields.
QStringList FieldRules::apply(QSqlRecord &record, Post post) const
{
    auto nameOf = [this](int field) { return m_table->fields.at(field).name; };
    Access a{[&](int f) { return record.indexOf(nameOf(f)) >= 0; },
             [&](int f) { return record.value(nameOf(f)); },
             [&](int f, const QVariant &v) {
                 record.setValue(nameOf(f), v);
                 record.setGenerated(nameOf(f), true);
             },
             false};
    return run(a, post);
}

// m_positions maps a table field's index to its place in the given column list, or -1 when the
// list lacks it. A column the table does not have throws at once.
PositionalRules::PositionalRules(const FieldRules &rules, const QStringList &fields)
    : m_rules(rules), m_positions(rules.table().fields.size(), -1)
{
    for (qsizetype p = 0; p < fields.size(); ++p) {
        const int f = rules.fieldIndex(fields.at(p));
        if (f < 0)
            throw Error(QStringLiteral("表 %1 に列 %2 はありません。").arg(rules.table().name, fields.at(p)));
        m_positions[f] = int(p);
    }
}

QStringList PositionalRules::apply(QVariantList &values, FieldRules::Post post, QStringList *cut) const
{
    // values must hold at least as many items as the column list given to the constructor, since
    // positions index straight into it.
    FieldRules::Access a{[&](int f) { return m_positions.at(f) >= 0; },
                         [&](int f) { return values.at(m_positions.at(f)); },
                         [&](int f, const QVariant &v) { values[m_positions.at(f)] = v; },
                         false};
    return m_rules.run(a, post, cut);
}

} // namespace pelmora
