#include "exchange/import/MjkImport.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldRules.h"
#include "exchange/MjkColumns.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkHouseholdMapping.h"
#include "exchange/import/MjkImportTexts.h"
#include "exchange/import/MjkPupilMapping.h"
#include "exchange/import/MjkRecordWriter.h"
#include "exchange/import/MjkRow.h"

#include <QScopeGuard>

#include <algorithm>

namespace pelmora::exchange {

namespace {

const QString HouseholdTable = QStringLiteral("parent_mst");

// The key of a household without a telephone number, from its stored fields.
QString withoutTelKey(const QVariantMap &household)
{
    return MjkKnownRecords::withoutTelKey(household.value(QStringLiteral("SEI")).toString(),
                                          household.value(QStringLiteral("HOGOSYA")).toString(),
                                          household.value(QStringLiteral("ZIPCODE")).toString(),
                                          household.value(QStringLiteral("ADDRESS")).toString());
}

QString stoppedNote(const MjkImportResult &result)
{
    if (result.dryRun)
        return QString::fromUtf8(mjkImportTexts::DryRunStopped);
    if (result.inserted() == 0)
        return QString::fromUtf8(mjkImportTexts::StoppedNothingKept);
    return QString(mjkImportTexts::StoppedKept).arg(importCounts(result));
}

QString tableOf(MjkStep step)
{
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
    m_result = MjkImportResult();
    m_result.dryRun = m_dryRun;
    m_skippedLines.clear();
    m_known.load(m_session);
    m_writer = std::make_unique<MjkRecordWriter>(m_session, m_dryRun);

    // The pupil step walks its rows by school year; the summary names them by line.
    const auto sortNotes = qScopeGuard([this] {
        std::stable_sort(m_result.skippedRows.begin(), m_result.skippedRows.end(),
                         [](const MjkImportNote &a, const MjkImportNote &b) { return a.line < b.line; });
    });
    for (MjkStep step : MjkStepOrder) {
        m_result.steps.append({step, false, 0, 0});
        MjkStepResult &r = m_result.steps.last();
        try {
            runStep(r);
        } catch (const Error &e) {
            m_writer->commitAfterError();
            keepCommittedCounts();
            try {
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
        m_writer->commit();
    } catch (const Error &e) {
        m_writer->commitAfterError();
        keepCommittedCounts();
        m_writer.reset();
        throw Error(e.message() + u'\n' + stoppedNote(m_result), e.kind());
    }
    m_writer.reset();
    return m_result;
}

void MjkImport::keepCommittedCounts()
{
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

int MjkImport::add(MjkStepResult &r, const MjkRow &row, const QString &table, QVariantMap &fields, bool ruled)
{
    if (m_progress.inserting)
        m_progress.inserting(r.step, r.inserted + 1);
    int id = 0;
    QStringList cut;
    try {
        id = ruled ? m_writer->insertRuled(table, fields) : m_writer->insert(table, fields, &cut);
    } catch (const Error &e) {
        throw Error(QStringLiteral("%1 行目を登録できません。%2").arg(row.line()).arg(e.message()), e.kind());
    }
    noteCuts(row, table, cut);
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
        if (!row.isPresent(mjk::TikuNo) || !row.isPresent(mjk::Tiku))
            return;
        const int id = row.number(mjk::TikuNo);
        if (m_known.hasDistrict(id))
            return;
        QVariantMap fields{{QStringLiteral("TIKU_ID"), id}, {QStringLiteral("TIKU"), row.text(mjk::Tiku)}};
        add(r, row, QStringLiteral("tiku_mst"), fields);
        m_known.addDistrict(id);
    });
}

void MjkImport::walkingGroups(MjkStepResult &r)
{
    const MjkStepRows rows = distinctRows(m_table, {mjk::ToukouTikuCode, mjk::ToukouTiku, mjk::ToukouHan},
                                          {mjk::ToukouTikuCode, mjk::ToukouHan});
    walk(r, rows, [&](const MjkRow &row) {
        if (!row.isPresent(mjk::ToukouTikuCode) || !row.isPresent(mjk::ToukouTiku) || !row.isPresent(mjk::ToukouHan))
            return;
        const int code = row.number(mjk::ToukouTikuCode);
        const QString group = m_writer->storedText(QStringLiteral("toukou_mst"), QStringLiteral("TOUKOU_HAN"),
                                                   row.text(mjk::ToukouHan));
        if (m_known.walkingGroup(code, group) > 0)
            return;
        QVariantMap fields{{QStringLiteral("TOUKOU_TIKUID"), code},
                           {QStringLiteral("TOUKOU_TIKU"), row.text(mjk::ToukouTiku)},
                           {QStringLiteral("TOUKOU_HAN"), row.text(mjk::ToukouHan)}};
        m_known.addWalkingGroup(code, group, add(r, row, QStringLiteral("toukou_mst"), fields));
    });
}

void MjkImport::ptaRoles(MjkStepResult &r)
{
    walk(r, distinctRows(m_table, {mjk::Yakuinmei}, {mjk::Yakuinmei}), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Yakuinmei))
            return;
        const QString name = m_writer->storedText(QStringLiteral("pta_mst"), QStringLiteral("YAKUINMEI"),
                                                  row.text(mjk::Yakuinmei));
        if (m_known.ptaRole(name) > 0)
            return;
        QVariantMap fields{{QStringLiteral("YAKUINMEI"), name}};
        m_known.addPtaRole(name, add(r, row, QStringLiteral("pta_mst"), fields));
    });
}

QVariantMap MjkImport::householdToAdd(const MjkRow &row, int walkingGroup)
{
    QVariantMap fields = householdFields(row, walkingGroup);
    if (fields.value(QStringLiteral("HOGOSYA")).isNull())
        throw Error(QStringLiteral("%1 行目に保護者の氏名がありません（列「氏２」「名（父）」「名（母）」の"
                                   "どれにも値がありません）。保護者を登録できません。")
                        .arg(row.line()),
                    Error::Kind::Constraint);
    return fields;
}

QVariantMap MjkImport::householdAsStored(const MjkRow &row, int walkingGroup, QStringList *cut)
{
    QVariantMap fields = householdToAdd(row, walkingGroup);
    m_writer->rulesFor(HouseholdTable).apply(fields, FieldRules::Post::Insert, cut);
    return fields;
}

QString MjkImport::householdTel(const MjkRow &row)
{
    const QString tel = row.text(mjk::Tel);
    if (tel.isNull())
        return {};
    return m_writer->storedText(HouseholdTable, QStringLiteral("TEL1"), halfWidthOf(tel));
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
        if (hasGroups && row.isPresent(mjk::ToukouTikuCode) && row.isPresent(mjk::ToukouHan))
            group = m_known.walkingGroup(row.number(mjk::ToukouTikuCode),
                                         m_writer->storedText(QStringLiteral("toukou_mst"),
                                                              QStringLiteral("TOUKOU_HAN"), row.text(mjk::ToukouHan)));

        const QString tel = householdTel(row);
        if (!tel.isNull()) {
            if (m_known.householdByTel(tel) > 0)
                return;
            QVariantMap fields = householdToAdd(row, group);
            m_known.addHouseholdByTel(tel, add(r, row, HouseholdTable, fields));
            return;
        }
        // Without a telephone number the key comes from the fields as stored:
        // they pass the rules once, before the key, and go in as they are.
        QStringList cut;
        QVariantMap fields = householdAsStored(row, group, &cut);
        const QString key = withoutTelKey(fields);
        if (m_known.householdWithoutTel(key) > 0)
            return;
        m_known.addHouseholdWithoutTel(key, add(r, row, HouseholdTable, fields, true));
        noteCuts(row, HouseholdTable, cut);
    });
}

void MjkImport::pupils(MjkStepResult &r)
{
    const bool hasRoles = m_table.hasColumn(mjk::Yakuinmei);
    walk(r, allRowsOrderedBy(m_table, mjk::Nyunen), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Sei)) {
            noteSkipped(row, mjk::Sei.toString());
            return;
        }
        const QString tel = householdTel(row);
        const int household = tel.isNull() ? m_known.householdWithoutTel(withoutTelKey(householdAsStored(row, 0)))
                                           : m_known.householdByTel(tel);
        int role = 0;
        if (hasRoles && row.isPresent(mjk::Yakuinmei))
            role = m_known.ptaRole(m_writer->storedText(QStringLiteral("pta_mst"), QStringLiteral("YAKUINMEI"),
                                                        row.text(mjk::Yakuinmei)));

        const std::optional<QDate> birthday = birthDate(row);
        if (!birthday) {
            noteSkipped(row, QString::fromUtf8(mjkImportTexts::BirthDateColumns));
            return;
        }
        const QString pupilTable = QStringLiteral("student_mst");
        const QString sei = m_writer->storedText(pupilTable, QStringLiteral("SEI"), row.text(mjk::Sei));
        const QString mei = m_writer->storedText(pupilTable, QStringLiteral("MEI"), row.text(mjk::Mei));
        if (m_known.hasPupil(sei, mei, *birthday))
            return;
        QVariantMap fields = pupilFields(row, *birthday, household, role);
        add(r, row, pupilTable, fields);
        m_known.addPupil(sei, mei, *birthday);
    });
}

} // namespace pelmora::exchange
