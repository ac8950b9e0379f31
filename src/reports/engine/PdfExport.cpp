#include "reports/engine/PdfExport.h"

#include "common/Error.h"
#include "common/OutputFile.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"

#include <QPdfWriter>

namespace pelmora {

int writePdf(Report &report, const QString &fileName, const PageRange &range)
{
    range.validate();
    ReportDocument document(report);
    document.restart();
    if (document.finished())
        throw Error(engineTexts::NothingToPrint);

    // A PDF already there stays until the new one is complete; the writer
    // ignores failed writes, the commit does not.
    OutputFile file(fileName);
    int written = 0;
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(int(kLayoutDpi));
        writer.setTitle(report.page().setup().title);
        writer.setCreator(QStringLiteral("Pelmora"));
        written = document.runJob(writer, range);
    }
    if (written == 0)
        throw Error(engineTexts::NothingToPrint);
    file.commit();
    return written;
}

} // namespace pelmora
