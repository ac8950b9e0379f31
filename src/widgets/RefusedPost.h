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
void showRefusedPost(QWidget *parent, DatasetModel &model, const QString &message);

} // namespace pelmora
