/*
 * Writes the prepared photos of a plan's Store rows into the register inside one transaction. Each
 * row the update reaches counts as stored, and each it misses counts as changed meanwhile. A
 * cancel from the progress callback passes through untouched. Any other pelmora::Error is rethrown
 * with the store-failed text wrapped around its message, keeping its kind.
 */
#include "records/photoimport/PhotoImportStore.h"
#include "records/photoimport/PhotoImportTexts.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"

#include <QDate>

namespace pelmora {

PhotoImportResult storePhotos(DataSession &session, const PhotoImportPlan &plan, const PhotoProgress &progress)
{
    // A Store row whose photo is still empty has not been prepared, and it is not written.
    QList<const PhotoPlanRow *> rows;
    for (const PhotoPlanRow &row : plan.rows)
        if (row.result == PhotoResult::Store && !row.photo.isEmpty())
            rows.append(&row);

    // Only a pupil still enrolled today, and without the replace option one
    // still without a photo, is written.
    QStringList sql{QStringLiteral("UPDATE student_mst SET PHOTO = :PHOTO WHERE STUDENT_ID = :ID")};
    if (!plan.options.replace)
        sql << QStringLiteral("AND PHOTO IS NULL");
    sql << idioms::enrolledOnLines();
    const QString update = sql.join(u'\n');
    QVariantMap params = idioms::enrolledOnParams(QDate::currentDate());

    PhotoImportResult result;
    const int total = int(rows.size());
    try {
        Transaction transaction(session);
        for (int i = 0; i < total; ++i) {
            if (progress && !progress(i, total))
                throw PhotoImportCancelled();
            params.insert(QStringLiteral(":PHOTO"), rows.at(i)->photo);
            params.insert(QStringLiteral(":ID"), rows.at(i)->studentId);
            // One affected row means the pupil was found and, without replace, still had no photo;
            // zero means that condition no longer held at store time.
            if (session.exec(update, params).numRowsAffected() == 1)
                ++result.stored;
            else
                ++result.changedMeanwhile;
        }
        if (progress && !progress(total, total))
            throw PhotoImportCancelled();
        transaction.commit();
    } catch (const PhotoImportCancelled &) {
        throw;
    } catch (const Error &e) {
        throw Error(QString(photoImportTexts::StoreFailed).arg(e.message()), e.kind());
    }
    return result;
}

} // namespace pelmora
