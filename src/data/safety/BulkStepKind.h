#pragma once

#include <QString>

namespace pelmora {

// The steps that change the whole register and therefore run one at a time,
// each after a backup. A later year-end step adds a row here and in
// BulkStepKind.cpp.
enum class BulkStepKind { MjkImport, GradeAdvance, Siblings, Restore, SchemaUpgrade, Rekey, Backup, DiplomaNumbers, NewClasses,
                          PhotoImport };

// Its name in backup file names and lock marks: ASCII, so the server's
// application_name keeps it ("grade-advance").
QString bulkStepSlug(BulkStepKind kind);
// Its Japanese name ("学年更新").
QString bulkStepCaption(BulkStepKind kind);
// The caption of a slug another process wrote; StepUnknown when no step of
// this program has that slug.
QString bulkStepCaptionOf(const QString &slug);

} // namespace pelmora
