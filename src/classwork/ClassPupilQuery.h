#pragma once

#include "records/RecordSearch.h"

namespace pelmora {

// The pupils of the class a homeroom teacher works on. Pupils who have left
// stay listed with their class.
enum class ClassSortKey {
    Number,     // 出席番号
    Reading,    // 氏名よみ
    Birthday,   // 生年月日
};

enum class SexChoice {
    BoysOnly,        // 男子のみ
    GirlsOnly,       // 女子のみ
    BoysThenGirls,   // 男 -> 女
    Mixed,           // 混合
};

// A class of grade 9 is a special-support class: its pupils keep their real
// grade and are found by the class code alone. A keyword narrows the list to
// pupils whose surname, given name or either reading begins with it, as
// typed (%, _ and \ are plain characters); an empty one narrows nothing.
SqlCondition classPupilCondition(int grade, const QString &classCode, SexChoice sex, const QString &keyword = {});

// Boys come first (SEX DESC) unless 混合 is chosen; 出席番号 ignores the sex.
QStringList classPupilOrder(ClassSortKey key, SexChoice sex);

} // namespace pelmora
