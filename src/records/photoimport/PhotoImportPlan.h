#pragma once

#include "common/Error.h"
#include "records/photoimport/PhotoNameMatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelmora {

class DataSession;
class PhotoSource;

// What the import does with one file.
enum class PhotoResult { Store, Keep, NoPupil, TwoPupils, TwoFiles, Unreadable, Skipped };
QString photoResultText(PhotoResult result);

// One row of the pre-check: file, pupil, result.
struct PhotoPlanRow
{
    QString file = {};
    QString pupil = {};       // "3年1組 7番 山田 太郎"; empty when none
    PhotoResult result = PhotoResult::NoPupil;
    QString reason = {};      // why a file could not be read or was passed over
    int sourceIndex = -1;     // in PhotoSource::files(); -1 for a file passed over
    qint64 studentId = 0;
    QByteArray photo = {};    // a Store row, once prepared: the photo as stored
};

// An enrolled pupil of a class the import touches who has no photo.
struct PupilWithoutPhoto
{
    qint64 studentId = 0;
    QString pupil;
};

struct PhotoImportOptions
{
    PhotoMatch match = PhotoMatch::Number;
    bool replace = false;   // a pupil who has a photo gets the new one
};

// A run stopped by its user: nothing was stored.
class PhotoImportCancelled : public Error
{
public:
    PhotoImportCancelled();
};

// Reported as a run goes: done of total; returning false stops it.
using PhotoProgress = std::function<bool(int done, int total)>;

// The pre-check of a bulk photo import, and what it stores.
struct PhotoImportPlan
{
    QString source;
    PhotoImportOptions options;
    QList<PhotoPlanRow> rows;   // in file order
    int otherFiles = 0;         // files not named as pictures
    QList<PupilWithoutPhoto> classPupilsWithoutPhoto;

    int count(PhotoResult result) const;
    // Pupils of the classes touched who have no photo and get none.
    QStringList stillWithoutPhoto() const;
    // The pre-check as printed lines.
    QStringList lines() const;
};

// Matches the files of the source to the pupils enrolled today: each file
// to one pupil, each pupil to one file. A name that fits two pupils, or a
// pupil two files fit, stores neither. Reads no picture yet. Throws
// pelmora::Error.
PhotoImportPlan matchPhotos(DataSession &session, const PhotoSource &source, const PhotoImportOptions &options);

// Reads and converts every picture the plan stores, on several threads,
// holding only the converted photos; one that cannot be read becomes an
// Unreadable row with its reason. Progress is reported on the calling
// thread; when it returns false the run stops and throws
// PhotoImportCancelled.
void preparePhotos(PhotoImportPlan &plan, const PhotoSource &source, const PhotoProgress &progress = {});

} // namespace pelmora
