/*
 * Builds MJK test input: the header row, one pupil's values keyed by column name with changes laid
 * over defaults, and the bytes of a whole file. mjkFile writes the header and then each row in
 * header order, every line as CSV encoded as CP932 and ended with CRLF, so a column a row lacks
 * becomes an empty field.
 */
#include "MjkTestFile.h"

#include "exchange/CsvValueWriter.h"
#include "text/Cp932.h"

namespace pelmora::test {

// The order of the list is the column order of the file.
QStringList mjkHeader()
{
    return {u"姓"_qs, u"せい"_qs, u"名"_qs, u"めい"_qs, u"NYUNEN"_qs, u"学"_qs, u"組"_qs, u"出席番号"_qs,
            u"性別"_qs, u"生"_qs, u"年"_qs, u"月"_qs, u"日"_qs, u"地区№"_qs, u"地区"_qs,
            u"登校地区コード"_qs, u"登校地区"_qs, u"登校班"_qs, u"学級役員名"_qs, u"氏２"_qs, u"うじ２"_qs,
            u"名（父）"_qs, u"名（ちち）"_qs, u"名（母）"_qs, u"名（はは）"_qs, u"郵便番号"_qs, u"番地"_qs,
            u"アパート等"_qs, u"電話番号"_qs, u"電話番号登録名"_qs, u"連絡先"_qs, u"連絡先登録名"_qs,
            u"連絡先２"_qs, u"連絡先２登録名"_qs, u"幼稚園名１"_qs, u"入園年１"_qs, u"入園月１"_qs,
            u"卒園年１"_qs, u"卒園月１"_qs, u"幼稚園名２"_qs, u"入園年２"_qs, u"入園月２"_qs, u"卒園年２"_qs,
            u"卒園月２"_qs};
}

MjkValues mjkPupil(const MjkValues &changes)
{
    MjkValues v{
        {u"姓"_qs, u"山田"_qs}, {u"せい"_qs, u"やまだ"_qs}, {u"名"_qs, u"太郎"_qs}, {u"めい"_qs, u"たろう"_qs},
        {u"NYUNEN"_qs, u"33"_qs}, {u"学"_qs, u"1"_qs}, {u"組"_qs, u"1"_qs}, {u"出席番号"_qs, u"1"_qs},
        {u"性別"_qs, u"男"_qs}, {u"生"_qs, u"平"_qs}, {u"年"_qs, u"26"_qs}, {u"月"_qs, u"5"_qs},
        {u"日"_qs, u"3"_qs}, {u"地区№"_qs, u"1"_qs}, {u"地区"_qs, u"本町"_qs},
        {u"登校地区コード"_qs, u"11"_qs}, {u"登校地区"_qs, u"本町東"_qs}, {u"登校班"_qs, u"1班"_qs},
        {u"名（父）"_qs, u"一郎"_qs}, {u"名（ちち）"_qs, u"いちろう"_qs}, {u"名（母）"_qs, u"花子"_qs},
        {u"名（はは）"_qs, u"はなこ"_qs}, {u"郵便番号"_qs, u"101-0051"_qs},
        {u"番地"_qs, u"神田神保町１－２"_qs}, {u"電話番号"_qs, u"03-1234-5678"_qs},
        {u"電話番号登録名"_qs, u"自宅"_qs}, {u"連絡先"_qs, u"090-1111-2222"_qs},
        {u"連絡先登録名"_qs, u"母携帯"_qs},
    };
    // Changes replace defaults with the same name and add columns the defaults lack; an empty
    // value in changes blanks its default.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// A header of the caller's choosing allows files with columns left out or reordered.
QByteArray mjkFile(const QList<MjkValues> &rows, const QStringList &header)
{
    // Each line is encoded on its own and CRLF is appended after encoding.
    QByteArray out = text::encodeCp932(exchange::csvLine(header)) + "\r\n";
    for (const MjkValues &row : rows) {
        QStringList values;
        for (const QString &column : header)
            values << row.value(column);
        out += text::encodeCp932(exchange::csvLine(values)) + "\r\n";
    }
    return out;
}

} // namespace pelmora::test
