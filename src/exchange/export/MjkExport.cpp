#include "exchange/export/MjkExport.h"

#include "common/Error.h"
#include "exchange/CsvValueWriter.h"
#include "exchange/MjkColumns.h"
#include "exchange/export/MjkExportRows.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace pelmora::exchange {

namespace {

void report(const MjkExportProgress &progress, MjkExportStage stage)
{
    if (progress.stage)
        progress.stage(stage);
}

QByteArray encodedLine(const MjkExportRow &row)
{
    try {
        return text::encodeCp932(csvLine(row.values)) + "\r\n";
    } catch (const Error &) {
        const QStringList header = mjkExportHeader();
        for (qsizetype c = 0; c < row.values.size(); ++c) {
            try {
                text::encodeCp932(row.values.at(c));
            } catch (const Error &e) {
                throw Error(QStringLiteral("児童生徒「%1」の「%2」：%3\nこの児童生徒の手前で出力を中止しました。")
                                .arg(row.pupil, header.value(c), e.message()),
                            Error::Kind::Encoding);
            }
        }
        throw;
    }
}

void writeBytes(QFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size())
        throw Error(QStringLiteral("ファイル「%1」に書き込めません（%2）。")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()),
                    Error::Kind::File);
}

} // namespace

QString mjkExportPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QString::fromUtf16(MjkExportFileName));
}

QStringList mjkExportHeader()
{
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
    if (target.isEmpty()) {
        report(progress, MjkExportStage::FindPath);
        target = mjkExportPath();
    }

    report(progress, MjkExportStage::OpenFile);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("ファイル「%1」を作成できません（%2）。")
                        .arg(QDir::toNativeSeparators(target), file.errorString()),
                    Error::Kind::File);

    report(progress, MjkExportStage::BuildQuery);
    report(progress, MjkExportStage::RunQuery);
    const QList<MjkExportRow> rows = mjkExportRows(session, options);
    report(progress, MjkExportStage::WriteRows);

    if (progress.rowsFound)
        progress.rowsFound(int(rows.size()));
    writeBytes(file, text::encodeCp932(mjkExportHeader().join(u',')) + "\r\n");
    int written = 0;
    for (const MjkExportRow &row : rows) {
        writeBytes(file, encodedLine(row));
        ++written;
        if (progress.rowWritten)
            progress.rowWritten(written);
    }
    return written;
}

} // namespace pelmora::exchange
