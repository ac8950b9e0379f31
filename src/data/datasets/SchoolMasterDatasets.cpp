/*
 * Lists the school master datasets. TSchool reads its whole table, and the others name their
 * columns with labels, required marks, sizes and centring.
 */
#include "data/datasets/DatasetBuilder.h"

namespace pelmora::datasetBuild {

QList<DatasetDef> schoolMasterDatasets()
{
    QList<DatasetDef> d;
    d << wholeTable("TSchool", "school_mst", {"SCHOOL_ID"});

    d << define("QStaff", "staff_mst",
                {Col("STAFF_ID", "職員番号").required().size(6), Col("NAME", "氏名").required()},
                {"STAFF_ID"});

    // Each of the three staffName columns is tied to one of TANNIN, FUKUTAN1 and FUKUTAN2, next to
    // the field it is built from.
    d << define("TClass", "class_mst",
                {Col("CLASS_ID", "ID"), Col("GAKUNEN", "学年").required().centred(),
                 Col("CLASS", "学級").required().size(2).centred(), Col("CLASS_NAME", "学級名"),
                 Col("TANNIN", "担任"), Col("FUKUTAN1", "副担任１"), Col("FUKUTAN2", "副担任２"),
                 staffName("TANNINNAME", "担任氏名", "TANNIN"), staffName("FUKUTAN1NAME", "副担任１氏名", "FUKUTAN1"),
                 staffName("FUKUTAN2NAME", "副担任２氏名", "FUKUTAN2")},
                {"GAKUNEN", "CLASS"});

    d << define("TAddress", "address_mst",
                {Col("ZIPCODE", "郵便番号").required().size(7), Col("ADDRESS", "住所（地名）").required().size(50)},
                {"ZIPCODE"});

    d << define("TTiku", "tiku_mst", {Col("TIKU_ID", "地区ID"), Col("TIKU", "地区名").required()}, {"TIKU_ID"});
    return d;
}

} // namespace pelmora::datasetBuild
