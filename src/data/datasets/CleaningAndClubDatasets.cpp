/*
 * Defines the datasets for cleaning groups, cleaning roles and clubs, and two pupil lists that
 * assign each pupil to them. In the pupil lists the plain Field columns hold the assigned ids,
 * which stay editable. The read-only lookup columns beside them show the group name, cleaning
 * area, role text or club name, found in the master tables by those ids. Both pupil lists read
 * student_mst ordered by BANGOU, and the masters are ordered by their ids.
 */
#include "data/datasets/DatasetBuilder.h"

namespace pelmora::datasetBuild {

QList<DatasetDef> cleaningAndClubDatasets()
{
    QList<DatasetDef> d;
    // Shared by TSeisou and TSeisou2, two datasets over the same table with the same columns;
    // TANTOU shows the staff name for the TEACHER id.
    const QList<ColumnDef> cleaningGroup{
        Col("SEISOU_ID", "ID"), Col("HANNAME", "清掃班名").required(), Col("TEACHER", "担当職員").size(6),
        staffName("TANTOU", "担当職員名", "TEACHER"), Col("SYUUGOU", "集合場所").size(30),
        Col("BASYO", "清掃場所").size(80)};
    d << define("TSeisou", "seisou_mst", cleaningGroup, {"SEISOU_ID"});
    d << define("TSeisou2", "seisou_mst", cleaningGroup, {"SEISOU_ID"});

    d << define("TSeisouyaku", "seisouyaku_mst",
                {Col("YAKU_ID", "清掃役ID").centred(), Col("SEISOUYAKU", "役割分担").required()}, {"YAKU_ID"});

    d << define("QStudentForSeisouhan", "student_mst",
                {Col("STUDENT_ID", "番号").centred().readOnly(), Col("BANGOU").readOnly(), Col("SEI", "姓").readOnly(),
                 Col("MEI", "名").readOnly(), Col("SEISOU_ID", "清掃班ID"), Col("SEISOU_YAKU", "清掃役割ID"),
                 Col("SEISOUHAN", "清掃班").readOnly().lookup("SEISOU_ID", "seisou_mst", "SEISOU_ID", names({"HANNAME"})),
                 Col("YAKUWARI", "役割分担").readOnly()
                     .lookup("SEISOU_YAKU", "seisouyaku_mst", "YAKU_ID", names({"SEISOUYAKU"})),
                 Col("BASYO", "清掃区域").size(80).readOnly()
                     .lookup("SEISOU_ID", "seisou_mst", "SEISOU_ID", names({"BASYO"}))},
                {"BANGOU"});

    // Every field of club_mst, in the table's field order.
    d << wholeTable("TClub", "club_mst", {"CLUB_ID"});

    d << define("QStudentForClub", "student_mst",
                {Col("STUDENT_ID", "番号").centred().readOnly(), Col("BANGOU").readOnly(), Col("SEI", "姓").readOnly(),
                 Col("MEI", "名").readOnly(), Col("CLUB_ID", "部活動等ID"),
                 Col("CLUBNAME", "部活動等名称").readOnly().lookup("CLUB_ID", "club_mst", "CLUB_ID", names({"CLUB"}))},
                {"BANGOU"});
    return d;
}

} // namespace pelmora::datasetBuild
