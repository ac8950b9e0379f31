#include "reports/engine/PdfExport.h"

#include "common/Error.h"
#include "common/OutputFile.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/JpegPassThrough.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"

#include <QBuffer>
#include <QPdfWriter>

namespace pelmora {

int writePdf(Report &report, const QString &fileName, const PageRange &range)
{
    range.validate();
    ReportDocument document(report);
    document.restart();
    if (document.finished())
        throw Error(engineTexts::NothingToPrint);

    // A PDF already there stays until the new one is complete. The pages
    // are written in memory first: stored JPEG photos go into the file as
    // they are, in the places the writer drew their placeholders.
    OutputFile file(fileName);
    QByteArray pdf;
    JpegPassThrough passThrough;
    int written = 0;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(int(kLayoutDpi));
        writer.setTitle(report.page().setup().title);
        writer.setCreator(QStringLiteral("Pelmora"));
        document.setPassThrough(&passThrough);
        written = document.runJob(writer, range);
    }
    if (written == 0)
        throw Error(engineTexts::NothingToPrint);
    file.write(passThrough.embed(pdf));
    file.commit();
    return written;
}

} // namespace pelmora
