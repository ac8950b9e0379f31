#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

// The five steps that turn the working table of an MJK file into records, in
// the order they run: later steps find what earlier ones created.
namespace pelmora::exchange {

enum class MjkStep { Districts, WalkingGroups, PtaRoles, Households, Pupils };

inline constexpr std::array<MjkStep, 5> MjkStepOrder = {
    MjkStep::Districts, MjkStep::WalkingGroups, MjkStep::PtaRoles, MjkStep::Households, MjkStep::Pupils,
};

// Status bar caption while the step runs: "地区マスタ登録処理".
QString stepCaption(MjkStep step);
// Status bar text before the n-th insert of the step: "地区マスタ登録中・・・（n）件".
QString stepInsertText(MjkStep step, int n);
// Short name for summaries: "地区", "登校班", "ＰＴＡ役員", "保護者", "児童生徒".
QString stepName(MjkStep step);

// The step runs only when the file has every one of these columns; without
// one of them it is passed over silently.
QList<QStringView> stepGateColumns(MjkStep step);

// What one step did.
struct MjkStepResult
{
    MjkStep step = MjkStep::Districts;
    bool ran = false;    // the file had the step's gate columns
    int rows = 0;        // rows the step walked through
    int inserted = 0;    // records added (in a dry run: that would be added)
};

} // namespace pelmora::exchange
