/*
 * Lists the walking group datasets: an editable TToukou whose leader columns look up pupils by
 * HANTYO_ID, and a read-only TToukouRef that adds a calculated group caption.
 */
#include "data/datasets/DatasetBuilder.h"
#include "data/rules/FieldFormats.h"

namespace pelmora::datasetBuild {

namespace {

// The values come in the order of the names list passed to lookup(): grade, class, family name,
// given name.
QVariant leaderCaption(const QVariantList &v)
{
    return pupilCaption(v.value(0), v.value(1), v.value(2), v.value(3));
}

QVariant groupCaption(const QVariantList &v)
{
    return walkingGroupCaption(v.value(0), v.value(1));
}

} // namespace

QList<DatasetDef> walkingGroupDatasets()
{
    QList<DatasetDef> d;
    d << define("TToukou", "toukou_mst",
                {Col("TOUKOU_ID", "登校班ID"), Col("TOUKOU_TIKUID", "登校地区ID"), Col("TOUKOU_TIKU", "登校地区").required(),
                 Col("TOUKOU_HAN", "登校班").required().centred(), Col("HANTYO_ID", "班長"),
                 Col("HANTYO", "班長").size(30).width(20)
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"GAKUNEN", "CLASS", "SEI", "MEI"}),
                             leaderCaption)
                     .referencedOnly(),
                 Col("MEETINGPLACE", "集合場所"), Col("MEETINGTIME", "集合時刻").centred().hourMinute(),
                 Col("HANTYOSEI", "班長").size(10).readOnly()
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"SEI"}))
                     .referencedOnly(),
                 Col("HANTYOMEI", "名").size(10).readOnly()
                     .lookup("HANTYO_ID", "student_mst", "STUDENT_ID", names({"MEI"}))
                     .referencedOnly()},
                {"TOUKOU_TIKUID", "TOUKOU_HAN"});

    // The read-only flag is set on the finished definition, after define() has built it.
    DatasetDef ref = define("TToukouRef", "toukou_mst",
                            {Col("TOUKOU_ID", "登校班ID"), Col("TOUKOU_TIKUID", "登校地区ID"),
                             Col("TOUKOU_TIKU", "登校地区"), Col("TOUKOU_HAN", "登校班"), Col("HANTYO_ID", "班長"),
                             Col("TOUKOUHAN", "登校班").calculated(names({"TOUKOU_TIKU", "TOUKOU_HAN"}), groupCaption)},
                            {"TOUKOU_TIKUID", "TOUKOU_HAN"});
    ref.readOnly = true;
    d << ref;
    return d;
}

} // namespace pelmora::datasetBuild
