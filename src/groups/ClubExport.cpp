/*
 * Fills a new in-memory workbook with one club's members and returns it to the caller.
 */
#include "groups/ClubExport.h"
#include "groups/GroupsTexts.h"

#include "spreadsheet/SpreadsheetOps.h"

namespace pelmora {

using namespace groupsTexts;

SpreadsheetBook clubMemberBook(const QString &clubName, const QList<ClubMember> &members)
{
    SpreadsheetBook book = ExcelNewBook();
    ExcelSetCell(book, 1, 1, clubName);
    const char *headings[] = {ExportHeadingGrade, ExportHeadingClass, ExportHeadingName, ExportHeadingReading};
    for (int c = 0; c < 4; ++c)
        ExcelSetCell(book, 3, c + 1, QString::fromUtf8(headings[c]));
    const double widths[] = {5.5, 5.5, 14, 14};
    for (int c = 0; c < 4; ++c)
        ExcelSetColumnWidth(book, c, widths[c]);

    // Row 3 holds the headings, so the first member goes on row 4, one member per row.
    int row = 4;
    for (const ClubMember &m : members) {
        ExcelSetCell(book, row, 1, m.grade.toString());
        ExcelSetCell(book, row, 2, m.classCode);
        // The name and its reading are each joined with a half-width space.
        ExcelSetCell(book, row, 3, m.sei + u' ' + m.mei);
        ExcelSetCell(book, row, 4, m.seiYomi + u' ' + m.meiYomi);
        ++row;
    }

    const int n = int(members.size());
    // The ruled range runs from the heading row 3 to the last member row, n + 3. With no members n
    // is 0, so only the heading row is ruled and centred.
    ExcelSelectRange(book, 3, 0, n + 3, 3);
    for (const int edge : {EdgeTop, EdgeBottom, EdgeLeft, EdgeRight, InsideHorizontal, InsideVertical})
        ExcelSetBorder(book, edge, LineContinuous);
    ExcelCenterRange(book, 3, 1, n + 3, 4);
    // Leaves A1 selected.
    ExcelSelectCell(book, 1, 1);
    return book;
}

} // namespace pelmora
