#include "exchange/MjkCsvReader.h"

#include "common/Error.h"
#include "common/FileErrors.h"
#include "exchange/CsvFields.h"
#include "exchange/CsvLines.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkImportTexts.h"
#include "text/Cp932.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace pelmora::exchange {

namespace {

// Header names, or an empty list when the line is not CP932 text.
QStringList decodeHeader(const CsvLine &line)
{
    QStringList names;
    try {
        for (const QByteArray &raw : SplitCsvFields(line.bytes))
            names.append(text::decodeCp932(raw));
    } catch (const Error &) {
        return {};
    }
    return names;
}

// Columns are found by name, so each needs one that no other column shares.
void checkColumnNames(const QStringList &names, int lineNumber)
{
    QSet<QString> seen;
    for (qsizetype c = 0; c < names.size(); ++c) {
        if (names.at(c).isEmpty())
            throw Error(QStringLiteral("%1 行目（見出し）の %2 列目に列名がありません。"
                                       "このファイルは取り込めません。")
                            .arg(lineNumber)
                            .arg(c + 1));
        const QString key = names.at(c).toCaseFolded();
        if (seen.contains(key))
            throw Error(QStringLiteral("%1 行目（見出し）の列名「%2」が重複しています。"
                                       "このファイルは取り込めません。")
                            .arg(lineNumber)
                            .arg(names.at(c)));
        seen.insert(key);
    }
}

// Value by value, so that a byte sequence CP932 does not know is reported
// with its line and column.
QStringList decodeValuesOneByOne(const CsvLine &line, const QStringList &columnNames)
{
    const QList<QByteArray> raw = SplitCsvFields(line.bytes);
    QStringList values;
    values.reserve(raw.size());
    for (qsizetype k = 0; k < raw.size(); ++k) {
        try {
            values.append(text::decodeCp932(raw.at(k)));
        } catch (const Error &) {
            const QString column = k < columnNames.size() ? columnNames.at(k) : QString();
            throw Error(QStringLiteral("%1 行目の %2 列目（%3）に Shift_JIS（CP932）として"
                                       "読めない文字があります。読み込みを中止しました。")
                            .arg(line.lineNumber)
                            .arg(k + 1)
                            .arg(column),
                        Error::Kind::Encoding);
        }
    }
    return values;
}

// A file saved as UTF-8 rather than Shift_JIS: a byte order mark, or valid
// UTF-8 with multibyte characters that CP932 cannot read as a pupil file.
bool looksLikeUtf8(const QByteArray &content, bool headerReadsAsPupilFile)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        return true;
    // The file's beginning decides: Shift_JIS text stops reading as UTF-8
    // within its first few Japanese characters, and the whole of a large
    // file need not be decoded twice.
    const QByteArrayView start = QByteArrayView(content).first(std::min<qsizetype>(content.size(), 64 * 1024));
    if (std::none_of(start.begin(), start.end(), [](char c) { return (uchar(c) & 0x80) != 0; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(start);
    if (utf8.hasError())
        return false;
    if (!headerReadsAsPupilFile)
        return true;
    try {
        text::decodeCp932(content);
    } catch (const Error &) {
        return true;
    }
    return false;
}

// Returns whether the line gave a row.
bool appendLine(MjkImportTable &table, const CsvLine &line, const QStringList &columnNames)
{
    // The whole line at once: one conversion and one string for its values.
    QString decoded;
    try {
        decoded = text::decodeCp932(line.bytes);
    } catch (const Error &) {
        table.appendRow(decodeValuesOneByOne(line, columnNames), line.lineNumber);
        return true;
    }
    PackedCsvValues values = splitCsvTextPacked(decoded);
    // An empty line, or one of separators only, holds no pupil.
    if (values.text.isEmpty() && values.count() <= columnNames.size())
        return false;
    table.appendPackedRow(std::move(values), line.lineNumber);
    return true;
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0);
}

void checkFileSize(qint64 bytes)
{
    if (bytes > MaxMjkFileBytes)
        throw Error(QString::fromUtf8(mjkImportTexts::FileTooLarge).arg(megabytes(bytes), megabytes(MaxMjkFileBytes)),
                    Error::Kind::File);
}

} // namespace

MjkImportCheck readMjkFile(const QString &path, MjkImportTable &table, const ReadProgress &progress)
{
    table.clear();
    if (path.isEmpty())
        return MjkImportCheck::NotAnImportFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("ファイル「%1」を開けません（%2）。").arg(path, fileErrorReason(file, FileUse::Read)),
                    Error::Kind::File);
    checkFileSize(file.size());
    // A pipe or a device tells no size: one byte past the limit is enough to refuse it.
    const QByteArray content = file.isSequential() ? file.read(MaxMjkFileBytes + 1) : file.readAll();
    if (content.size() > MaxMjkFileBytes)
        throw Error(QString::fromUtf8(mjkImportTexts::StreamTooLarge).arg(megabytes(MaxMjkFileBytes)),
                    Error::Kind::File);
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("ファイル「%1」を読めません（%2）。").arg(path, fileErrorReason(file, FileUse::Read)),
                    Error::Kind::File);
    return readMjkBytes(content, table, progress);
}

MjkImportCheck readMjkBytes(const QByteArray &content, MjkImportTable &table,
                            const ReadProgress &progress)
{
    table.clear();
    checkFileSize(content.size());
    QList<CsvLine> lines = splitCsvLines(content);
    joinQuotedLineBreaks(lines);
    if (lines.isEmpty())
        return MjkImportCheck::NotAnImportFile;

    // The header decides first whether this is a pupil file at all, so a file
    // of some other kind gets that message rather than one about its bytes.
    const QStringList names = decodeHeader(lines.first());
    if (looksLikeUtf8(content, hasRequiredColumns(names)))
        throw Error(QString::fromUtf8(mjkImportTexts::NotShiftJis), Error::Kind::Encoding);
    if (!hasRequiredColumns(names))
        return MjkImportCheck::NotAnImportFile;
    const qsizetype nul = content.indexOf('\0');
    if (nul >= 0)
        throw Error(QStringLiteral("%1 行目に NUL 文字が含まれています。このファイルは取り込めません。")
                        .arg(lineNumberAt(content, nul)),
                    Error::Kind::File);
    if (names.size() > MaxMjkColumns)
        throw Error(QString::fromUtf8(mjkImportTexts::TooManyColumns)
                        .arg(QString::number(names.size()), QString::number(MaxMjkColumns)),
                    Error::Kind::File);
    checkColumnNames(names, lines.first().lineNumber);

    table.CreateMemTable(names);
    table.reserveRows(int(lines.size() - 1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (appendLine(table, lines.at(i), names) && progress)
            progress(table.rowCount());
    }
    return checkImportTable(table);
}

QString readingStatusText(int rowsRead)
{
    return QStringLiteral("データを読み込み中・・・（%1）件").arg(rowsRead);
}

} // namespace pelmora::exchange
