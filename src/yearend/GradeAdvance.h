#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace pelmora {

class DataSession;

// What a grade advance did: every pupil row gets its grade, and the pupils
// who left before the school year lose their class.
struct GradeAdvanceResult
{
    int year = 0;
    int pupils = 0;          // rows of the register
    int changed = 0;         // rows written: a new grade or a class cleared
    int classesCleared = 0;  // rows whose class was set and is now null
};

// The year-end grade advance (学年更新). The grade is derived, not counted
// up: GAKUNEN := year − NENDO + 1 for every row of student_mst, without any
// bound, and CLASS becomes null for a pupil whose MOVEOUT_DATE lies before
// 1 April of the year. Running it again for the same year changes nothing.
class GradeAdvance
{
public:
    explicit GradeAdvance(DataSession &session);

    // Called as the changed rows are written, a batch at a time, with the
    // number written so far, for the status bar.
    void setProgress(std::function<void(int count)> progress) { m_progress = std::move(progress); }

    // The day whose school year decides the years accepted (today unless set).
    void setToday(const QDate &today) { m_today = today; }

    // A year of 0 or less (the dialog cancelled or left empty) changes nothing;
    // a year outside checkProcessingYear's window throws before anything changes.
    // One transaction, with the outcome of posting row by row in key order:
    // an engine error at a row keeps the rows before it and throws an Error
    // naming the pupil.
    GradeAdvanceResult run(int year);

    // "学年設定中・・・（n）件"
    static QString progressText(int count);

private:
    DataSession &m_session;
    std::function<void(int)> m_progress;
    QDate m_today = QDate::currentDate();
};

} // namespace pelmora
