#pragma once

#include "classwork/documents/DocumentRun.h"
#include "common/NavigationTarget.h"

namespace pelmora::documents {

// The pupils of a run as a window lists them, starting at its current one:
// a whole-list run moves the window's cursor from the first row onward, so
// the window shows the pupil being printed.
class NavigationPupilCursor : public PupilCursor
{
public:
    explicit NavigationPupilCursor(NavigationTarget &rows) : m_rows(rows), m_row(rows.current()) {}

    void first() override { moveTo(0); }
    void next() override { moveTo(m_row + 1); }
    bool atEnd() const override { return m_row < 0 || m_row >= m_rows.count(); }

private:
    void moveTo(int row)
    {
        m_row = row < m_rows.count() && m_rows.moveTo(row) ? row : -1;
    }

    NavigationTarget &m_rows;
    int m_row;
};

} // namespace pelmora::documents
