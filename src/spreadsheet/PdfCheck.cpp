/*
 * Confirms that a PDF made by the engine or a join can be used, and counts its pages. Each fault
 * becomes a File error naming the file, its maker and the cause. If the PDF's folder sits on a
 * nearly full disk, the error names the full temporary folder instead, since that is taken as the
 * cause.
 */
#include "spreadsheet/PdfCheck.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStorageInfo>

namespace pelmora {

namespace {

// Below this the engine cannot write its profile and a class's pages.
constexpr qint64 RoomNeeded = 2 * 1024 * 1024;

// Returns an empty string with `pages` set when the file is usable. Otherwise it returns the fault
// text, checked cheapest first: missing, zero bytes, load error, no pages.
QString pdfFault(const QString &pdf, int &pages)
{
    using namespace engineTexts;
    const QFileInfo info(pdf);
    if (!info.isFile())
        return QString::fromUtf8(PdfMissing);
    if (info.size() == 0)
        return QString::fromUtf8(PdfEmpty);
    QPdfDocument document;
    const QPdfDocument::Error error = document.load(pdf);
    // The file can vanish between the isFile check and load; that case is still reported as
    // missing.
    if (error == QPdfDocument::Error::FileNotFound)
        return QString::fromUtf8(PdfMissing);
    if (error != QPdfDocument::Error::None)
        return QString::fromUtf8(PdfDamaged).arg(info.size());
    pages = document.pageCount();
    if (pages <= 0)
        return QString::fromUtf8(PdfNoPages);
    return {};
}

} // namespace

int checkedPdfPages(const QString &pdf, const QString &madeBy)
{
    int pages = 0;
    const QString fault = pdfFault(pdf, pages);
    if (fault.isEmpty())
        return pages;
    const QString folder = QFileInfo(pdf).absolutePath();
    if (tempFolderFull(folder))
        throw Error(tempFolderFullMessage(), Error::Kind::File);
    throw Error(QString::fromUtf8(engineTexts::PdfUnusable).arg(madeBy, QFileInfo(pdf).fileName(), fault), Error::Kind::File);
}

bool tempFolderFull(const QString &folder)
{
    QString existing = folder;
    // Walks up to the nearest existing ancestor so QStorageInfo gets a real path. The loop stops
    // at the root, whose absolutePath is itself.
    while (!existing.isEmpty() && !QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    // A negative bytesAvailable means the figure is unknown, and that never counts as full.
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < RoomNeeded;
}

QString tempFolderFullMessage()
{
    return QString::fromUtf8(engineTexts::TempFull).arg(QDir::toNativeSeparators(QDir::tempPath()));
}

} // namespace pelmora
