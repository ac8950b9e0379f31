#pragma once

#include "groups/ClubMembers.h"
#include "spreadsheet/SpreadsheetBook.h"

namespace pelmora {

// The club member workbook: the club's name in A1, the headings 学年 学級
// 氏名 よみ in row 3, a member a row from row 4, the table ruled and
// centred (the headings alone for a club without members).
SpreadsheetBook clubMemberBook(const QString &clubName, const QList<ClubMember> &members);

} // namespace pelmora
