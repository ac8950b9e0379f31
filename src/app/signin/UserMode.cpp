#include "app/signin/UserMode.h"

#include <QHash>

namespace pelmora {

namespace {

// The lowest mode each guarded action needs. 登校班マスタ is kept by the
// teachers themselves; everything else that changes master data or runs a
// year-end step is the administrator's.
const QHash<QString, int> &lowestMode()
{
    static const QHash<QString, int> table = {
        {QStringLiteral("ActKihonSet"), Administrator},
        {QStringLiteral("ActSchoolInfoEdit"), Administrator},
        {QStringLiteral("ActStaffmstEdit"), Administrator},
        {QStringLiteral("ActClassmstEdit"), Administrator},
        {QStringLiteral("ActAddressmstEdit"), Administrator},
        {QStringLiteral("ActTikumstEdit"), Administrator},
        {QStringLiteral("ActToukoumstEdit"), User},
        {QStringLiteral("ActParentmstEdit"), Administrator},
        {QStringLiteral("ActStudentmstEdit"), Administrator},
        {QStringLiteral("ActGakunenSet"), Administrator},
        {QStringLiteral("ActBrothersSet"), Administrator},
        {QStringLiteral("ActEditData"), Administrator},
        {QStringLiteral("Btn_PhotoImport"), Administrator},
    };
    return table;
}

} // namespace

bool actionAllowed(const QString &actionName, int mode)
{
    const auto it = lowestMode().constFind(actionName);
    return it == lowestMode().constEnd() || mode >= *it;
}

} // namespace pelmora
