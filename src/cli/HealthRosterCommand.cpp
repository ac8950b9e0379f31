// pelmora-cli health-roster association|motor [--grades 4,6] --out FILE.xlsx:
// the health-check rosters, as 検診用名簿出力 writes them.
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/HealthRosterTexts.h"
#include "data/school/SchoolInfo.h"
#include "exchange/export/HealthRosters.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QDir>

#include <algorithm>

namespace pelmora::cli {

using namespace healthRosterCliTexts;

namespace {

// Splits on commas, trims each part, keeps only 1 to 6, drops repeats and sorts, so " 6,4,6" gives
// [4, 6]; an empty text yields one empty part that fails toInt, and any bad part throws with the
// whole text.
QList<int> parseGrades(const QString &text)
{
    QList<int> grades;
    for (const QString &part : text.split(u',')) {
        bool ok = false;
        const int grade = part.trimmed().toInt(&ok);
        if (!ok || grade < 1 || grade > 6)
            throw UsageError(QString::fromUtf8(NotAGrade).arg(text));
        if (!grades.contains(grade))
            grades << grade;
    }
    std::sort(grades.begin(), grades.end());
    return grades;
}

} // namespace

int runHealthRoster(CliContext &context, const QStringList &args)
{
    const QString gradesOption = QStringLiteral("--grades");
    const CliArguments given = CliOptions()
                                   .positional(QString::fromUtf8(KindCaption))
                                   .value(gradesOption)
                                   .required(QStringLiteral("--out"))
                                   .parse(args);
    const QString kind = given.positionals().first();
    // Exactly one of the two kind words is accepted; anything else is refused.
    const bool motor = kind == QLatin1String("motor");
    if (!motor && kind != QLatin1String("association"))
        throw UsageError(QString::fromUtf8(NotAKind).arg(kind));
    // --grades is refused for association, which always covers every grade.
    if (!motor && given.has(gradesOption))
        throw UsageError(QString::fromUtf8(GradesOnlyForMotor));
    const QList<int> asked = given.has(gradesOption) ? parseGrades(given.value(gradesOption)) : QList<int>();
    const QString file = given.value(QStringLiteral("--out"));

    context.signInAdministrator();
    DataSession &session = context.session();
    const SchoolInfo school = SchoolInfo::read(session);
    const exchange::HealthRosterGrades boxes = exchange::healthRosterGrades(school.kind);
    // Grades are checked against the school's top grade only after sign-in; because this depends
    // on the data, it throws Error rather than UsageError, for example grade 5 at a school whose
    // top grade is 3.
    for (const int grade : asked) {
        if (grade > boxes.topGrade)
            throw Error(QString::fromUtf8(GradeAboveTop).arg(boxes.topGrade).arg(grade));
    }

    QList<int> grades;
    // The association roster lists grades 1 to the top grade.
    if (!motor) {
        for (int g = 1; g <= boxes.topGrade; ++g)
            grades << g;
    } else {
        // Without --grades the grades the window ticks for this school.
        grades = asked.isEmpty() ? boxes.chosen() : asked;
    }
    const QList<exchange::HealthRosterPupil> pupils = exchange::healthRosterPupils(session, grades);
    // The workbook is chosen by kind and saved to the --out path.
    ExcelSaveAs(motor ? exchange::musculoskeletalRosterBook(school.name, pupils)
                      : exchange::associationRosterBook(school.name, pupils),
                file);
    session.close();
    context.out() << QString::fromUtf8(Written)
                         .arg(QString::fromUtf8(motor ? MotorName : AssociationName),
                              QString::number(pupils.size()), QDir::toNativeSeparators(file))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
