/*
 * Lists the pupil and household datasets: student_mst and parent_mst each appear twice as whole
 * tables, with different field lists.
 */
#include "data/datasets/DatasetBuilder.h"

namespace pelmora::datasetBuild {

QList<DatasetDef> pupilAndHouseholdDatasets()
{
    QList<DatasetDef> d;
    d << wholeTable("TStudents", "student_mst", {"STUDENT_ID"});
    d << wholeTable("QStudentmst", "student_mst", {"GAKUNEN", "CLASS", "BANGOU"});
    d << wholeTable("TParent", "parent_mst", {"PARENT_ID"});
    d << wholeTable("QParentmst", "parent_mst", {"HOGOSYA_YOMI"});
    return d;
}

} // namespace pelmora::datasetBuild
