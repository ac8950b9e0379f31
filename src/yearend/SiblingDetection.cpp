#include "yearend/SiblingDetection.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"
#include "data/engine/LocalPageCache.h"
#include "yearend/PupilRowWriter.h"
#include "yearend/SchoolKind.h"
#include "yearend/SiblingList.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

#include <optional>

namespace pelmora {

namespace {

struct Sibling
{
    int studentId;
    QString name;
    QString entry;
    QVariant order;      // as stored now
    QVariant brothers;
};

// An empty list is stored as null.
QVariant storedList(const QString &brothers)
{
    return brothers.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(brothers);
}

bool alreadyStored(const Sibling &s, int order, const QVariant &brothers)
{
    return !s.order.isNull() && s.order.toInt() == order && s.brothers.isNull() == brothers.isNull()
           && s.brothers.toString() == brothers.toString();
}

// Every household with its pupils of the grade range, eldest first; a
// household without one gives a single row with a null STUDENT_ID. Pupils of
// no known household are not siblings of anyone and stay as they are. Twins
// without a BIRTH_ORDER keep their key order, the same on both engines.
QString selectSql(int topGrade)
{
    return QStringLiteral("SELECT P.PARENT_ID, S.STUDENT_ID, S.SEI, S.MEI, S.GAKUNEN, S.CLASS, "
                          "S.BROTHER_ORDER, S.BROTHERS "
                          "FROM parent_mst P LEFT JOIN student_mst S ON S.HOGOSYA_ID = P.PARENT_ID ")
        + idioms::gradeRangeLine(topGrade, QStringLiteral("S"))
        + QStringLiteral(" ORDER BY P.PARENT_ID, S.BIRTHDAY, "
                         "CASE WHEN S.BIRTH_ORDER IS NULL THEN 0 ELSE 1 END, S.BIRTH_ORDER, S.STUDENT_ID");
}

} // namespace

SiblingDetection::SiblingDetection(DataSession &session) : m_session(session) {}

int SiblingDetection::topGradeFor(const QString &schoolKind)
{
    // An unknown kind text gives the junior-high range here.
    return idioms::topGrade(schoolKind).value_or(3);
}

QString SiblingDetection::progressText(const SiblingProgress &progress)
{
    const QString caption = progress.phase == SiblingProgress::Phase::BirthOrder
                                ? QStringLiteral("兄弟姉妹の出生順設定中・・・（%1-%2）")
                                : QStringLiteral("兄弟姉妹の設定中・・・（%1-%2）");
    return caption.arg(progress.household).arg(progress.pupil);
}

SiblingDetectionResult SiblingDetection::run()
{
    SiblingDetectionResult result;
    result.topGrade = topGradeFor(requireSchoolKind(m_session));

    const LocalPageCache cache(m_session);

    // Pupils whose values are already right are not written again, so a
    // second run writes nothing.
    QList<PupilRow> rows;
    QList<SiblingProgress> positions;   // of each row, for the status bar while writing
    QList<Sibling> household;
    auto finishHousehold = [&] {
        QList<QString> entries;
        for (const Sibling &s : std::as_const(household))
            entries << s.entry;
        for (qsizetype j = 0; j < household.size(); ++j) {
            const Sibling &s = household.at(j);
            const int order = int(j + 1);
            const QVariant brothers = storedList(brothersText(entries, j));
            if (alreadyStored(s, order, brothers))
                continue;
            // No batch key: neither column is in an index.
            rows.append({s.studentId, s.name, {order, brothers}, {}});
            positions.append({SiblingProgress::Phase::Siblings, result.households, order});
        }
        if (!household.isEmpty())
            ++result.householdsWithPupils;
        result.pupils += int(household.size());
        household.clear();
    };

    QSqlQuery q = m_session.exec(selectSql(result.topGrade));
    std::optional<int> currentHousehold;
    while (nextRow(q)) {
        const int parentId = q.value(0).toInt();
        if (parentId != currentHousehold) {
            finishHousehold();
            currentHousehold = parentId;
            ++result.households;
        }
        if (q.value(1).isNull())
            continue;
        household.append({q.value(1).toInt(), q.value(2).toString() + u' ' + q.value(3).toString(),
                          siblingEntry(q.value(4).toInt(), q.value(5).toString(), q.value(3).toString()),
                          q.value(6), q.value(7)});
        if (m_progress)
            m_progress({SiblingProgress::Phase::BirthOrder, result.households, int(household.size())});
    }
    finishHousehold();
    q.finish();

    PupilRowWriter writer(m_session, QStringLiteral("兄弟姉妹情報の更新"));
    writer.setRowColumns({{QStringLiteral("BROTHER_ORDER"), QStringLiteral("INTEGER")},
                          {QStringLiteral("BROTHERS"), QStringLiteral("VARCHAR(%1)").arg(BrothersWidth)}});
    if (m_progress)
        writer.setProgress([&](qsizetype written) { m_progress(positions.at(written - 1)); });
    writer.write(rows);
    result.changed = int(rows.size());
    return result;
}

} // namespace pelmora
