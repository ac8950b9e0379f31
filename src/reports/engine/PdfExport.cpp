#include "reports/engine/PdfExport.h"

#include "common/Error.h"
#include "common/FileErrors.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"

#include <QFile>
#include <QPdfWriter>

namespace pelmora {

namespace {

void checkWritable(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QString(engineTexts::PdfNotWritable).arg(fileName, fileErrorReason(file, FileUse::Write)),
                    Error::Kind::File);
}

} // namespace

int writePdf(Report &report, const QString &fileName, const PageRange &range)
{
    range.validate();
    ReportDocument document(report);
    document.restart();
    if (document.finished())
        throw Error(engineTexts::NothingToPrint);
    checkWritable(fileName);

    int written = 0;
    try {
        QPdfWriter writer(fileName);
        writer.setResolution(int(kLayoutDpi));
        writer.setTitle(report.page().setup().title);
        writer.setCreator(QStringLiteral("Pelmora"));
        written = document.runJob(writer, range);
    } catch (...) {
        QFile::remove(fileName);
        throw;
    }
    if (written == 0) {
        QFile::remove(fileName);
        throw Error(engineTexts::NothingToPrint);
    }
    return written;
}

} // namespace pelmora
