#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace pelmora {
class DataSession;
}

// Rows for the year-end tests: only the fields the steps read, the rest
// filled with fixed values the tables require.
namespace pelmora::test {

struct PupilFixture
{
    int household = 1;
    QString mei = QStringLiteral("太郎");
    QDate birthday = QDate(2015, 6, 1);
    int grade = 1;
    QVariant classCode = QStringLiteral("1");
    int nendo = 2022;
    QDate moveout;
    QVariant birthOrder;
    QVariant brotherOrder;
    QVariant brothers;
};

void addSchool(DataSession &session, const QString &kind);
int addHousehold(DataSession &session);
int addPupil(DataSession &session, const PupilFixture &pupil);

// From now on the engine refuses every update of this pupil's row, as it
// does for a row another user holds.
void refuseUpdatesOf(DataSession &session, int studentId);
void allowUpdates(DataSession &session);

} // namespace pelmora::test
