#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

struct DemoSchoolOptions
{
    int pupils = 600;
    bool juniorHigh = false;
    int schoolYear = 0;     // 0: the school year of today
    quint32 seed = 7737;
};

// What the demo school holds once it is written.
struct DemoSchoolResult
{
    int staff = 0;
    int classes = 0;          // with the special-support class
    int supportPupils = 0;    // pupils of the special-support class
    int districts = 0;
    int walkingGroups = 0;
    int leaders = 0;          // walking groups with a leader
    int ptaRoles = 0;
    int households = 0;
    int pupils = 0;
    int withSiblings = 0;     // pupils with a sibling in the school
    int clubs = 0;
    int cleaningGroups = 0;
    int photos = 0;
};

// Where a run stands: each step's caption as it begins, and running counts
// within a step (often; a terminal shows them now and then).
struct DemoProgress
{
    std::function<void(const QString &caption)> step;
    std::function<void(const QString &text)> count;
};

// The register's tables that already hold rows, each as "職員 20件"; empty
// for an empty register (the seeded postal codes and cleaning roles do not
// count).
QStringList filledTables(DataSession &session);

// Fills an empty register with a complete made-up school: the school row,
// staff, classes with their teachers and a special-support class, districts,
// walking groups with leaders, PTA roles, households and pupils with their
// readings and attendance numbers (through the MJK import of a sample file),
// clubs, cleaning groups and roles, sibling order (the year-end sibling
// detection) and photos for some pupils. Names are made up.
//
// Refuses a register that is not empty with an Error, before anything is
// written. The steps commit as they go, so an error part-way leaves what was
// written before it.
class DemoSchool
{
public:
    DemoSchool(DataSession &session, DemoSchoolOptions options);

    void setProgress(DemoProgress progress) { m_progress = std::move(progress); }
    DemoSchoolResult run();

    // "データベースにデータがあるため、見本の学校は作成しません（職員 20件、学級 19件）。"
    static QString notEmptyMessage(const QStringList &filled);

private:
    void step(const QString &caption);
    void count(const QString &text);
    void importPupils(DemoSchoolResult &result);

    DataSession &m_session;
    DemoSchoolOptions m_options;
    DemoProgress m_progress;
};

} // namespace pelmora::sample
