/*
 * Builds the demo school in a fixed order: an empty-register check, then pupils through the import
 * of a generated MJK file, then staff and classes in one transaction, then clubs, cleaning groups,
 * walking-group leaders, siblings and photos. Each stage reports through step and count, which do
 * nothing when the caller set no callback. One generator seeded from the options serves clubs,
 * cleaning groups and leaders in that order, so reordering those calls changes what each one
 * draws.
 */
#include "sample/DemoSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkImport.h"
#include "sample/SampleClasses.h"
#include "sample/SampleGroups.h"
#include "sample/SampleMjkFile.h"
#include "sample/SamplePhotos.h"
#include "yearend/SiblingDetection.h"

#include <QRandomGenerator>

namespace pelmora::sample {

namespace {

using namespace pelmora::exchange;

// One pupil of the first and then of every SupportEvery-th class joins the
// special-support class.
constexpr int SupportEvery = 4;

// Pairs a table's SQL name with the label shown in the not-empty message.
struct RegisterTable
{
    const char *name;
    const char16_t *label;
};

// The tables a demo school fills; address_mst and seisouyaku_mst are seeded
// by the schema routine and do not count.
constexpr RegisterTable RegisterTables[] = {
    {"school_mst", u"学校情報"}, {"staff_mst", u"職員"},       {"class_mst", u"学級"},
    {"parent_mst", u"保護者"},   {"student_mst", u"児童生徒"}, {"tiku_mst", u"地区"},
    {"toukou_mst", u"登校班"},   {"pta_mst", u"ＰＴＡ役員"},   {"seisou_mst", u"清掃班"},
    {"club_mst", u"部活動等"},
};

} // namespace

// Runs one COUNT(*) per listed table, with table names taken only from RegisterTables. Tables
// without rows are left out, so 12 staff rows give "職員 12件" and an empty register gives an empty
// list.
QStringList filledTables(DataSession &session)
{
    QStringList filled;
    for (const RegisterTable &table : RegisterTables) {
        const int rows = session.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table.name))).toInt();
        if (rows > 0)
            filled << QStringLiteral("%1 %2件").arg(QString::fromUtf16(table.label)).arg(rows);
    }
    return filled;
}

QString DemoSchool::notEmptyMessage(const QStringList &filled)
{
    return QStringLiteral("データベースに登録済みのデータがあるため、見本の学校は作成しません（%1）。"
                          "見本の学校は空のデータベースにだけ作成できます。")
        .arg(filled.join(u'、'));
}

DemoSchool::DemoSchool(DataSession &session, DemoSchoolOptions options)
    : m_session(session), m_options(options)
{
}

void DemoSchool::step(const QString &caption)
{
    if (m_progress.step)
        m_progress.step(caption);
}

void DemoSchool::count(const QString &text)
{
    if (m_progress.count)
        m_progress.count(text);
}

// Builds a sample MJK file in memory, reads it with the same reader a real import uses, and runs
// the import; this writes districts, walking groups, PTA roles, households and pupils. Any check
// other than Ready throws before a row is written. Each import step's inserted count lands in its
// own result field.
void DemoSchool::importPupils(DemoSchoolResult &result)
{
    step(QStringLiteral("見本のMJKファイルの作成"));
    SampleMjkOptions file;
    file.pupils = m_options.pupils;
    file.topGrade = m_options.juniorHigh ? 3 : 6;
    file.schoolYear = m_options.schoolYear;
    file.seed = m_options.seed;
    MjkImportTable table;
    const MjkImportCheck check
        = readMjkBytes(makeSampleMjkFile(file), table, [this](int rows) { count(readingStatusText(rows)); });
    if (check != MjkImportCheck::Ready)
        throw Error(importCheckMessage(check));

    MjkImport import(m_session, table);
    MjkImportProgress progress;
    progress.stepStarted = [this](MjkStep s, const MjkStepRows &) { step(stepCaption(s)); };
    progress.inserting = [this](MjkStep s, int n) { count(stepInsertText(s, n)); };
    import.setProgress(progress);
    for (const MjkStepResult &s : import.run().steps) {
        int *counted = nullptr;
        switch (s.step) {
        case MjkStep::Districts: counted = &result.districts; break;
        case MjkStep::WalkingGroups: counted = &result.walkingGroups; break;
        case MjkStep::PtaRoles: counted = &result.ptaRoles; break;
        case MjkStep::Households: counted = &result.households; break;
        case MjkStep::Pupils: counted = &result.pupils; break;
        }
        *counted = s.inserted;
    }
}

DemoSchoolResult DemoSchool::run()
{
    // This check comes before anything else, so a register with any rows is refused untouched.
    const QStringList filled = filledTables(m_session);
    if (!filled.isEmpty())
        throw Error(notEmptyMessage(filled));

    const int topGrade = m_options.juniorHigh ? 3 : 6;
    QRandomGenerator rng(m_options.seed);
    DemoSchoolResult result;
    importPupils(result);

    step(QStringLiteral("学校情報・職員・学級の登録"));
    {
        // The support class is filled before the class rows are added, so the class list read from
        // the pupils already holds it and gets its row and two teachers. Both writes commit
        // together.
        Transaction t(m_session);
        result.supportPupils = moveToSupportClass(m_session, SupportEvery);
        const SampleStaffing staffing = addSchoolStaffAndClasses(m_session, topGrade, m_options.seed);
        t.commit();
        result.staff = staffing.staff;
        result.classes = staffing.classes;
    }
    step(QStringLiteral("部活動等の登録"));
    result.clubs = addClubs(m_session, topGrade, rng);
    step(QStringLiteral("清掃班の登録"));
    result.cleaningGroups = addCleaningGroups(m_session, rng);
    step(QStringLiteral("登校班の班長の設定"));
    result.leaders = addWalkingGroupLeaders(m_session, rng);

    step(QStringLiteral("兄弟姉妹情報更新"));
    SiblingDetection siblings(m_session);
    siblings.setProgress([this](const SiblingProgress &p) { count(SiblingDetection::progressText(p)); });
    siblings.run();
    // Counted after sibling detection, from the BROTHERS column that detection fills.
    result.withSiblings
        = m_session.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE BROTHERS IS NOT NULL")).toInt();

    step(QStringLiteral("写真の作成"));
    result.photos = addPhotos(m_session, m_options.seed, [this](int done, int total) {
        count(QStringLiteral("写真の作成中・・・（%1/%2）").arg(done).arg(total));
    });
    return result;
}

} // namespace pelmora::sample
