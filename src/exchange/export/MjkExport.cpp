/*
 * Writes the MJK pupil CSV. It chooses the target path (desktop folder, else home folder), opens
 * an OutputFile, and takes every data line as one string with line offsets from mjkExportLines. It
 * then writes the CP932 header and the lines in chunks of 1000, and commits only after the last
 * chunk. Progress callbacks are optional; they fire at each stage, once with the row count and
 * after each chunk. When a line cannot be encoded, unwritableLine re-reads that line to build a
 * message naming the pupil and the column.
 */
#include "exchange/export/MjkExport.h"

#include "common/Error.h"
#include "common/OutputFile.h"
#include "exchange/CsvFields.h"
#include "exchange/MjkColumns.h"
#include "exchange/export/MjkExportLines.h"
#include "text/Cp932.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace pelmora::exchange {

namespace {

// Each callback in MjkExportProgress may be empty, so every stage report goes through this check.
void report(const MjkExportProgress &progress, MjkExportStage stage)
{
    if (progress.stage)
        progress.stage(stage);
}

// A line that CP932 cannot write: the message names the pupil and the column.
Error unwritableLine(const MjkExportLines &lines, int i)
{
    // The line is split back into values and each column is found by its header name, so the
    // message depends on the header and the lines keeping the same order; a name not in the header
    // gives an empty value.
    const QStringList header = mjkExportHeader();
    const QStringList values = splitCsvText(lines.line(i));
    auto value = [&](QStringView column) { return values.value(header.indexOf(column.toString())); };
    const QString pupil = QStringLiteral("%1 %2（%3年%4組 %5番）")
                              .arg(value(mjk::Sei), value(mjk::Mei), value(mjk::Gakunen), value(mjk::Kumi),
                                   value(mjk::Bangou));
    // Each value is encoded alone to find the first column that fails, and the encoder's own
    // message is kept; only if every value encodes alone does the message name just the pupil.
    for (qsizetype c = 0; c < values.size(); ++c) {
        try {
            text::encodeCp932(values.at(c));
        } catch (const Error &e) {
            return Error(QStringLiteral("児童生徒「%1」の「%2」：%3\n出力を中止しました（ファイルは書き換えていません）。")
                             .arg(pupil, header.value(c), e.message()),
                         Error::Kind::Encoding);
        }
    }
    return Error(QStringLiteral("児童生徒「%1」の行を Shift_JIS（CP932）で書けません。").arg(pupil),
                 Error::Kind::Encoding);
}

} // namespace

MjkExportTarget mjkExportTarget()
{
    const QString fileName = QString::fromUtf16(MjkExportFileName);
    const QString home = QDir::homePath();
    const QString desktop = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The desktop is used only when its location is non-empty, is not the home folder itself after
    // cleanPath, and exists; otherwise the file goes in home and onDesktop tells the caller so.
    if (desktop.isEmpty() || desktop == QDir::cleanPath(home) || !QDir(desktop).exists())
        return {QDir(home).filePath(fileName), false};
    return {QDir(desktop).filePath(fileName), true};
}

QStringList mjkExportHeader()
{
    // These 31 names follow the order in which mjkExportLines writes each pupil's values, and
    // unwritableLine pairs values with names by position, so both lists must change together.
    const QStringView names[] = {
        mjk::TourokuNo, mjk::Sei, mjk::SeiYomi, mjk::Mei, mjk::MeiYomi, mjk::Nyunen, mjk::Era, mjk::EraYear,
        mjk::Month, mjk::Day, mjk::Gakunen, mjk::Kumi, mjk::Bangou, mjk::Sex, mjk::Uji2, mjk::Hogosya1,
        mjk::Hogosya2, mjk::TikuNo, mjk::Tiku, mjk::HanNo, mjk::Zipcode, mjk::Aza, mjk::Banti, mjk::Apartment,
        mjk::Tel, mjk::Renraku, mjk::HogosyaCode, mjk::Fujo, mjk::BiNo, mjk::Tokusyu, mjk::JidouCode,
    };
    QStringList header;
    for (QStringView name : names)
        header << name.toString();
    return header;
}

int exportMjkFile(DataSession &session, const MjkExportOptions &options, const QString &path,
                  const MjkExportProgress &progress)
{
    QString target = path;
    // An empty path means the default target, looked up only in that case.
    if (target.isEmpty()) {
        report(progress, MjkExportStage::FindPath);
        target = mjkExportTarget().path;
    }

    report(progress, MjkExportStage::OpenFile);
    OutputFile file(target);   // a file already there stays until the last line is written

    // Both stages are reported before mjkExportLines, which builds and runs the query in one call.
    report(progress, MjkExportStage::BuildQuery);
    report(progress, MjkExportStage::RunQuery);
    const MjkExportLines lines = mjkExportLines(session, options);
    report(progress, MjkExportStage::WriteRows);

    if (progress.rowsFound)
        progress.rowsFound(lines.count());
    file.write(text::encodeCp932(mjkExportHeader().join(u',')) + "\r\n");

    // The lines go out in chunks, each encoded in one conversion; a chunk that
    // fails is written line by line up to the pupil whose name CP932 cannot
    // write.
    constexpr int ChunkLines = 1000;
    int written = 0;
    while (written < lines.count()) {
        // With 2,500 lines the chunks are 0–1000, 1000–2000 and 2000–2500; starts[end] is valid
        // because starts holds one offset more than there are lines.
        const int end = std::min(written + ChunkLines, lines.count());
        const QStringView chunk = QStringView(lines.text).sliced(lines.starts[written],
                                                                 lines.starts[end] - lines.starts[written]);
        QByteArray encoded;
        try {
            encoded = text::encodeCp932(chunk.toString());
        } catch (const Error &) {
            // Lines before the failing one are written one by one, so the error is raised at the
            // exact pupil. The file is not committed when the error is thrown. If every line
            // encodes alone, all are written here and the empty encoded below adds nothing.
            for (int i = written; i < end; ++i) {
                QByteArray one;
                try {
                    one = text::encodeCp932(lines.line(i).toString());
                } catch (const Error &) {
                    throw unwritableLine(lines, i);
                }
                file.write(one);
            }
        }
        file.write(encoded);
        written = end;
        // The count is cumulative and reported once per chunk, so a listener sees at most one call
        // per 1000 lines.
        if (progress.rowWritten)
            progress.rowWritten(written);
    }
    // Commit happens only after every chunk has been written; any throw above leaves the target
    // untouched. written ends equal to lines.count().
    file.commit();
    return written;
}

} // namespace pelmora::exchange
