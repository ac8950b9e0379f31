/*
 * Maps one MJK row to parent_mst fields, in householdShape order. It reads the father's and
 * mother's names, chooses the guardian and relation, then copies names, readings, address,
 * telephones and district. Only values that are present are set, so every other field stays null.
 * Files from MJK and files from this program's own export are both read; they are told apart by
 * which columns exist.
 */
#include "exchange/import/MjkHouseholdMapping.h"

#include "exchange/MjkColumns.h"
#include "exchange/import/MjkRecordShape.h"
#include "exchange/import/MjkRow.h"

namespace pelmora::exchange {

using namespace householdField;

namespace {

const QString FullWidthSpace = QStringLiteral("　");

QString halfWidthOrNull(const QString &value)
{
    // A missing value stays null so insertIfPresent leaves the field null instead of storing an
    // empty string.
    return value.isNull() ? QString() : halfWidthOf(value);
}

// The export's file has neither parent's column; its 保護者２ is "姓　母".
bool isExportShape(const MjkRow &row, QStringView mjkColumn, QStringView exportColumn)
{
    // A file with 保護者１ but no 名（父） column has the export's shape.
    return !row.hasColumn(mjkColumn) && row.hasColumn(exportColumn);
}

QString fatherOf(const MjkRow &row)
{
    // The export carries no father's name, so setGuardian falls through to 保護者１ there.
    if (isExportShape(row, mjk::Father, mjk::Hogosya1))
        return {};
    return row.text(mjk::Father);
}

QString motherOf(const MjkRow &row)
{
    if (isExportShape(row, mjk::Mother, mjk::Hogosya2)) {
        const QString both = row.text(mjk::Hogosya2);
        const qsizetype space = both.indexOf(FullWidthSpace);
        const QString given = space < 0 ? both : both.mid(space + 1);
        return given.isEmpty() ? QString() : given;
    }
    return row.text(mjk::Mother);
}

void setGuardian(const MjkRow &row, const QString &father, const QString &mother, QVariantList &h)
{
    const QString sei = row.text(mjk::Sei);
    const QString seiYomi = row.text(mjk::SeiYomi);
    const QString uji2 = row.text(mjk::Uji2);
    // 氏２ takes priority over both parents; its reading is set only when present.
    if (!uji2.isNull()) {
        h[Hogosya] = uji2;
        const QString yomi = row.text(mjk::Uji2Yomi);
        if (!yomi.isNull())
            h[HogosyaYomi] = yomi;
        h[Zokugara] = QStringLiteral("その他");
        return;
    }
    auto parent = [&](const QString &given, QStringView yomiColumn, const QString &relation) {
        h[Hogosya] = sei + FullWidthSpace + given;
        const QString yomi = row.textIfColumn(yomiColumn);
        if (!yomi.isNull())
            h[HogosyaYomi] = seiYomi + FullWidthSpace + yomi;
        h[Zokugara] = relation;
    };
    if (!father.isNull()) {
        parent(father, mjk::FatherYomi, QStringLiteral("父"));
        return;
    }
    const QString exportGuardian = row.textIfColumn(mjk::Hogosya1);
    // Used only when there is no father column. 保護者１ is taken as written and no relation is set;
    // the mother is tried only when 保護者１ is null.
    if (!row.hasColumn(mjk::Father) && !exportGuardian.isNull()) {
        h[Hogosya] = exportGuardian;
        return;
    }
    // With no rule applying, Hogosya stays null, and MjkImport::householdToAdd refuses the row.
    if (!mother.isNull())
        parent(mother, mjk::MotherYomi, QStringLiteral("母"));
}

void insertIfPresent(QVariantList &h, int field, const QString &value)
{
    if (!value.isNull())
        h[field] = value;
}

} // namespace

const MjkRecordShape &householdShape()
{
    static const MjkRecordShape shape(
        QStringLiteral("parent_mst"),
        {QStringLiteral("HOGOSYA"), QStringLiteral("HOGOSYA_YOMI"), QStringLiteral("ZOKUGARA"), QStringLiteral("SEI"),
         QStringLiteral("FATHER"), QStringLiteral("MOTHER"), QStringLiteral("SEI_YOMI"), QStringLiteral("FATHER_YOMI"),
         QStringLiteral("MOTHER_YOMI"), QStringLiteral("ZIPCODE"), QStringLiteral("ADDRESS"),
         QStringLiteral("ADDRESS2"), QStringLiteral("TEL1"), QStringLiteral("TEL1_NAME"), QStringLiteral("TEL2"),
         QStringLiteral("TEL2_NAME"), QStringLiteral("TEL3"), QStringLiteral("TEL3_NAME"), QStringLiteral("TIKU_ID"),
         QStringLiteral("TOUKOU_ID")});
    return shape;
}

QVariantList householdFields(const MjkRow &row, int walkingGroupId)
{
    // Every field has its place, empty ones null, so each row of the step
    // goes through the same prepared statement.
    QVariantList h(Count);
    const QString father = fatherOf(row);
    const QString mother = motherOf(row);
    setGuardian(row, father, mother, h);
    insertIfPresent(h, Sei, row.text(mjk::Sei));
    insertIfPresent(h, Father, father);
    insertIfPresent(h, Mother, mother);
    insertIfPresent(h, SeiYomi, row.text(mjk::SeiYomi));
    insertIfPresent(h, FatherYomi, row.textIfColumn(mjk::FatherYomi));
    insertIfPresent(h, MotherYomi, row.textIfColumn(mjk::MotherYomi));

    // The field rules take the hyphen out of 郵便番号.
    insertIfPresent(h, Zipcode, row.text(mjk::Zipcode));
    // The field rules store the street address half-width.
    const QString address = row.text(mjk::Banti);
    // isEmpty rather than the null test used elsewhere, so an empty street address also stays
    // null.
    if (!address.isEmpty())
        h[Address] = address;
    insertIfPresent(h, Address2, row.text(mjk::Apartment));

    insertIfPresent(h, Tel1, halfWidthOrNull(row.text(mjk::Tel)));
    insertIfPresent(h, Tel1Name, row.textIfColumn(mjk::TelName));
    insertIfPresent(h, Tel2, halfWidthOrNull(row.text(mjk::Renraku)));
    insertIfPresent(h, Tel2Name, row.textIfColumn(mjk::RenrakuName));
    insertIfPresent(h, Tel3, halfWidthOrNull(row.textIfColumn(mjk::Renraku2)));
    insertIfPresent(h, Tel3Name, row.textIfColumn(mjk::Renraku2Name));

    // row.number throws for a district number that is not whole.
    if (row.isPresent(mjk::TikuNo))
        h[TikuId] = row.number(mjk::TikuNo);
    // 0 stands for no walking group and leaves the field null.
    if (walkingGroupId > 0)
        h[ToukouId] = walkingGroupId;
    return h;
}

} // namespace pelmora::exchange
