#pragma once

#include <QString>

class QWidget;

namespace pelmora {

class DatasetModel;

// Tells the user why the model refused a post or a delete; windows call it
// from their handler of DatasetModel::refused. When another user changed or
// deleted the record since it was read, it asks whether to read it again:
// はい shows what is stored now (the pending edit is dropped), いいえ keeps
// the edit pending. Any other refusal is a warning with the message.
// Returns true when the record was read again, so that a window can bring
// its list in step (a deleted record has left the model).
bool showRefusedPost(QWidget *parent, DatasetModel &model, const QString &message);

} // namespace pelmora
