#include "exchange/import/MjkImport.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldRules.h"
#include "data/schema/DataTables.h"
#include "exchange/MjkColumns.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkHouseholdMapping.h"
#include "exchange/import/MjkPupilMapping.h"
#include "exchange/import/MjkRecordWriter.h"
#include "exchange/import/MjkRow.h"
#include "text/Cp932.h"

namespace pelmora::exchange {

namespace {

// A value as the field stores it, so that a value longer than its field is
// still recognised the next time.
QString stored(const QString &table, const char *field, const QString &value)
{
    return text::cutToCp932Bytes(value, dataTable(table).field(QString::fromLatin1(field))->size);
}

QString stoppedNote(const MjkImportResult &result)
{
    if (result.dryRun)
        return QStringLiteral("試行を中止しました（データベースには何も書き込んでいません）。");
    if (result.inserted() == 0)
        return QStringLiteral("取り込みを中止しました。登録したデータはありません。");
    return QStringLiteral("取り込みを中止しました。中止までに登録したデータ（%1）はそのまま残っています。")
        .arg(importCounts(result));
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
    m_known.load(m_session);
    m_householdRules = std::make_unique<FieldRules>(QStringLiteral("parent_mst"));
    m_writer = std::make_unique<MjkRecordWriter>(m_session, m_dryRun);

    for (MjkStep step : MjkStepOrder) {
        m_result.steps.append({step, false, 0, 0});
        MjkStepResult &r = m_result.steps.last();
        try {
            runStep(r);
        } catch (const Error &e) {
            m_writer->commitAfterError();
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
        m_writer.reset();
        throw Error(e.message() + u'\n' + stoppedNote(m_result), e.kind());
    }
    m_writer.reset();
    return m_result;
}

void MjkImport::runStep(MjkStepResult &r)
{
    for (QStringView column : stepGateColumns(r.step)) {
        if (!m_table.hasColumn(column))
            return;
    }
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

int MjkImport::add(MjkStepResult &r, const MjkRow &row, const QString &table, QVariantMap &fields)
{
    if (m_progress.inserting)
        m_progress.inserting(r.step, r.inserted + 1);
    int id = 0;
    try {
        id = m_writer->insert(table, fields);
    } catch (const Error &e) {
        throw Error(QStringLiteral("%1 行目を登録できません。%2").arg(row.line()).arg(e.message()), e.kind());
    }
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
        const QString group = stored(QStringLiteral("toukou_mst"), "TOUKOU_HAN", row.text(mjk::ToukouHan));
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
        const QString name = stored(QStringLiteral("pta_mst"), "YAKUINMEI", row.text(mjk::Yakuinmei));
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

QString MjkImport::withoutTelKey(const MjkRow &row)
{
    QVariantMap h = householdToAdd(row, 0);
    m_householdRules->apply(h, FieldRules::Post::Insert);
    return MjkKnownRecords::withoutTelKey(h.value(QStringLiteral("SEI")).toString(),
                                          h.value(QStringLiteral("HOGOSYA")).toString(),
                                          h.value(QStringLiteral("ZIPCODE")).toString(),
                                          h.value(QStringLiteral("ADDRESS")).toString());
}

void MjkImport::households(MjkStepResult &r)
{
    const bool hasGroups = m_table.hasColumn(mjk::ToukouTiku);
    walk(r, allRows(m_table), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Sei))
            return;
        int group = 0;
        if (hasGroups && row.isPresent(mjk::ToukouTikuCode) && row.isPresent(mjk::ToukouHan))
            group = m_known.walkingGroup(row.number(mjk::ToukouTikuCode),
                                         stored(QStringLiteral("toukou_mst"), "TOUKOU_HAN", row.text(mjk::ToukouHan)));

        const QString tel = householdTel(row);
        if (!tel.isNull() && m_known.householdByTel(tel) > 0)
            return;
        const QString key = tel.isNull() ? withoutTelKey(row) : QString();
        if (tel.isNull() && m_known.householdWithoutTel(key) > 0)
            return;

        QVariantMap fields = householdToAdd(row, group);
        const int id = add(r, row, QStringLiteral("parent_mst"), fields);
        if (tel.isNull())
            m_known.addHouseholdWithoutTel(key, id);
        else
            m_known.addHouseholdByTel(tel, id);
    });
}

void MjkImport::pupils(MjkStepResult &r)
{
    const bool hasRoles = m_table.hasColumn(mjk::Yakuinmei);
    walk(r, allRowsOrderedBy(m_table, mjk::Nyunen), [&](const MjkRow &row) {
        if (!row.isPresent(mjk::Sei))
            return;
        const QString tel = householdTel(row);
        const int household = tel.isNull() ? m_known.householdWithoutTel(withoutTelKey(row))
                                           : m_known.householdByTel(tel);
        int role = 0;
        if (hasRoles && row.isPresent(mjk::Yakuinmei))
            role = m_known.ptaRole(stored(QStringLiteral("pta_mst"), "YAKUINMEI", row.text(mjk::Yakuinmei)));

        const std::optional<QDate> birthday = birthDate(row);
        if (!birthday) {
            m_result.skippedLines << row.line();
            return;
        }
        const QString sei = stored(QStringLiteral("student_mst"), "SEI", row.text(mjk::Sei));
        const QString mei = stored(QStringLiteral("student_mst"), "MEI", row.text(mjk::Mei));
        if (m_known.hasPupil(sei, mei, *birthday))
            return;
        QVariantMap fields = pupilFields(row, *birthday, household, role);
        add(r, row, QStringLiteral("student_mst"), fields);
        m_known.addPupil(sei, mei, *birthday);
    });
}

} // namespace pelmora::exchange
