#pragma once

#include <QString>

#include <functional>

namespace pelmora {

class DataSession;

// Where sibling detection stands, for the status bar: household i (counting
// every household from 1) and its pupil j (eldest first).
struct SiblingProgress
{
    enum class Phase { BirthOrder, Siblings };
    Phase phase = Phase::BirthOrder;
    int household = 0;
    int pupil = 0;
};

struct SiblingDetectionResult
{
    int topGrade = 0;
    int households = 0;              // all households
    int householdsWithPupils = 0;    // those with a pupil in the grade range
    int pupils = 0;                  // pupils numbered
    int changed = 0;                 // of those, pupils whose values were written
};

// The year-end sibling detection (兄弟姉妹情報更新). The pupils of each
// household within the school's grade range (1 to 6 at a 小学校, else 1 to 3;
// enrolled or not) are numbered by age into BROTHER_ORDER, eldest 1, by
// BIRTHDAY and then BIRTH_ORDER, and each gets in BROTHERS the sibling
// entries of the others, youngest first, cut to the field's width. Pupils
// outside the range keep their values. The result depends on the data
// alone, so a second run changes nothing.
class SiblingDetection
{
public:
    explicit SiblingDetection(DataSession &session);

    // Called for each pupil as it is numbered, then for the last pupil of
    // each batch as the changed rows are written.
    void setProgress(std::function<void(const SiblingProgress &)> progress) { m_progress = std::move(progress); }

    // Reads the school kind first and refuses without a school row. One
    // transaction, with the outcome of posting pupil by pupil in household
    // order: an engine error at a pupil keeps the pupils before it and throws
    // an Error naming the pupil.
    SiblingDetectionResult run();

    // "兄弟姉妹の出生順設定中・・・（i-j）" / "兄弟姉妹の設定中・・・（i-j）"
    static QString progressText(const SiblingProgress &progress);
    // The grade bound by school kind: 6 for "小学校", 3 for "中学校" and any other text.
    static int topGradeFor(const QString &schoolKind);

private:
    DataSession &m_session;
    std::function<void(const SiblingProgress &)> m_progress;
};

} // namespace pelmora
