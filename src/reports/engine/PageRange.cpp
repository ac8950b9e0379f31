/*
 * Checks a page range in which 0 leaves an end open, tests pages against it and reads typed page
 * numbers.
 */
#include "reports/engine/PageRange.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"

#include <QString>

namespace pelmora {

void PageRange::validate() const
{
    // A first page of 5 with a last page of 3 throws; 5 with a last page of 0 passes and means
    // page 5 onwards.
    if (first < 0 || last < 0 || (last > 0 && last < first))
        throw Error(engineTexts::PageRangeInvalid);
}

bool PageRange::contains(int page) const
{
    return (first <= 0 || page >= first) && (last <= 0 || page <= last);
}

bool PageRange::doneAfter(int pagesDone) const
{
    // With an open last end (0) the job never stops early.
    return last > 0 && pagesDone >= last;
}

int parsePageNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int page = trimmed.toInt(&ok);
    if (!ok)
        throw Error(QString(engineTexts::NotAnInteger).arg(text));
    return page;
}

} // namespace pelmora
