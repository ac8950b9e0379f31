#pragma once

class QString;

namespace pelmora {

// The pages of a job that reach the device, numbered from 1; 0 leaves that
// end open. Pages outside the range are still laid out, so the data move on.
struct PageRange
{
    int first = 0;
    int last = 0;

    // Throws when the range cannot be printed (the last page before the first).
    void validate() const;
    bool contains(int page) const;
    // True once no page after `pagesDone` can fall inside the range.
    bool doneAfter(int pagesDone) const;
};

// A page number as typed for either end of a range: blank is 0 (that end
// open); throws pelmora::Error when the text is no integer.
int parsePageNumber(const QString &text);

} // namespace pelmora
