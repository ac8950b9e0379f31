/*
 * Shared text forms for class names, walking groups, pupils and meeting times, plus the reader for
 * typed times. Every caption helper goes through textOf, so a null part shows as empty text. A
 * time is shown from either a QTime or its ISO text. Typed times are made half width and have
 * their mask blanks removed before being matched.
 */
#include "data/rules/FieldFormats.h"
#include "common/Error.h"
#include "text/KanaWidth.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

// A null value of any type reads as empty text, so a missing part leaves a gap rather than a
// type's default text.
QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QString defaultClassName(const QVariant &grade, const QVariant &classCode)
{
    const QString g = textOf(grade);
    const QString c = textOf(classCode);
    if (g.isEmpty() || c.isEmpty())
        return {};
    return g + QLatin1Char('-') + c;
}

// The parts are not checked for empty: two null parts give "  班".
QString walkingGroupCaption(const QVariant &district, const QVariant &group)
{
    return textOf(district) + QStringLiteral("  ") + textOf(group) + QStringLiteral("班");
}

QString pupilCaption(const QVariant &grade, const QVariant &classCode, const QVariant &sei, const QVariant &mei)
{
    return textOf(grade) + QLatin1Char('-') + textOf(classCode) + QLatin1Char(' ') + textOf(sei) + QLatin1Char(' ')
           + textOf(mei);
}

QString meetingTimeText(const QVariant &time)
{
    if (time.isNull())
        return {};
    // Accepts a QTime or ISO text: "07:30:00" reads as 7:30, and text that is not ISO gives an
    // invalid time and so empty text.
    const QTime t = time.typeId() == QMetaType::QTime ? time.toTime() : QTime::fromString(time.toString(), Qt::ISODate);
    if (!t.isValid())
        return {};
    return QStringLiteral("%1:%2").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QTime parseTimeText(const QString &text, const QString &label)
{
    // Digits typed with the input method on arrive full width; the edit mask
    // shows its blanks as "_" or " ".
    const QString typed = text::toHalfWidth(text).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
    // An untouched mask "__:__" becomes ":" after replacing and trimming, has no digit, and so is
    // no time rather than an error.
    if (!typed.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return {};
    // The hour takes one or two digits, blanks may stand around the colon, and seconds are
    // optional; missing seconds read as 0. "25:00" fits the pattern but is not a valid QTime, so
    // it throws, as does "7.30", which fits no pattern.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}) *: *([0-9]{2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch m = form.match(typed);
    const QTime t = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QTime();
    if (!t.isValid())
        throw Error(QStringLiteral("「%1」の「%2」は時刻として正しくありません。「7:30」のように入力してください。")
                        .arg(label, text.trimmed()),
                    Error::Kind::Conversion);
    return t;
}

QTime parseMeetingTime(const QString &text)
{
    return parseTimeText(text, QStringLiteral("集合時刻"));
}

} // namespace pelmora
