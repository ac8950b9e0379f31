/*
 * Runs the MJK import step by step in MjkStepOrder. A step runs only when the file holds all its
 * gate columns. Each step walks its rows, skips records m_known already holds, and hands new ones
 * to MjkRecordWriter, tagged with their index in m_added. Later steps find the ids that earlier
 * steps stored in m_known. On any error, the writer commits what it can, step counts become the
 * committed counts, and the error is rethrown with a note of what was kept.
 */
#include "exchange/import/MjkImport.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/LocalPageCache.h"
#include "data/rules/FieldRules.h"
#include "exchange/MjkColumns.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkHouseholdMapping.h"
#include "exchange/import/MjkImportTexts.h"
#include "exchange/import/MjkPupilMapping.h"
#include "exchange/import/MjkRecordShape.h"
#include "exchange/import/MjkRecordWriter.h"
#include "exchange/import/MjkRow.h"

#include <QScopeGuard>

#include <algorithm>

namespace pelmora::exchange {

namespace {

const QString HouseholdTable = QStringLiteral("parent_mst");

// The page cache while the import runs: the tables and indexes it writes
// stay in memory instead of being decrypted and encrypted again.
constexpr int ImportCacheKiB = 65536;

const MjkRecordShape &districtShape()
{
    static const MjkRecordShape shape(QStringLiteral("tiku_mst"), {QStringLiteral("TIKU_ID"), QStringLiteral("TIKU")});
    return shape;
}

namespace walkingGroupField {
// Indexes into walkingGroupShape's field list.
enum : int { AreaCode, Area, Group };
}

const MjkRecordShape &walkingGroupShape()
{
    static const MjkRecordShape shape(
        QStringLiteral("toukou_mst"),
        {QStringLiteral("TOUKOU_TIKUID"), QStringLiteral("TOUKOU_TIKU"), QStringLiteral("TOUKOU_HAN")});
    return shape;
}

const MjkRecordShape &ptaRoleShape()
{
    static const MjkRecordShape shape(QStringLiteral("pta_mst"), {QStringLiteral("YAKUINMEI")});
    return shape;
}

// The key of a household without a telephone number, from its stored fields.
QString withoutTelKey(const QVariantList &household)
{
    using namespace householdField;
    // The key is built from the fields in stored form, so pupils() finds the same key from the
    // same row.
    return MjkKnownRecords::withoutTelKey(household.at(Sei).toString(), household.at(Hogosya).toString(),
                                          household.at(Zipcode).toString(), household.at(Address).toString());
}

QString stoppedNote(const MjkImportResult &result)
{
    if (result.dryRun)
        return QString::fromUtf8(mjkImportTexts::DryRunStopped);
    // The note distinguishes a dry run, a run that kept nothing, and one that kept records,
    // listing their counts.
    if (result.inserted() == 0)
        return QString::fromUtf8(mjkImportTexts::StoppedNothingKept);
    return QString(mjkImportTexts::StoppedKept).arg(importCounts(result));
}

QString tableOf(MjkStep step)
{
    // Maps a step to its table, so committed counts can be read back per step.
    switch (step) {
    case MjkStep::Districts: return QStringLiteral("tiku_mst");
    case MjkStep::WalkingGroups: return QStringLiteral("toukou_mst");
    case MjkStep::PtaRoles: return QStringLiteral("pta_mst");
    case MjkStep::Households: return HouseholdTable;
    case MjkStep::Pupils: return QStringLiteral("student_mst");
    }
    return {};
}

} // namespace

int MjkImportResult::inserted() const
{
    int n = 0;
    for (const MjkStepResult &s : steps)
        n += s.inserted;
    return n;
}

// Each step is written as its name and inserted count, joined by 、.
QString importCounts(const MjkImportResult &result)
{
    QStringList parts;
    for (const MjkStepResult &s : result.steps)
        parts << QStringLiteral("%1 %2件").arg(stepName(s.step)).arg(s.inserted);
    return parts.join(QStringLiteral("、"));
}

MjkImport::MjkImport(DataSession &session, const MjkImportTable &table)
    : m_session(session), m_table(table)
{
}

MjkImport::~MjkImport() = default;

const MjkImportResult &MjkImport::run()
{
    // Results, notes and the added list are reset so one MjkImport can run more than once.
    m_result = MjkImportResult();
    m_result.dryRun = m_dryRun;
    m_skippedLines.clear();
    m_added.clear();
    // The enlarged cache lasts exactly as long as run(), on return or throw.
    const LocalPageCache cache(m_session, ImportCacheKiB);
    // Loading the existing records first lets every step skip what the database already holds.
    m_known.load(m_session);
    m_writer = std::make_unique<MjkRecordWriter>(m_session, m_dryRun);

    // The pupil step walks its rows by school year; the summary names them by line.
    const auto sortNotes = qScopeGuard([this] {
        std::stable_sort(m_result.skippedRows.begin(), m_result.skippedRows.end(),
                         [](const MjkImportNote &a, const MjkImportNote &b) { return a.line < b.line; });
    });
    for (MjkStep step : MjkStepOrder) {
        // The step is appended before it runs, so a failing step still appears in the result.
        m_result.steps.append({step, false, 0, 0});
        MjkStepResult &r = m_result.steps.last();
        try {
            runStep(r);
        } catch (const Error &thrown) {
            const Error e = stoppingError(thrown);
            // The writer commits before the counts are read, so the counts match what was stored.
            m_writer->commitAfterError();
            keepCommittedCounts();
            try {
                // District ids are synced even after a failure so later ids follow the stored MJK
                // numbers.
                syncDistrictIds(r);
            } catch (const Error &) {
                // The error being reported matters more than the next free district id.
            }
            m_writer.reset();
            throw Error(e.message() + u'\n' + stoppedNote(m_result), e.kind());
        }
        if (m_progress.stepFinished)
            m_progress.stepFinished(r);
    }
    try {
        // Commits whatever remains of the open batch after the last step.
        m_writer->commit();
    } catch (const Error &thrown) {
        const Error e = stoppingError(thrown);
        m_writer->commitAfterError();
        keepCommittedCounts();
        m_writer.reset();
        throw Error(e.message() + u'\n' + stoppedNote(m_result), e.kind());
    }
    m_writer.reset();
    return m_result;
}

Error MjkImport::stoppingError(const Error &e)
{
    Error stop = e;
    // With no refusal recorded yet, a flush checks whether a queued record was refused. If so,
    // that earlier refusal replaces the current error.
    if (m_writer->failedTag() < 0) {
        try {
            m_writer->flush();
        } catch (const Error &earlier) {
            if (m_writer->failedTag() >= 0)
                stop = earlier;
        }
    }
    const int tag = m_writer->failedTag();
    if (tag < 0 || tag >= m_added.size())
        return stop;
    const Added &refused = m_added.at(tag);
    // Notes made from the refused record onward are dropped. If that record was added when
    // cutValues held 4 entries, cutValues is cut back to 4.
    m_result.cutValues.resize(std::min(m_result.cutValues.size(), refused.cutNotes));
    m_result.skippedRows.resize(std::min(m_result.skippedRows.size(), refused.skippedNotes));
    return Error(QStringLiteral("%1 行目を登録できません。%2").arg(refused.line).arg(stop.message()), stop.kind());
}

void MjkImport::keepCommittedCounts()
{
    // A dry run keeps the counts of the inserts it simulated, since nothing is committed.
    if (m_dryRun)
        return;
    for (MjkStepResult &s : m_result.steps)
        s.inserted = m_writer->committed(tableOf(s.step));
}

void MjkImport::noteCuts(const MjkRow &row, const QString &table, const QStringList &fields)
{
    for (const QString &field : fields)
        m_result.cutValues.append({row.line(), mjkColumnOfField(table, field)});
}

void MjkImport::noteSkipped(const MjkRow &row, const QString &column)
{
    // An empty line holds nothing to lose.
    if (!m_table.hasAnyValue(row.row()) || m_skippedLines.contains(row.line()))
        return;
    m_skippedLines.insert(row.line());
    m_result.skippedRows.append({row.line(), column});
}

bool MjkImport::hasColumnsOf(MjkStep step) const
{
    const QList<QStringView> gate = stepGateColumns(step);
    // A step needs every one of its gate columns; one missing column skips the step with ran left
    // false.
    return std::all_of(gate.begin(), gate.end(), [this](QStringView column) { return m_table.hasColumn(column); });
}

void MjkImport::runStep(MjkStepResult &r)
{
    if (!hasColumnsOf(r.step))
        return;
    r.ran = true;
    switch (r.step) {
    case MjkStep::Districts: districts(r); break;
    case MjkStep::WalkingGroups: walkingGroups(r); break;
    case MjkStep::PtaRoles: ptaRoles(r); break;
    case MjkStep::Households: households(r); break;
    case MjkStep::Pupils: pupils(r); break;
    }
    // The open batch runs on into the next step; the writer commits by time.
    // What waits for the server goes now, so the step's records are there.
    m_writer->flush();
    // Only the district step changes anything here.
    syncDistrictIds(r);
}

void MjkImport::walk(MjkStepResult &r, const MjkStepRows &rows, const std::function<void(const MjkRow &)> &perRow)
{
    r.rows = int(rows.rows.size());
    if (m_progress.stepStarted)
        m_progress.stepStarted(r.step, rows);
    for (int i = 0; i < rows.rows.size(); ++i) {
        if (m_progress.rowReached)
            m_progress.rowReached(r.step, i);
        perRow(MjkRow(m_table, rows.rows.at(i)));
    }
}

int MjkImport::add(MjkStepResult &r, const MjkRow &row, const MjkRecordShape &shape, QVariantList &values,
                   bool ruled)
{
    if (m_progress.inserting)
        m_progress.inserting(r.step, r.inserted + 1);
    // The tag is this record's index in m_added, whose entry keeps the line and note counts so
    // that stoppingError can trace a later refusal back to it.
    const int tag = int(m_added.size());
    m_added.append({row.line(), m_result.cutValues.size(), m_result.skippedRows.size()});
    int id = 0;
    QStringList cut;
    try {
        // ruled means the values have already passed the field rules (insertRuled); otherwise
        // insert applies them and reports cut fields.
        id = ruled ? m_writer->insertRuled(shape, values, tag) : m_writer->insert(shape, values, &cut, tag);
    } catch (const Error &e) {
        // The server's refusal of a record added before this one is named by its own row.
        if (m_writer->failedTag() >= 0)
            throw;
        // The writer's error is wrapped with this row's line number.
        throw Error(QStringLiteral("%1 行目を登録できません。%2").arg(row.line()).arg(e.message()), e.kind());
    }
    // Cuts are noted only after the insert succeeds.
    noteCuts(row, shape.table(), cut);
    ++r.inserted;
    return id;
}

void MjkImport::syncDistrictIds(const MjkStepResult &r)
{
    // Districts keep MJK's numbers as ids; ids handed out later must follow them.
    if (r.step != MjkStep::Districts || r.inserted == 0 || m_dryRun)
        return;
    m_session.syncAutoIncrement(QStringLiteral("tiku_mst"), QStringLiteral("TIKU_ID"));
}

void MjkImport::districts(MjkStepResult &r)
{
    walk(r, distinctRows(m_table, {mjk::TikuNo, mjk::Tiku}, {mjk::TikuNo}), [&](const MjkRow &row) {
        // Rows lacking the number or the name add nothing. A number already known is skipped, and
        // the MJK number itself becomes the id.
        if (!row.isPresent(mjk::TikuNo) || !row.isPresent(mjk::Tiku))
            return;
        const int id = row.number(mjk::TikuNo);
        if (m_known.hasDistrict(id))
            return;
        QVariantList fields{id, row.text(mjk::Tiku)};
        add(r, row, districtShape(), fields);
        m_known.addDistrict(id);
    });
}

void MjkImport::walkingGroups(MjkStepResult &r)
{
    using namespace walkingGroupField;
    const MjkRecordShape &shape = walkingGroupShape();
    const MjkStepRows rows = distinctRows(m_table, {mjk::ToukouTikuCode, mjk::ToukouTiku, mjk::ToukouHan},
                                          {mjk::ToukouTikuCode, mjk::ToukouHan});
    walk(r, rows, [&](const MjkRow &row) {
        if (!row.isPresent(mjk::ToukouTikuCode) || !row.isPresent(mjk::ToukouTiku) || !row.isPresent(mjk::ToukouHan))
            return;
        const int code = row.number(mjk::ToukouTikuCode);
        // The group is compared in its stored form, the same form later added to m_known, so a
        // repeat row matches.
        const QString group = shape.stored(Group, row.text(mjk::ToukouHan));
        if (m_known.walkingGroup(code, group) > 0)
            return;
        QVariantList fields{code, row.text(mjk::ToukouTiku), row.text(mjk::ToukouHan)};
        // The new id is kept so households can join this group.
        m_known.addWalkingGroup(code, group, add(r, row, shape, fields));
    });
}

void MjkImport::ptaRoles(MjkStepResult &r)
{
    walk(r, distinctRows(m_table, {mjk::Yakuinmei}, {mjk::Yakuinmei}), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Yakuinmei))
            return;
        // The role is compared and stored in its stored form, like walking groups.
        const QString name = ptaRoleShape().stored(0, row.text(mjk::Yakuinmei));
        if (m_known.ptaRole(name) > 0)
            return;
        QVariantList fields{name};
        m_known.addPtaRole(name, add(r, row, ptaRoleShape(), fields));
    });
}

QVariantList MjkImport::householdToAdd(const MjkRow &row, int walkingGroup)
{
    QVariantList fields = householdFields(row, walkingGroup);
    // A row with no guardian is refused with a Constraint error before any insert.
    if (fields.at(householdField::Hogosya).isNull())
        throw Error(QStringLiteral("%1 行目に保護者の氏名がありません（列「氏２」「名（父）」「名（母）」の"
                                   "どれにも値がありません）。保護者を登録できません。")
                        .arg(row.line()),
                    Error::Kind::Constraint);
    return fields;
}

QVariantList MjkImport::householdAsStored(const MjkRow &row, int walkingGroup, QStringList *cut)
{
    QVariantList fields = householdToAdd(row, walkingGroup);
    // Applies the insert rules now, collecting the cut fields into cut.
    m_writer->rulesFor(householdShape()).apply(fields, FieldRules::Post::Insert, cut);
    return fields;
}

QString MjkImport::householdTel(const MjkRow &row)
{
    const QString tel = row.text(mjk::Tel);
    if (tel.isNull())
        return {};
    // Null when the row has no number. Otherwise it is the stored form of the half-width number,
    // which is the household key.
    return householdShape().stored(householdField::Tel1, halfWidthOf(tel));
}

void MjkImport::households(MjkStepResult &r)
{
    // Households join a walking group only when the file carries all its columns.
    const bool hasGroups = hasColumnsOf(MjkStep::WalkingGroups);
    walk(r, allRows(m_table), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Sei)) {
            noteSkipped(row, mjk::Sei.toString());
            return;
        }
        int group = 0;
        // The group id is looked up by code and stored group name; it stays 0 when the columns are
        // absent.
        if (hasGroups && row.isPresent(mjk::ToukouTikuCode) && row.isPresent(mjk::ToukouHan))
            group = m_known.walkingGroup(row.number(mjk::ToukouTikuCode),
                                         walkingGroupShape().stored(walkingGroupField::Group, row.text(mjk::ToukouHan)));

        const QString tel = householdTel(row);
        if (!tel.isNull()) {
            // The first row with a given telephone number adds the household; later rows with that
            // number add nothing, even if their other fields differ.
            if (m_known.householdByTel(tel) > 0)
                return;
            QVariantList fields = householdToAdd(row, group);
            m_known.addHouseholdByTel(tel, add(r, row, householdShape(), fields));
            return;
        }
        // Without a telephone number the key comes from the fields as stored:
        // they pass the rules once, before the key, and go in as they are.
        QStringList cut;
        QVariantList fields = householdAsStored(row, group, &cut);
        const QString key = withoutTelKey(fields);
        if (m_known.householdWithoutTel(key) > 0)
            return;
        // Passed as ruled, so the writer does not apply the rules twice; the cuts from
        // householdAsStored are noted after the insert.
        m_known.addHouseholdWithoutTel(key, add(r, row, householdShape(), fields, true));
        noteCuts(row, HouseholdTable, cut);
    });
}

void MjkImport::pupils(MjkStepResult &r)
{
    const bool hasRoles = m_table.hasColumn(mjk::Yakuinmei);
    const MjkRecordShape &shape = pupilShape();
    // Rows are walked by 入年; the scope guard in run() puts the notes back in line order.
    walk(r, allRowsOrderedBy(m_table, mjk::Nyunen), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Sei)) {
            noteSkipped(row, mjk::Sei.toString());
            return;
        }
        const QString tel = householdTel(row);
        // The household is found by the same key the household step used; the walking group plays
        // no part in the key, so 0 is passed.
        const int household = tel.isNull() ? m_known.householdWithoutTel(withoutTelKey(householdAsStored(row, 0)))
                                           : m_known.householdByTel(tel);
        int role = 0;
        if (hasRoles && row.isPresent(mjk::Yakuinmei))
            role = m_known.ptaRole(ptaRoleShape().stored(0, row.text(mjk::Yakuinmei)));

        const std::optional<QDate> birthday = birthDate(row);
        // A row whose birth date cannot be formed is skipped with a note and no insert.
        if (!birthday) {
            noteSkipped(row, QString::fromUtf8(mjkImportTexts::BirthDateColumns));
            return;
        }
        const QString sei = shape.stored(pupilField::Sei, row.text(mjk::Sei));
        const QString mei = shape.stored(pupilField::Mei, row.text(mjk::Mei));
        // A pupil is a duplicate when stored family name, given name and birthday all match.
        if (m_known.hasPupil(sei, mei, *birthday))
            return;
        QVariantList fields = pupilFields(row, *birthday, household, role);
        add(r, row, shape, fields);
        m_known.addPupil(sei, mei, *birthday);
    });
}

} // namespace pelmora::exchange
