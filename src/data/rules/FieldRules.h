#pragma once

#include "data/schema/TableLayout.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QVariantMap>

namespace pelmora {

// The rules every row of a table passes before it is written, whichever
// window, model or import writes it:
//  - class_mst: an empty CLASS_NAME becomes grade-class (3, "1" → "3-1");
//  - parent_mst: ADDRESS is stored in half-width characters (２丁目 → 2丁目);
//  - a postal code is stored without its hyphen (123-4567 → 1234567);
//  - every text is cut to its field's width in CP932 bytes;
//  - a required field left empty refuses the row with
//    "「姓」は必ず入力してください。", naming the field by its label.
// Labels default to the table's own (fieldLabel); a dataset may use its
// column titles instead and may require more fields than the table does.
class FieldRules
{
public:
    enum class Post { Insert, Update };

    explicit FieldRules(const QString &table);   // throws Error for an unknown table

    const TableDef &table() const { return *m_table; }

    void setLabel(const QString &field, const QString &label);
    QString label(const QString &field) const;
    void setRequired(const QString &field);
    bool isRequired(const QString &field) const;

    // Applies the rules to a row in place and returns the names of the fields
    // they changed. An insert must carry every required field; an update is
    // checked on the fields it carries. Throws Error(Kind::Constraint).
    // cut, when given, receives the text fields cut to their width, so an
    // import can say which values it did not store whole.
    QStringList apply(QVariantMap &row, Post post, QStringList *cut = nullptr) const;

    // The same for a record of a table model (field names in any case): every
    // field changed here is marked generated, so it is written even when the
    // user did not edit it.
    QStringList apply(QSqlRecord &record, Post post) const;

    static QString requiredMessage(const QString &label);

    // The largest id a row may bring with it: one less than the 32-bit
    // limit, so the next id handed out still fits.
    static constexpr qlonglong MaxGivenId = 2147483646;

    // The place of a field (any case) in table().fields, -1 when it has none.
    int fieldIndex(const QString &field) const;

private:
    friend class PositionalRules;
    struct Access;
    QStringList run(Access &row, Post post, QStringList *cut = nullptr) const;
    void markRequired();

    const TableDef *m_table;
    int m_className = -1;
    int m_gakunen = -1;
    int m_class = -1;
    int m_address = -1;
    QHash<QString, QString> m_labels;   // upper-case field → label
    QSet<QString> m_required;           // upper-case field names
    QList<bool> m_requiredAt;           // by field of the table: required
};

// The rules for rows that always carry the same fields, their values given
// by position: the names are matched to the table once, here, not for every
// row a bulk writer sends.
class PositionalRules
{
public:
    // fields as the table spells them (any case); throws Error for a field
    // the table does not have. rules must outlive this.
    PositionalRules(const FieldRules &rules, const QStringList &fields);

    // FieldRules::apply for values in the order of fields. A field the row
    // does not carry cannot be added (class_mst's CLASS_NAME stays as given).
    QStringList apply(QVariantList &values, FieldRules::Post post, QStringList *cut = nullptr) const;

private:
    const FieldRules &m_rules;
    QList<int> m_positions;   // table field → position in the row, -1 when not carried
};

} // namespace pelmora
