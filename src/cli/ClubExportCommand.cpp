// pelmora-cli club-export --club ID --out FILE.xlsx: the club member
// workbook, as 名簿エクスポート writes it.
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/GroupsCliTexts.h"
#include "data/school/SchoolInfo.h"
#include "groups/ClubExport.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QDir>

#include <climits>

namespace pelmora::cli {

int runClubExport(CliContext &context, const QStringList &args)
{
    // Parsing happens before sign-in, so a bad command line fails without a password prompt;
    // --club accepts any number from 0 to INT_MAX.
    const CliArguments given = CliOptions()
                                   .requiredNumber(QStringLiteral("--club"), 0, INT_MAX)
                                   .required(QStringLiteral("--out"))
                                   .parse(args);
    // The fallback is never used, since parse() has already required --club.
    const int clubId = given.number(QStringLiteral("--club"), 0);
    const QString file = given.values().value(QStringLiteral("--out"));

    // Throws when the password is refused, and readies the session the following reads use; the
    // returned settings are not needed.
    context.signInAdministrator();
    DataSession &session = context.session();
    const Club club = clubMembers::club(session, clubId);
    // Members are read by the id of the club that was found, and the school kind is read from the
    // school information.
    const QList<ClubMember> members = clubMembers::members(session, club.id, SchoolInfo::read(session).kind);
    ExcelSaveAs(clubMemberBook(club.name, members), file);
    // The session is closed once the workbook is saved, before the report line is printed.
    session.close();
    context.out() << QString(groupsCliTexts::ClubExported)
                         .arg(club.name, QString::number(members.size()), QDir::toNativeSeparators(file))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
