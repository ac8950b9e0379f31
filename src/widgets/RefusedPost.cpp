/*
 * Turns a model's refusal into a prompt: with no conflict row it only warns, and with one it asks
 * first and reloads that row on yes.
 */
#include "widgets/RefusedPost.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/Prompts.h"
#include "widgets/RefusedPostTexts.h"

namespace pelmora {

bool showRefusedPost(QWidget *parent, DatasetModel &model, const QString &message)
{
    const int row = model.conflictRow();
    if (row < 0) {
        warn(parent, message);
        return false;
    }
    if (!confirm(parent, QString::fromUtf8(refusedPostTexts::ReloadQuestion).arg(message)))
        return false;
    try {
        // A failed reload is warned about and counts as no reload, so the function returns false.
        model.reloadRow(row);
        return true;
    } catch (const Error &e) {
        warn(parent, e.message());
        return false;
    }
}

} // namespace pelmora
