/*
 * Maps each bulk step kind to an ASCII slug and a Japanese caption through one table searched in
 * order; a slug can also be mapped back to its caption, for marks written by another process.
 */
#include "data/safety/BulkStepKind.h"
#include "data/safety/SafetyTexts.h"

#include <array>

namespace pelmora {

namespace {

struct StepName
{
    BulkStepKind kind;
    const char *slug;
    const char *caption;
};

// The size 10 matches the entries; a new kind needs its row here and the count raised.
constexpr std::array<StepName, 10> StepNames{{
    {BulkStepKind::MjkImport, "mjk-import", safetyTexts::StepMjkImport},
    {BulkStepKind::GradeAdvance, "grade-advance", safetyTexts::StepGradeAdvance},
    {BulkStepKind::Siblings, "siblings", safetyTexts::StepSiblings},
    {BulkStepKind::Restore, "restore", safetyTexts::StepRestore},
    {BulkStepKind::SchemaUpgrade, "schema-upgrade", safetyTexts::StepSchemaUpgrade},
    {BulkStepKind::Rekey, "rekey", safetyTexts::StepRekey},
    {BulkStepKind::Backup, "backup", safetyTexts::StepBackup},
    {BulkStepKind::DiplomaNumbers, "diploma-numbers", safetyTexts::StepDiplomaNumbers},
    {BulkStepKind::NewClasses, "new-classes", safetyTexts::StepNewClasses},
    {BulkStepKind::PhotoImport, "photo-import", safetyTexts::StepPhotoImport},
}};

const StepName &nameOf(BulkStepKind kind)
{
    for (const StepName &n : StepNames)
        if (n.kind == kind)
            return n;
    // A kind missing from the table gets the first row, MjkImport's names, rather than failing.
    return StepNames.front();
}

} // namespace

QString bulkStepSlug(BulkStepKind kind)
{
    return QString::fromLatin1(nameOf(kind).slug);
}

QString bulkStepCaption(BulkStepKind kind)
{
    return QString::fromUtf8(nameOf(kind).caption);
}

QString bulkStepCaptionOf(const QString &slug)
{
    for (const StepName &n : StepNames)
        if (slug == QLatin1String(n.slug))
            return QString::fromUtf8(n.caption);
    // Matching is exact and case-sensitive, so "Grade-Advance" also ends here.
    return QString::fromUtf8(safetyTexts::StepUnknown);
}

} // namespace pelmora
