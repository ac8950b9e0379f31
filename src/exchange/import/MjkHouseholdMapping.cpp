#include "exchange/import/MjkHouseholdMapping.h"

#include "exchange/MjkColumns.h"
#include "exchange/import/MjkRow.h"

namespace pelmora::exchange {

namespace {

const QString FullWidthSpace = QStringLiteral("　");

QString halfWidthOrNull(const QString &value)
{
    return value.isNull() ? QString() : halfWidthOf(value);
}

// The export's file has neither parent's column; its 保護者２ is "姓　母".
bool isExportShape(const MjkRow &row, QStringView mjkColumn, QStringView exportColumn)
{
    return !row.hasColumn(mjkColumn) && row.hasColumn(exportColumn);
}

QString fatherOf(const MjkRow &row)
{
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

void setGuardian(const MjkRow &row, const QString &father, const QString &mother, QVariantMap &h)
{
    const QString sei = row.text(mjk::Sei);
    const QString seiYomi = row.text(mjk::SeiYomi);
    const QString uji2 = row.text(mjk::Uji2);
    if (!uji2.isNull()) {
        h.insert(QStringLiteral("HOGOSYA"), uji2);
        const QString yomi = row.text(mjk::Uji2Yomi);
        if (!yomi.isNull())
            h.insert(QStringLiteral("HOGOSYA_YOMI"), yomi);
        h.insert(QStringLiteral("ZOKUGARA"), QStringLiteral("その他"));
        return;
    }
    auto parent = [&](const QString &given, QStringView yomiColumn, const QString &relation) {
        h.insert(QStringLiteral("HOGOSYA"), sei + FullWidthSpace + given);
        const QString yomi = row.textIfColumn(yomiColumn);
        if (!yomi.isNull())
            h.insert(QStringLiteral("HOGOSYA_YOMI"), seiYomi + FullWidthSpace + yomi);
        h.insert(QStringLiteral("ZOKUGARA"), relation);
    };
    if (!father.isNull()) {
        parent(father, mjk::FatherYomi, QStringLiteral("父"));
        return;
    }
    const QString exportGuardian = row.textIfColumn(mjk::Hogosya1);
    if (!row.hasColumn(mjk::Father) && !exportGuardian.isNull()) {
        h.insert(QStringLiteral("HOGOSYA"), exportGuardian);
        return;
    }
    if (!mother.isNull())
        parent(mother, mjk::MotherYomi, QStringLiteral("母"));
}

void insertIfPresent(QVariantMap &h, const QString &field, const QString &value)
{
    if (!value.isNull())
        h.insert(field, value);
}

} // namespace

QVariantMap householdFields(const MjkRow &row, int walkingGroupId)
{
    // Every field is named, empty ones as null, so each row of the step goes
    // through the same prepared statement.
    QVariantMap h;
    for (const char *field : {"HOGOSYA", "HOGOSYA_YOMI", "ZOKUGARA", "SEI", "FATHER", "MOTHER", "SEI_YOMI",
                              "FATHER_YOMI", "MOTHER_YOMI", "ZIPCODE", "ADDRESS", "ADDRESS2", "TEL1", "TEL1_NAME",
                              "TEL2", "TEL2_NAME", "TEL3", "TEL3_NAME", "TIKU_ID", "TOUKOU_ID"})
        h.insert(QString::fromLatin1(field), QVariant());

    const QString father = fatherOf(row);
    const QString mother = motherOf(row);
    setGuardian(row, father, mother, h);
    insertIfPresent(h, QStringLiteral("SEI"), row.text(mjk::Sei));
    insertIfPresent(h, QStringLiteral("FATHER"), father);
    insertIfPresent(h, QStringLiteral("MOTHER"), mother);
    insertIfPresent(h, QStringLiteral("SEI_YOMI"), row.text(mjk::SeiYomi));
    insertIfPresent(h, QStringLiteral("FATHER_YOMI"), row.textIfColumn(mjk::FatherYomi));
    insertIfPresent(h, QStringLiteral("MOTHER_YOMI"), row.textIfColumn(mjk::MotherYomi));

    // The field rules take the hyphen out of 郵便番号.
    insertIfPresent(h, QStringLiteral("ZIPCODE"), row.text(mjk::Zipcode));
    const QString address = halfWidthOrNull(row.text(mjk::Banti));
    if (!address.isEmpty())
        h.insert(QStringLiteral("ADDRESS"), address);
    insertIfPresent(h, QStringLiteral("ADDRESS2"), row.text(mjk::Apartment));

    insertIfPresent(h, QStringLiteral("TEL1"), halfWidthOrNull(row.text(mjk::Tel)));
    insertIfPresent(h, QStringLiteral("TEL1_NAME"), row.textIfColumn(mjk::TelName));
    insertIfPresent(h, QStringLiteral("TEL2"), halfWidthOrNull(row.text(mjk::Renraku)));
    insertIfPresent(h, QStringLiteral("TEL2_NAME"), row.textIfColumn(mjk::RenrakuName));
    insertIfPresent(h, QStringLiteral("TEL3"), halfWidthOrNull(row.textIfColumn(mjk::Renraku2)));
    insertIfPresent(h, QStringLiteral("TEL3_NAME"), row.textIfColumn(mjk::Renraku2Name));

    if (row.isPresent(mjk::TikuNo))
        h.insert(QStringLiteral("TIKU_ID"), row.number(mjk::TikuNo));
    if (walkingGroupId > 0)
        h.insert(QStringLiteral("TOUKOU_ID"), walkingGroupId);
    return h;
}

} // namespace pelmora::exchange
