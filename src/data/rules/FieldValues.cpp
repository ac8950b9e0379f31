/*
 * Turns values from edits, models and imports into the form each field's type stores, and gives
 * the width a text field may be typed to. toFieldValue maps null, invalid and empty text to no
 * value, then hands the rest to one reader per type. The integer, date and boolean readers throw
 * Error(Kind::Conversion) naming the field's label and the value as given; time text goes to
 * parseTimeText.
 */
#include "data/rules/FieldValues.h"
#include "common/Error.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/PostalCode.h"
#include "data/rules/RuleTexts.h"
#include "text/KanaWidth.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <limits>

namespace pelmora {

namespace {

// QByteArray counts as typed text too, so bytes read from a file are handled like a string.
bool isString(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

Error unreadable(const QString &label, const QString &what, const QVariant &value)
{
    return Error(QStringLiteral("「%1」には%2を入力してください（入力：%3）。").arg(label, what, value.toString()),
                 Error::Kind::Conversion);
}

// Integer columns are 32 bits on both engines: a larger number is refused
// here, never cut or wrapped on its way in.
QVariant toInteger(const QVariant &value, const QString &label)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    constexpr qlonglong lowest = std::numeric_limits<int>::min();
    constexpr qlonglong highest = std::numeric_limits<int>::max();
    bool ok = false;
    qlonglong n = 0;
    if (isString(value)) {
        const QString typed = text::toHalfWidth(value.toString()).trimmed();
        n = typed.toLongLong(&ok);
        // toLongLong fails both on text that is no number and on digits beyond 64 bits; the second
        // kind passes here with ok still false and reaches the range message below, so
        // "99999999999999999999" is reported as out of range rather than unreadable.
        if (!ok && !digits.match(typed).hasMatch())   // digits alone: too many of them
            throw unreadable(label, QStringLiteral("整数"), value);
    } else {
        n = value.toLongLong(&ok);
        if (!ok)
            throw unreadable(label, QStringLiteral("整数"), value);
    }
    if (!ok || n < lowest || n > highest)
        throw Error(QString(ruleTexts::IntegerOutOfRange)
                        .arg(label, QString::number(lowest), QString::number(highest), value.toString()),
                    Error::Kind::Conversion);
    // Within range the value is narrowed to int, so an integer field holds int whatever type came
    // in.
    return int(n);
}

QVariant toDate(const QVariant &value, const QString &label)
{
    QDate d;
    if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else
        d = QDate::fromString(text::toHalfWidth(value.toString()).trimmed().left(10), Qt::ISODate);
    if (!d.isValid())
        throw unreadable(label, QStringLiteral("日付"), value);
    return d;
}

QVariant toTime(const QVariant &value, const QString &label)
{
    if (value.typeId() == QMetaType::QTime) {
        if (!value.toTime().isValid())
            throw unreadable(label, QStringLiteral("時刻"), value);
        return value;
    }
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    const QTime t = parseTimeText(value.toString(), label);
    // A null time from parseTimeText becomes no value rather than a null QTime.
    return t.isNull() ? QVariant() : QVariant(t);
}

QVariant toBoolean(const QVariant &value, const QString &label)
{
    // Numbers and other non-text values follow QVariant's own conversion to bool; only text is
    // held to the four words below.
    if (!isString(value))
        return value.toBool();
    const QString s = value.toString().trimmed().toLower();
    if (s == QLatin1String("1") || s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("0") || s == QLatin1String("false"))
        return false;
    throw unreadable(label, QStringLiteral("真偽値"), value);
}

} // namespace

QVariant toFieldValue(const FieldDef &field, const QVariant &value, const QString &label)
{
    if (value.isNull() || !value.isValid())
        return {};
    // Empty text for a BLOB field is kept as empty bytes; for every other type it is no value.
    if (field.type != FieldType::Blob && isString(value) && value.toString().isEmpty())
        return {};
    switch (field.type) {
    case FieldType::Text: return value.toString();
    case FieldType::Integer:
    case FieldType::AutoInc: return toInteger(value, label);
    case FieldType::Date: return toDate(value, label);
    case FieldType::Time: return toTime(value, label);
    case FieldType::Boolean: return toBoolean(value, label);
    case FieldType::Blob: return value.toByteArray();
    }
    return value;
}

int typedWidth(const FieldDef &field)
{
    if (field.type != FieldType::Text || field.size <= 0)
        return 0;
    // A seven-wide postal code field gives 8, room for the hyphen in 123-4567.
    return isPostalCode(field) ? field.size + 1 : field.size;
}

} // namespace pelmora
