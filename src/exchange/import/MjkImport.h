#pragma once

#include "exchange/import/MjkImportNotes.h"
#include "exchange/import/MjkImportSteps.h"
#include "exchange/import/MjkKnownRecords.h"
#include "exchange/import/MjkStepRows.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace pelmora {
class DataSession;
class Error;
}

namespace pelmora::exchange {

class MjkImportTable;
class MjkRecordShape;
class MjkRecordWriter;
class MjkRow;

// Reports of a running import, for a status bar and a grid. All optional.
struct MjkImportProgress
{
    std::function<void(MjkStep, const MjkStepRows &)> stepStarted;
    std::function<void(MjkStep, int stepRow)> rowReached;   // index into the step's rows
    std::function<void(MjkStep, int n)> inserting;          // before the step's n-th insert, from 1
    std::function<void(const MjkStepResult &)> stepFinished;
};

struct MjkImportResult
{
    bool dryRun = false;
    // The steps that began, in order. After a failed commit their counts are
    // those the database holds, not those the run had inserted.
    QList<MjkStepResult> steps;
    QList<MjkImportNote> cutValues;     // stored cut to the field's width, once per record
    QList<MjkImportNote> skippedRows;   // rows without 姓, pupils whose birth date is no date

    int inserted() const;
};

// The counts per step: "地区 3件、登校班 5件、ＰＴＡ役員 0件、保護者 120件、児童生徒 200件".
QString importCounts(const MjkImportResult &result);

// Turns the working table of an MJK file into districts, walking groups, PTA
// roles, households and pupils, in that order. Records are only added: one
// that exists by its step's key is left as it is, so a second import of the
// same file adds nothing.
//
// Households are keyed by the half-width telephone number. A row without a
// telephone number still gets a household, keyed by family name, guardian,
// postal code and street address together, so its pupil is neither lost nor
// joined to a stranger's household.
//
// A row that cannot be taken stops the run with an Error naming its line and
// column; what was added before it stays written (result() tells it). Values
// cut to their field's width and rows passed over (no 姓, a birth date that is
// no date) are named in the result. When a commit fails the run throws, and
// the counts then claim only the rows whose commit succeeded.
class MjkImport
{
public:
    MjkImport(DataSession &session, const MjkImportTable &table);
    ~MjkImport();

    // A dry run reports what would be added and writes nothing.
    void setDryRun(bool dryRun) { m_dryRun = dryRun; }
    void setProgress(MjkImportProgress progress) { m_progress = std::move(progress); }

    const MjkImportResult &run();
    const MjkImportResult &result() const { return m_result; }

private:
    // Whether the file carries every column the step needs.
    bool hasColumnsOf(MjkStep step) const;
    void runStep(MjkStepResult &result);
    void districts(MjkStepResult &r);
    void walkingGroups(MjkStepResult &r);
    void ptaRoles(MjkStepResult &r);
    void households(MjkStepResult &r);
    void pupils(MjkStepResult &r);

    void walk(MjkStepResult &r, const MjkStepRows &rows, const std::function<void(const MjkRow &)> &perRow);
    // Inserts a record through the writer (which applies the rules to it,
    // unless it is ruled already) and counts it.
    int add(MjkStepResult &r, const MjkRow &row, const MjkRecordShape &shape, QVariantList &values,
            bool ruled = false);
    // The error that stops the run: a record the server refused after its
    // row was passed is named by that row, and what the run noted after it
    // is dropped; records still waiting are sent first, so an earlier
    // record's refusal is the one told.
    Error stoppingError(const Error &e);
    void noteCuts(const MjkRow &row, const QString &table, const QStringList &fields);
    // Each row is named once, though two steps pass it over.
    void noteSkipped(const MjkRow &row, const QString &column);
    // After an error: the counts become what was committed.
    void keepCommittedCounts();
    QVariantList householdToAdd(const MjkRow &row, int walkingGroup);
    // The household fields after the rules, as parent_mst stores them.
    QVariantList householdAsStored(const MjkRow &row, int walkingGroup, QStringList *cut = nullptr);
    // The household key of the row as parent_mst stores it (half-width, cut
    // to the field's width); null when the row has no telephone number.
    QString householdTel(const MjkRow &row);
    void syncDistrictIds(const MjkStepResult &r);

    DataSession &m_session;
    const MjkImportTable &m_table;
    bool m_dryRun = false;
    MjkImportProgress m_progress;
    MjkImportResult m_result;
    QSet<int> m_skippedLines;
    // Each record handed to the writer: its line and how many notes the
    // result held before it (the writer's tag is the index).
    struct Added
    {
        int line;
        qsizetype cutNotes;
        qsizetype skippedNotes;
    };
    QList<Added> m_added;
    MjkKnownRecords m_known;
    std::unique_ptr<MjkRecordWriter> m_writer;
};

} // namespace pelmora::exchange
