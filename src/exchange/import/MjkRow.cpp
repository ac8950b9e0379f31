/*
 * Reads one row of the working table by column name for the mapping steps. MjkRow keeps the table,
 * the row index and its file line. text() and isPresent() refuse a column the file lacks, while
 * textIfColumn() returns null instead. number() builds on text(), converting to half-width,
 * checking the form with parseWholeNumber and then the range. Every message names the line, most
 * through mjkPlace().
 */
#include "exchange/import/MjkRow.h"

#include "common/Error.h"
#include "exchange/MjkImportTable.h"
#include "text/KanaWidth.h"

#include <limits>

namespace pelmora::exchange {

namespace {

// Whole number in plain decimal with an optional sign; spaces around it and
// full-width digits are accepted, as an office may have typed them.
bool parseWholeNumber(const QString &value, qint64 &out)
{
    const QString s = halfWidthOf(value).trimmed();
    // Twelve characters keep every accepted value well inside qint64. A longer string is refused
    // as not a number, even when it is all digits.
    if (s.isEmpty() || s.size() > 12)
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Only ASCII digits are accepted after conversion, with a sign allowed in the first place
        // only.
        if (!(c.isDigit() && c.unicode() < 0x80) && !(i == 0 && (c == u'-' || c == u'+')))
            return false;
    }
    bool ok = false;
    out = s.toLongLong(&ok);
    return ok;
}

} // namespace

QString halfWidthOf(const QString &value)
{
    // One non-ASCII character sends the whole value through the transliterator. Pure ASCII is
    // returned unchanged.
    for (QChar c : value) {
        if (c.unicode() >= 0x80)
            return text::toHalfWidth(value);
    }
    return value;
}

QString mjkPlace(int line, QStringView column)
{
    return QStringLiteral("%1 行目の列「%2」").arg(line).arg(column.toString());
}

MjkRow::MjkRow(const MjkImportTable &table, int row)
    : m_table(table), m_row(row), m_line(table.sourceLine(row))
{
}

bool MjkRow::hasColumn(QStringView column) const
{
    return m_table.hasColumn(column);
}

QString MjkRow::columnMissingMessage(QStringView column) const
{
    return QStringLiteral("%1 行目を取り込むのに必要な列「%2」がファイルにありません。")
        .arg(m_line)
        .arg(column.toString());
}

QString MjkRow::text(QStringView column) const
{
    const int c = m_table.columnIndex(column);
    if (c < 0)
        throw Error(columnMissingMessage(column), Error::Kind::Conversion);
    return m_table.value(m_row, c);
}

bool MjkRow::isPresent(QStringView column) const
{
    const int c = m_table.columnIndex(column);
    if (c < 0)
        throw Error(columnMissingMessage(column), Error::Kind::Conversion);
    return m_table.isPresent(m_row, c);
}

QString MjkRow::textIfColumn(QStringView column) const
{
    const int c = m_table.columnIndex(column);
    // Unlike text(), this never throws for a missing column.
    return c < 0 ? QString() : m_table.value(m_row, c);
}

int MjkRow::number(QStringView column) const
{
    return number(column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int MjkRow::number(QStringView column, int min, int max) const
{
    const QString value = text(column);
    // A blank cell gets its own message, distinct from text that is not a number.
    if (value.isNull())
        throw Error(QStringLiteral("%1が空欄です。整数を入れてください。").arg(mjkPlace(m_line, column)),
                    Error::Kind::Conversion);
    qint64 n = 0;
    if (!parseWholeNumber(value, n))
        throw Error(QStringLiteral("%1の値「%2」は整数ではありません。").arg(mjkPlace(m_line, column), value),
                    Error::Kind::Conversion);
    // The range is checked on the 64-bit value, so the int cast below is exact.
    if (n < min || n > max)
        throw Error(QStringLiteral("%1の値「%2」は範囲（%3〜%4）の外です。")
                        .arg(mjkPlace(m_line, column), value, QString::number(min), QString::number(max)),
                    Error::Kind::Conversion);
    return int(n);
}

} // namespace pelmora::exchange
