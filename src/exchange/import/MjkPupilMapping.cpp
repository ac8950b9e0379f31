/*
 * Turns one row of the import file into the student_mst values of one pupil. pupilShape() fixes
 * the table's field order, and the pupilField enum indexes that order. birthDate() reads the era
 * and the date parts through one shared era converter. pupilFields() then fills a list of that
 * size, leaving absent optional values null. Every refusal throws Error naming the file line and
 * the column, so one bad row stops with a message the office can act on.
 */
#include "exchange/import/MjkPupilMapping.h"

#include "common/Error.h"
#include "data/era/TEraConv.h"
#include "exchange/MjkColumns.h"
#include "exchange/import/MjkRecordShape.h"
#include "exchange/import/MjkRow.h"

namespace pelmora::exchange {

using namespace pupilField;

namespace {

// The largest quint16. The year, month and day are range-checked against it before the quint16
// casts, so a value cannot wrap: 70000 would otherwise become 4464.
constexpr int MaxEraNumber = 65535;

QString heisei() { return QStringLiteral("平成"); }

// Converting does not depend on the converter's own date; one serves every row.
const TEraConv &converter()
{
    static const TEraConv conv{QDate(1989, 1, 8)};
    return conv;
}

// 性別 "男" or "女"; a file written by the MJK-format export carries SEX "1" or "2" instead.
bool sexOf(const MjkRow &row)
{
    // 性別 is read unless the file lacks it and has SEX. With neither column,
    // row.text(mjk::Seibetsu) throws the missing-column error.
    QStringView column = mjk::Seibetsu;
    QString value;
    if (!row.hasColumn(mjk::Seibetsu) && row.hasColumn(mjk::Sex)) {
        column = mjk::Sex;
        value = row.text(mjk::Sex);
        if (value == u"1")
            return true;
        if (value == u"2")
            return false;
    } else {
        value = row.text(mjk::Seibetsu);
        if (value == u"男")
            return true;
        if (value == u"女")
            return false;
    }
    // Null means a blank cell, which gets its own message. Any other value reaching here is text
    // outside the accepted pair.
    if (value.isNull())
        throw Error(QStringLiteral("%1が空欄のため、児童生徒を登録できません。").arg(mjkPlace(row.line(), column)),
                    Error::Kind::Constraint);
    throw Error(QStringLiteral("%1の値「%2」は「男」「女」のどちらでもないため、児童生徒を登録できません。")
                    .arg(mjkPlace(row.line(), column), value),
                Error::Kind::Constraint);
}

// text() already throws when the column is missing. This adds the refusal of a blank cell as a
// Constraint error.
QString requiredText(const MjkRow &row, QStringView column)
{
    const QString value = row.text(column);
    if (value.isNull())
        throw Error(QStringLiteral("%1が空欄のため、児童生徒を登録できません。").arg(mjkPlace(row.line(), column)),
                    Error::Kind::Constraint);
    return value;
}

// A kindergarten month: 平成 year and month, day 1. Left empty when either is
// empty, not above 0 or not a month, as the office may not know it.
QVariant kindergartenDate(const MjkRow &row, QStringView yearColumn, QStringView monthColumn)
{
    // Blank cells are tested before number(), so they give an empty date instead of number()'s
    // blank-cell error. Text that is not a whole number still throws there.
    if (row.text(yearColumn).isNull() || row.text(monthColumn).isNull())
        return {};
    const int year = row.number(yearColumn);
    const int month = row.number(monthColumn);
    if (year <= 0 || month <= 0 || year > MaxEraNumber || month > MaxEraNumber)
        return {};
    QDate date;
    // A false return, such as for month 13, leaves the date empty rather than refusing the row.
    if (!converter().eraToDate(heisei(), quint16(year), quint16(month), 1, date))
        return {};
    return date;
}

// field: Zenreki1 or Zenreki2, followed by its entry and leaving months.
void setKindergarten(const MjkRow &row, QVariantList &p, int field, QStringView name, QStringView inYear,
                     QStringView inMonth, QStringView outYear, QStringView outMonth)
{
    // A file without the kindergarten-name column, or a blank name, leaves all three fields null,
    // and the date columns are then not read at all. field + 1 and field + 2 rely on each name
    // being followed by its In and Out in the pupilField enum.
    const QString place = row.textIfColumn(name);
    if (place.isNull())
        return;
    p[field] = place;
    p[field + 1] = kindergartenDate(row, inYear, inMonth);
    p[field + 2] = kindergartenDate(row, outYear, outMonth);
}

} // namespace

QString birthEraName(const QString &value)
{
    // Only the first character is tested, so "平成" and "平" give the same era.
    if (value.startsWith(u'平'))
        return heisei();
    if (value.startsWith(u'昭'))
        return QStringLiteral("昭和");
    // MJK writes 令 for pupils born from May 2019.
    if (value.startsWith(u'令'))
        return QStringLiteral("令和");
    return {};
}

std::optional<QDate> birthDate(const MjkRow &row)
{
    // An unrecognised era arrives here as null text.
    const QString era = birthEraName(row.text(mjk::Era));
    // number() throws a Conversion error for a blank, non-numeric or out-of-range part. The 0 to
    // 65535 range makes the quint16 casts below exact.
    const int year = row.number(mjk::EraYear, 0, MaxEraNumber);
    const int month = row.number(mjk::Month, 0, MaxEraNumber);
    const int day = row.number(mjk::Day, 0, MaxEraNumber);
    QDate date;
    // A false return yields nullopt. An Error from the converter is replaced by one naming the
    // line and all four values as the file gave them.
    try {
        if (!converter().eraToDate(era, quint16(year), quint16(month), quint16(day), date))
            return std::nullopt;
    } catch (const Error &) {
        throw Error(QStringLiteral("%1 行目の生年月日（列「生」「年」「月」「日」：%2%3年%4月%5日）は"
                                   "存在しない日付です。")
                        .arg(QString::number(row.line()), era, QString::number(year), QString::number(month),
                             QString::number(day)),
                    Error::Kind::Conversion);
    }
    return date;
}

const MjkRecordShape &pupilShape()
{
    // Built on first use. The constructor throws if student_mst lacks any of these fields, and the
    // order must match the pupilField enum exactly.
    static const MjkRecordShape shape(
        QStringLiteral("student_mst"),
        {QStringLiteral("NENDO"), QStringLiteral("GAKUNEN"), QStringLiteral("CLASS"), QStringLiteral("BANGOU"),
         QStringLiteral("SEI"), QStringLiteral("MEI"), QStringLiteral("SEI_YOMI"), QStringLiteral("MEI_YOMI"),
         QStringLiteral("BIRTHDAY"), QStringLiteral("SEX"), QStringLiteral("HOGOSYA_ID"), QStringLiteral("ZENREKI1"),
         QStringLiteral("ZENREKI1_IN"), QStringLiteral("ZENREKI1_OUT"), QStringLiteral("ZENREKI2"),
         QStringLiteral("ZENREKI2_IN"), QStringLiteral("ZENREKI2_OUT"), QStringLiteral("YAKUIN_ID")});
    return shape;
}

QVariantList pupilFields(const MjkRow &row, const QDate &birthday, int householdId, int ptaRoleId)
{
    // Every slot starts as a null QVariant. Slots not set below, such as Bangou when the cell is
    // blank, stay null in the record.
    QVariantList p(Count);
    // The bounds only keep the sum a whole number.
    p[Nendo] = row.number(mjk::Nyunen, -1000000, 1000000) + mjk::HeiseiOffset;
    p[Gakunen] = row.number(mjk::Gakunen);
    p[Class] = row.text(mjk::Kumi);
    // isPresent() throws when the column is missing. A blank Bangou stays null instead of reaching
    // number()'s blank-cell error.
    if (row.isPresent(mjk::Bangou))
        p[Bangou] = row.number(mjk::Bangou);
    // The checks run in this order, so a row with a blank name and no household reports the name.
    p[Sei] = requiredText(row, mjk::Sei);
    p[Mei] = requiredText(row, mjk::Mei);
    p[SeiYomi] = requiredText(row, mjk::SeiYomi);
    p[MeiYomi] = requiredText(row, mjk::MeiYomi);
    p[Birthday] = birthday;
    p[Sex] = sexOf(row);

    // 0 or below means no household was found. The row is refused only after its own fields have
    // passed.
    if (householdId <= 0)
        throw Error(QStringLiteral("%1 行目の児童生徒の保護者（列「電話番号」の世帯）が見つからないため、"
                                   "児童生徒を登録できません。")
                        .arg(row.line()),
                    Error::Kind::Constraint);
    p[HogosyaId] = householdId;

    setKindergarten(row, p, Zenreki1, mjk::Youchien1, mjk::NyuenYear1, mjk::NyuenMonth1, mjk::SotsuenYear1,
                    mjk::SotsuenMonth1);
    setKindergarten(row, p, Zenreki2, mjk::Youchien2, mjk::NyuenYear2, mjk::NyuenMonth2, mjk::SotsuenYear2,
                    mjk::SotsuenMonth2);
    // A role id of 0 leaves YakuinId null.
    if (ptaRoleId > 0)
        p[YakuinId] = ptaRoleId;
    return p;
}

} // namespace pelmora::exchange
