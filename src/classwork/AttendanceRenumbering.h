#pragma once

namespace pelmora {

class DatasetModel;

// 出席番号連番作成: numbers the pupils of `model` from `fromRow` to the end,
// in the order listed. A selected pupil with a number keeps it and the
// pupils after it continue from there; one without a number gets 1. Each
// pupil is posted on its own; the first refused post stops the run (the
// model reports why) and the pupils before it keep their new numbers.
// Returns false when a post was refused.
bool renumberAttendance(DatasetModel &model, int fromRow);

} // namespace pelmora
