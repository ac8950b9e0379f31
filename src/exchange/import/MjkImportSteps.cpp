/*
 * Supplies each import step's status bar texts, its short name for summaries, and the columns the
 * file must carry for the step to run.
 */
#include "exchange/import/MjkImportSteps.h"

#include "exchange/MjkColumns.h"

namespace pelmora::exchange {

QString stepCaption(MjkStep step)
{
    return stepName(step) + QStringLiteral("マスタ登録処理");
}

QString stepInsertText(MjkStep step, int n)
{
    return stepName(step) + QStringLiteral("マスタ登録中・・・（%1）件").arg(n);
}

QString stepName(MjkStep step)
{
    switch (step) {
    case MjkStep::Districts: return QStringLiteral("地区");
    case MjkStep::WalkingGroups: return QStringLiteral("登校班");
    case MjkStep::PtaRoles: return QStringLiteral("ＰＴＡ役員");
    case MjkStep::Households: return QStringLiteral("保護者");
    case MjkStep::Pupils: return QStringLiteral("児童生徒");
    }
    // Reached only for a value outside the enum, and gives an empty name.
    return {};
}

QList<QStringView> stepGateColumns(MjkStep step)
{
    switch (step) {
    case MjkStep::Districts: return {mjk::TikuNo, mjk::Tiku};
    case MjkStep::WalkingGroups: return {mjk::ToukouTikuCode, mjk::ToukouTiku, mjk::ToukouHan};
    case MjkStep::PtaRoles: return {mjk::Yakuinmei};
    case MjkStep::Households: return {mjk::Sei, mjk::SeiYomi, mjk::Tel};
    case MjkStep::Pupils:
        // The era, year, month and day columns are gated here as well because a pupil is known by
        // 姓, 名 and birth date together.
        return {mjk::Sei, mjk::SeiYomi, mjk::Mei, mjk::Tel, mjk::Era, mjk::EraYear, mjk::Month, mjk::Day};
    }
    return {};
}

} // namespace pelmora::exchange
