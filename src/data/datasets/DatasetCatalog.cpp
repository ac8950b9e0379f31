#include "data/datasets/DatasetCatalog.h"
#include "common/Error.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/FieldLabels.h"
#include "data/schema/DataTables.h"

namespace pelmora {

namespace {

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

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

DatasetDef define(const char *name, const char *table, QList<ColumnDef> columns, std::initializer_list<const char *> order)
{
    DatasetDef d{QString::fromLatin1(name), QString::fromLatin1(table), std::move(columns), names(order)};
    for (ColumnDef &c : d.columns) {
        if (c.label.isEmpty())
            c.label = fieldLabel(d.table, c.name);
        if (c.kind == ColumnKind::Field && c.size == 0)
            if (const FieldDef *f = dataTable(d.table).field(c.name))
                c.size = f->size;
    }
    return d;
}

// Datasets without a list of their own show every field of the table.
DatasetDef wholeTable(const char *name, const char *table, std::initializer_list<const char *> order)
{
    QList<ColumnDef> columns;
    for (const FieldDef &f : dataTable(QString::fromLatin1(table)).fields) {
        ColumnDef c;
        c.name = f.name;
        columns << c;
    }
    return define(name, table, columns, order);
}

ColumnDef staffName(const char *name, const char *label, const char *keyField)
{
    return Col(name, label).lookup(keyField, "staff_mst", "STAFF_ID", names({"NAME"}));
}

QVariant leaderCaption(const QVariantList &v)
{
    return pupilCaption(v.value(0), v.value(1), v.value(2), v.value(3));
}

QVariant groupCaption(const QVariantList &v)
{
    return walkingGroupCaption(v.value(0), v.value(1));
}

QList<DatasetDef> build()
{
    QList<DatasetDef> d;
    d << wholeTable("TSchool", "school_mst", {"SCHOOL_ID"});

    d << define("QStaff", "staff_mst",
                {Col("STAFF_ID", "職員番号").required().size(6), Col("NAME", "氏名").required()},
                {"STAFF_ID"});

    d << define("TClass", "class_mst",
                {Col("CLASS_ID", "ID"), Col("GAKUNEN", "学年").required().centred(),
                 Col("CLASS", "学級").required().size(2).centred(), Col("CLASS_NAME", "学級名"),
                 Col("TANNIN", "担任"), Col("FUKUTAN1", "副担任１"), Col("FUKUTAN2", "副担任２"),
                 staffName("TANNINNAME", "担任氏名", "TANNIN"), staffName("FUKUTAN1NAME", "副担任１氏名", "FUKUTAN1"),
                 staffName("FUKUTAN2NAME", "副担任２氏名", "FUKUTAN2")},
                {"GAKUNEN", "CLASS"});

    d << define("TAddress", "address_mst",
                {Col("ZIPCODE", "郵便番号").required().size(7), Col("ADDRESS", "住所（地名）").required().size(50)},
                {"ZIPCODE"});

    d << define("TTiku", "tiku_mst", {Col("TIKU_ID", "地区ID"), Col("TIKU", "地区名").required()}, {"TIKU_ID"});

    d << define("TToukou", "toukou_mst",
                {Col("TOUKOU_ID", "登校班ID"), Col("TOUKOU_TIKUID", "登校地区ID"), Col("TOUKOU_TIKU", "登校地区").required(),
                 Col("TOUKOU_HAN", "登校班").required().centred(), Col("HANTYO_ID", "班長"),
                 Col("HANTYO", "班長").size(30).width(20)
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"GAKUNEN", "CLASS", "SEI", "MEI"}),
                             leaderCaption)
                     .referencedOnly(),
                 Col("MEETINGPLACE", "集合場所"), Col("MEETINGTIME", "集合時刻").centred().hourMinute(),
                 Col("HANTYOSEI", "班長").size(10).readOnly()
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"SEI"}))
                     .referencedOnly(),
                 Col("HANTYOMEI", "名").size(10).readOnly()
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"MEI"}))
                     .referencedOnly()},
                {"TOUKOU_TIKUID", "TOUKOU_HAN"});

    DatasetDef ref = define("TToukouRef", "toukou_mst",
                            {Col("TOUKOU_ID", "登校班ID"), Col("TOUKOU_TIKUID", "登校地区ID"),
                             Col("TOUKOU_TIKU", "登校地区"), Col("TOUKOU_HAN", "登校班"), Col("HANTYO_ID", "班長"),
                             Col("TOUKOUHAN", "登校班").calculated(names({"TOUKOU_TIKU", "TOUKOU_HAN"}), groupCaption)},
                            {"TOUKOU_TIKUID", "TOUKOU_HAN"});
    ref.readOnly = true;
    d << ref;

    const QList<ColumnDef> cleaningGroup{
        Col("SEISOU_ID", "ID"), Col("HANNAME", "清掃班名").required(), Col("TEACHER", "担当職員").size(6),
        staffName("TANTOU", "担当職員名", "TEACHER"), Col("SYUUGOU", "集合場所").size(30),
        Col("BASYO", "清掃場所").size(80)};
    d << define("TSeisou", "seisou_mst", cleaningGroup, {"SEISOU_ID"});
    d << define("TSeisou2", "seisou_mst", cleaningGroup, {"SEISOU_ID"});

    d << define("TSeisouyaku", "seisouyaku_mst",
                {Col("YAKU_ID", "清掃役ID").centred(), Col("SEISOUYAKU", "役割分担").required()}, {"YAKU_ID"});

    d << define("QStudentForSeisouhan", "student_mst",
                {Col("STUDENT_ID", "番号").centred().readOnly(), Col("BANGOU").readOnly(), Col("SEI", "姓").readOnly(),
                 Col("MEI", "名").readOnly(), Col("SEISOU_ID", "清掃班ID"), Col("SEISOU_YAKU", "清掃役割ID"),
                 Col("SEISOUHAN", "清掃班").readOnly().lookup("SEISOU_ID", "seisou_mst", "SEISOU_ID", names({"HANNAME"})),
                 Col("YAKUWARI", "役割分担").readOnly()
                     .lookup("SEISOU_YAKU", "seisouyaku_mst", "YAKU_ID", names({"SEISOUYAKU"})),
                 Col("BASYO", "清掃区域").size(80).readOnly()
                     .lookup("SEISOU_ID", "seisou_mst", "SEISOU_ID", names({"BASYO"}))},
                {"BANGOU"});

    d << wholeTable("TClub", "club_mst", {"CLUB_ID"});

    d << define("QStudentForClub", "student_mst",
                {Col("STUDENT_ID", "番号").centred().readOnly(), Col("BANGOU").readOnly(), Col("SEI", "姓").readOnly(),
                 Col("MEI", "名").readOnly(), Col("CLUB_ID", "部活動等ID"),
                 Col("CLUBNAME", "部活動等名称").readOnly().lookup("CLUB_ID", "club_mst", "CLUB_ID", names({"CLUB"}))},
                {"BANGOU"});

    d << wholeTable("TStudents", "student_mst", {"STUDENT_ID"});
    d << wholeTable("QStudentmst", "student_mst", {"GAKUNEN", "CLASS", "BANGOU"});
    d << wholeTable("TParent", "parent_mst", {"PARENT_ID"});
    d << wholeTable("QParentmst", "parent_mst", {"HOGOSYA_YOMI"});
    return d;
}

} // namespace

const QList<DatasetDef> &datasets()
{
    static const QList<DatasetDef> all = build();
    return all;
}

const DatasetDef &dataset(const QString &name)
{
    for (const DatasetDef &d : datasets())
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    throw Error(QStringLiteral("データセット %1 は定義されていません。").arg(name), Error::Kind::Schema);
}

} // namespace pelmora
