/*
 * Builds the fixed list of data table definitions once, on first use, and lets callers look one up
 * by name. Each definition holds its fields, primary key, secondary indexes and layout version.
 * Small helper constructors fill FieldDef and IndexDef values with a type and flags, and build()
 * appends the tables in a fixed order. The schema routine walks that order when it checks, creates
 * and upgrades tables. dataTable() matches names without regard to case and throws a schema-kind
 * Error when no table matches.
 */
#include "data/schema/DataTables.h"
#include "common/Error.h"

namespace pelmora {

namespace {

// The size becomes the VARCHAR length in the table SQL. The other helpers pass size 0, which
// typeSql ignores for non-text types.
FieldDef text(const char *name, int size, bool required = false)
{
    return {QString::fromLatin1(name), FieldType::Text, size, required};
}
FieldDef integer(const char *name, bool required = false)
{
    return {QString::fromLatin1(name), FieldType::Integer, 0, required};
}
FieldDef autoInc(const char *name)
{
    // Auto-increment fields are always required. Outside the SQLite inline key, this makes
    // columnSql add NOT NULL.
    return {QString::fromLatin1(name), FieldType::AutoInc, 0, true};
}
FieldDef date(const char *name, bool required = false)
{
    return {QString::fromLatin1(name), FieldType::Date, 0, required};
}
// Time and blob fields are never required.
FieldDef time(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Time, 0, false};
}
FieldDef boolean(const char *name, bool required = false)
{
    return {QString::fromLatin1(name), FieldType::Boolean, 0, required};
}
FieldDef blob(const char *name)
{
    return {QString::fromLatin1(name), FieldType::Blob, 0, false};
}
// Field names are separated by ';', so "GAKUNEN;CLASS" becomes a two-element list. caseInsensitive
// only changes text columns. sexDescending only adds DESC to a column named exactly SEX.
IndexDef index(const char *name, const char *fields, bool unique = false, bool caseInsensitive = false,
               bool sexDescending = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(fields).split(QLatin1Char(';')), unique, caseInsensitive,
            sexDescending};
}
// A single name yields a one-element list. That is the shape inlineKey compares against when it
// decides whether SQLite gets a column-level key.
QStringList key(const char *fields)
{
    return QString::fromLatin1(fields).split(QLatin1Char(';'));
}

// The order of the appends is the order dataTables() returns. The version number is compared with
// the stored layout version: a stored version that is higher refuses the run, and one that is
// lower triggers an upgrade.
QList<TableDef> build()
{
    const bool Req = true;
    QList<TableDef> t;

    t.append({QStringLiteral("address_mst"), 1,
              {text("ZIPCODE", 7, Req), text("ADDRESS", 50, Req)},
              key("ZIPCODE"), {}});

    // Only CLASS is a text field, so only CLASS is compared without case in the unique index. A
    // second class "a" in the same GAKUNEN as "A" is refused.
    t.append({QStringLiteral("class_mst"), 1,
              {autoInc("CLASS_ID"), integer("GAKUNEN"), text("CLASS", 2, Req), text("CLASS_NAME", 20),
               text("TANNIN", 6), text("FUKUTAN1", 6), text("FUKUTAN2", 6)},
              key("CLASS_ID"), {index("Idx_NenKumi", "GAKUNEN;CLASS", true, true)}});

    t.append({QStringLiteral("parent_mst"), 1,
              {autoInc("PARENT_ID"), text("HOGOSYA", 30, Req), text("HOGOSYA_YOMI", 30), text("ZOKUGARA", 10),
               text("SEI", 20, Req), text("FATHER", 20), text("MOTHER", 20), text("SEI_YOMI", 20),
               text("FATHER_YOMI", 20), text("MOTHER_YOMI", 20), text("ZIPCODE", 7), text("ADDRESS", 30),
               text("ADDRESS2", 30), text("TEL1", 15), text("TEL1_NAME", 20), text("TEL2", 15),
               text("TEL2_NAME", 20), text("TEL3", 15), text("TEL3_NAME", 20), integer("TIKU_ID"),
               integer("TOUKOU_ID")},
              key("PARENT_ID"),
              {index("Idx_yomi", "HOGOSYA_YOMI"), index("Idx_Tiku", "TIKU_ID"), index("Idx_Toukou", "TOUKOU_ID")}});

    t.append({QStringLiteral("pta_mst"), 1,
              {autoInc("YAKUIN_ID"), text("YAKUINMEI", 30, Req)},
              key("YAKUIN_ID"), {}});

    // SCHOOL_ID is a plain required integer, not auto-increment, so its value must come from the
    // caller. FAX is required here, but an upgrade that adds FAX makes it optional for old rows.
    t.append({QStringLiteral("school_mst"), 1,
              {integer("SCHOOL_ID", Req), text("SCHOOL_NAME", 30, Req), text("ZIPCODE", 7, Req),
               text("ADDRESS", 50, Req), text("TEL", 15, Req), text("FAX", 15, Req), text("BUNKOU_NAME", 30),
               text("BUNKOU_ADDRESS", 50), text("PRINCIPAL", 20, Req), text("KIND", 10, Req)},
              key("SCHOOL_ID"), {}});

    t.append({QStringLiteral("staff_mst"), 1,
              {text("STAFF_ID", 6, Req), text("NAME", 20, Req)},
              key("STAFF_ID"), {}});

    // Layout 4. Stored layouts 0 to 3 are handled step by step in upgradeStudent.
    t.append({QStringLiteral("student_mst"), 4,
              {autoInc("STUDENT_ID"), integer("NENDO", Req), integer("GAKUNEN", Req), text("CLASS", 2),
               integer("BANGOU"), text("KOURYU_CLASS", 2), text("SEI", 20, Req), text("MEI", 20, Req),
               text("SEI_YOMI", 20, Req), text("MEI_YOMI", 20, Req), date("BIRTHDAY", Req),
               boolean("SEX", Req), integer("HOGOSYA_ID", Req), date("MOVEIN_DATE"), text("LAST_SCHOOL", 30),
               text("LAST_SCHOOL_AD", 40), text("MOVEIN_REASON", 20), date("MOVEOUT_DATE"),
               text("NEXT_SCHOOL", 30), text("NEXT_SCHOOL_AD", 40), text("MOVEOUT_REASON", 20),
               text("ZENREKI1", 50), date("ZENREKI1_IN"), date("ZENREKI1_OUT"), text("ZENREKI2", 50),
               date("ZENREKI2_IN"), date("ZENREKI2_OUT"), integer("YAKUIN_ID"), integer("BIRTH_ORDER"),
               integer("BROTHER_ORDER"), text("BROTHERS", 30), integer("DIPLOMA_NO"), integer("SEISOU_ID"),
               integer("SEISOU_YAKU"), blob("PHOTO"), text("NEWCLASS", 2), integer("CLUB_ID")},
              key("STUDENT_ID"),
              {index("Idx_Student", "SEI_YOMI;MEI_YOMI"),
               index("Idx_Yomi", "GAKUNEN;CLASS;SEX;SEI_YOMI;MEI_YOMI", false, false, true),
               index("Idx_Umare", "GAKUNEN;CLASS;SEX;BIRTHDAY;BIRTH_ORDER", false, false, true),
               index("Idx_Nenkumi", "GAKUNEN;CLASS;BANGOU"),
               index("Idx_Parents", "HOGOSYA_ID"),
               index("Idx_Birth", "BIRTHDAY;BIRTH_ORDER"),
               index("Idx_Bangou", "BANGOU"),
               index("Idx_Yomi2", "SEX;SEI_YOMI;MEI_YOMI", false, false, true),
               index("Idx_Umare2", "SEX;BIRTHDAY;BIRTH_ORDER;SEI_YOMI;MEI_YOMI", false, false, true),
               // A club's members are found without walking every pupil's photo.
               index("Idx_Club", "CLUB_ID")}});

    // ORD is indexed so that regions can be listed in a chosen order rather than by id.
    t.append({QStringLiteral("tiku_mst"), 1,
              {autoInc("TIKU_ID"), text("TIKU", 20, Req), integer("ORD")},
              key("TIKU_ID"), {index("Idx_Order", "ORD")}});

    // The group id alone is the key: it is unique by itself, and a key over
    // the leader column would refuse groups that have no leader yet.
    t.append({QStringLiteral("toukou_mst"), 1,
              {autoInc("TOUKOU_ID"), integer("TOUKOU_TIKUID"), text("TOUKOU_TIKU", 20, Req),
               text("TOUKOU_HAN", 10, Req), integer("HANTYO_ID"), text("MEETINGPLACE", 30), time("MEETINGTIME")},
              key("TOUKOU_ID"),
              {index("Idx_Primary", "TOUKOU_ID;TOUKOU_TIKUID;TOUKOU_HAN;HANTYO_ID"),
               index("Idx_toukou", "TOUKOU_TIKUID;TOUKOU_HAN", true)}});

    t.append({QStringLiteral("seisou_mst"), 1,
              {autoInc("SEISOU_ID"), text("HANNAME", 20, Req), text("TEACHER", 6), text("SYUUGOU", 30),
               text("BASYO", 80)},
              key("SEISOU_ID"), {}});

    // Newly created, this table receives two seed rows with fixed ids 1 and 2.
    t.append({QStringLiteral("seisouyaku_mst"), 1,
              {autoInc("YAKU_ID"), text("SEISOUYAKU", 20, Req)},
              key("YAKU_ID"), {}});

    // club_mst has no upgrade routine, so a stored club_mst on an older version is only checked,
    // never changed.
    t.append({QStringLiteral("club_mst"), 1,
              {autoInc("CLUB_ID"), text("CLUB", 30, Req), integer("ORD")},
              key("CLUB_ID"), {index("Idx_Order", "ORD")}});
    return t;
}

} // namespace

// A function-local static is built on the first call, and its initialisation is thread-safe in
// C++11. The returned reference stays valid for the rest of the program.
const QList<TableDef> &dataTables()
{
    static const QList<TableDef> tables = build();
    return tables;
}

const TableDef &dataTable(const QString &name)
{
    // A linear scan without regard to case, so "STUDENT_MST" finds student_mst. The first match is
    // returned.
    for (const TableDef &t : dataTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    // Reached only when no definition matches. The error names the requested table.
    throw Error(QStringLiteral("テーブル %1 は定義されていません。").arg(name), Error::Kind::Schema);
}

} // namespace pelmora
