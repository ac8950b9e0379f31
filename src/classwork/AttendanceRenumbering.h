#pragma once

namespace pelmora {

class DataSession;
class DatasetModel;

// 出席番号連番作成: numbers the pupils of `model` (rows of `session`) from
// `fromRow` to the end, in the order listed. A selected pupil with a number
// keeps it and the pupils after it continue from there; one without a
// number gets 1. Each pupil is posted on its own; the first refused post
// stops the run (the model reports why) and the pupils before it keep their
// new numbers. The posts share one transaction, each under a savepoint, so
// a class is written with one commit and a refused post takes back only
// itself. Returns false when a post was refused; throws pelmora::Error when
// the transaction cannot be begun or committed.
bool renumberAttendance(DataSession &session, DatasetModel &model, int fromRow);

} // namespace pelmora
