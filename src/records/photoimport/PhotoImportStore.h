#pragma once

#include "records/photoimport/PhotoImportPlan.h"

namespace pelmora {

class DataSession;

struct PhotoImportResult
{
    int stored = 0;
    // Pupils who got a photo, or left, between the pre-check and the store
    // (a photo attached in the workbench meanwhile is kept).
    int changedMeanwhile = 0;
};

// Stores the prepared photos of the plan's Store rows in one transaction:
// all of them, or, when anything fails or the progress returns false, none
// (PhotoImportCancelled, or the failure's pelmora::Error). The caller opens
// the bulk step first (lock and backup). Without the plan's replace option
// a pupil who has a photo by now keeps it.
PhotoImportResult storePhotos(DataSession &session, const PhotoImportPlan &plan, const PhotoProgress &progress = {});

} // namespace pelmora
