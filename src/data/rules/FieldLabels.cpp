/*
 * Maps table and field names to the Japanese labels shown in messages. The whole table is built
 * once, on the first call to fieldLabel, into a hash keyed "table.FIELD". Lookups normalise the
 * case of both parts, so callers may spell them in any case. A field missing from the table is
 * named by its upper-cased field name. Labels belong to a table, not to a field name alone:
 * ADDRESS reads 住所（地名） in address_mst but 番地 in parent_mst, and ZIPCODE is labelled separately in
 * each of three tables.
 */
#include "data/rules/FieldLabels.h"

#include <QHash>

namespace pelmora {

namespace {

using Labels = QHash<QString, QString>;   // "table.FIELD" → label

// Table and field names are plain ASCII and read as Latin-1, while the labels hold Japanese and
// are decoded as UTF-8. A key added twice keeps the later label.
void add(Labels &l, const char *table, std::initializer_list<std::pair<const char *, const char *>> fields)
{
    for (const auto &[field, label] : fields)
        l.insert(QString::fromLatin1(table) + QLatin1Char('.') + QString::fromLatin1(field), QString::fromUtf8(label));
}

// Table names are written lower case and field names upper case, the same form fieldLabel builds
// its key in. An entry spelled otherwise could never be found.
Labels build()
{
    Labels l;
    add(l, "address_mst", {{"ZIPCODE", "郵便番号"}, {"ADDRESS", "住所（地名）"}});
    add(l, "class_mst", {{"CLASS_ID", "ID"}, {"GAKUNEN", "学年"}, {"CLASS", "学級"}, {"CLASS_NAME", "学級名"},
                         {"TANNIN", "担任"}, {"FUKUTAN1", "副担任１"}, {"FUKUTAN2", "副担任２"}});
    add(l, "parent_mst", {{"PARENT_ID", "保護者ID"}, {"HOGOSYA", "保護者"}, {"HOGOSYA_YOMI", "保護者（よみ）"},
                          {"ZOKUGARA", "続柄"}, {"SEI", "姓"}, {"FATHER", "父"}, {"MOTHER", "母"},
                          {"SEI_YOMI", "姓（よみ）"}, {"FATHER_YOMI", "父（よみ）"}, {"MOTHER_YOMI", "母（よみ）"},
                          {"ZIPCODE", "郵便番号"}, {"ADDRESS", "番地"}, {"ADDRESS2", "アパート等"},
                          {"TEL1", "電話番号"}, {"TEL1_NAME", "登録名"}, {"TEL2", "緊急連絡先１"},
                          {"TEL2_NAME", "緊急連絡先１の登録名"}, {"TEL3", "緊急連絡先２"},
                          {"TEL3_NAME", "緊急連絡先２の登録名"}, {"TIKU_ID", "地区"}, {"TOUKOU_ID", "登校班"}});
    add(l, "pta_mst", {{"YAKUIN_ID", "学級役員ID"}, {"YAKUINMEI", "学級役員"}});
    add(l, "school_mst", {{"SCHOOL_ID", "所属電算コード"}, {"SCHOOL_NAME", "学校の名称"}, {"ZIPCODE", "郵便番号"},
                          {"ADDRESS", "学校の所在地"}, {"TEL", "電話番号"}, {"FAX", "FAX番号"},
                          {"BUNKOU_NAME", "分校の名称"}, {"BUNKOU_ADDRESS", "分校の所在地"},
                          {"PRINCIPAL", "校長氏名"}, {"KIND", "学校種別"}});
    add(l, "staff_mst", {{"STAFF_ID", "職員番号"}, {"NAME", "氏名"}});
    add(l, "student_mst", {{"STUDENT_ID", "児童生徒ID"}, {"NENDO", "入学年度"}, {"GAKUNEN", "学年"}, {"CLASS", "組"},
                           {"BANGOU", "出席番号"}, {"KOURYU_CLASS", "交流学級"}, {"SEI", "姓"}, {"MEI", "名"},
                           {"SEI_YOMI", "せい"}, {"MEI_YOMI", "めい"}, {"BIRTHDAY", "生年月日"}, {"SEX", "性別"},
                           {"HOGOSYA_ID", "保護者"}, {"MOVEIN_DATE", "転入年月日"}, {"LAST_SCHOOL", "転入前学校"},
                           {"LAST_SCHOOL_AD", "転入前学校の所在地"}, {"MOVEIN_REASON", "転入理由"},
                           {"MOVEOUT_DATE", "転学年月日"}, {"NEXT_SCHOOL", "転学先学校"},
                           {"NEXT_SCHOOL_AD", "転学先学校の所在地"}, {"MOVEOUT_REASON", "転学理由"},
                           {"ZENREKI1", "履歴１"}, {"ZENREKI1_IN", "履歴１の開始"}, {"ZENREKI1_OUT", "履歴１の終了"},
                           {"ZENREKI2", "履歴２"}, {"ZENREKI2_IN", "履歴２の開始"}, {"ZENREKI2_OUT", "履歴２の終了"},
                           {"YAKUIN_ID", "学級役員"}, {"BIRTH_ORDER", "出生順"}, {"BROTHER_ORDER", "兄弟順"},
                           {"BROTHERS", "兄弟"}, {"DIPLOMA_NO", "卒業証書番号"}, {"SEISOU_ID", "清掃班ID"},
                           {"SEISOU_YAKU", "清掃役割ID"}, {"PHOTO", "写真"}, {"NEWCLASS", "新組"},
                           {"CLUB_ID", "部活動等ID"}});
    add(l, "tiku_mst", {{"TIKU_ID", "地区ID"}, {"TIKU", "地区名"}, {"ORD", "表示順"}});
    add(l, "toukou_mst", {{"TOUKOU_ID", "登校班ID"}, {"TOUKOU_TIKUID", "登校地区ID"}, {"TOUKOU_TIKU", "登校地区"},
                          {"TOUKOU_HAN", "登校班"}, {"HANTYO_ID", "班長"}, {"MEETINGPLACE", "集合場所"},
                          {"MEETINGTIME", "集合時刻"}});
    add(l, "seisou_mst", {{"SEISOU_ID", "清掃班ID"}, {"HANNAME", "清掃班名"}, {"TEACHER", "担当職員"},
                          {"SYUUGOU", "集合場所"}, {"BASYO", "清掃区域"}});
    add(l, "seisouyaku_mst", {{"YAKU_ID", "清掃役ID"}, {"SEISOUYAKU", "役割分担"}});
    add(l, "club_mst", {{"CLUB_ID", "部活動等ID"}, {"CLUB", "部活動等名称"}, {"ORD", "表示順"}});
    return l;
}

} // namespace

QString fieldLabel(const QString &table, const QString &field)
{
    // A function-local static is initialised once, on first use, and that initialisation is
    // thread-safe in C++.
    static const Labels labels = build();
    // fieldLabel("Student_Mst", "bangou") looks up "student_mst.BANGOU" and gives 出席番号.
    // fieldLabel("student_mst", "note") finds nothing and gives "NOTE".
    return labels.value(table.toLower() + QLatin1Char('.') + field.toUpper(), field.toUpper());
}

} // namespace pelmora
