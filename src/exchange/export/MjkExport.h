#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelmora {
class DataSession;
}

// The MJK-format export: the pupils enrolled on a day, with household,
// district and address, as "児童生徒data.csv" in the column layout of an MJK
// pupil file (CP932, CR LF, one header line).
namespace pelmora::exchange {

enum class ExportGrades { All, TopGradeOnly };

// The stages of an export in the order they pass, for a status label.
enum class MjkExportStage { FindPath, OpenFile, BuildQuery, RunQuery, WriteRows };

struct MjkExportProgress
{
    std::function<void(MjkExportStage)> stage;
    std::function<void(int rows)> rowsFound;     // before the header is written
    std::function<void(int written)> rowWritten;
};

struct MjkExportOptions
{
    ExportGrades grades = ExportGrades::All;
    int topGrade = 6;
    QDate referenceDate = QDate::currentDate();   // pupils enrolled on this day
};

inline constexpr const char16_t *MjkExportFileName = u"児童生徒data.csv";

// Where the export goes: the file in the desktop folder, or in the home
// folder on a system without one (there the desktop location is the home
// folder itself, or a folder that does not exist).
struct MjkExportTarget
{
    QString path;
    bool onDesktop = true;
};
MjkExportTarget mjkExportTarget();

// "登録番号,姓,せい,…,児童コード": the 31 column names.
QStringList mjkExportHeader();

// Writes the file at path (mjkExportTarget() when empty), replacing one that
// exists, and returns the number of pupils written. Values that hold a comma,
// a double quote or a line break are written quoted, so the columns after
// them stay in place. The file is written whole or not at all: throws
// pelmora::Error, and leaves a file already there as it was, when the file
// cannot be written (a full disk named as such), when the query fails, and
// when a value has no CP932 form (naming the pupil).
int exportMjkFile(DataSession &session, const MjkExportOptions &options, const QString &path = {},
                  const MjkExportProgress &progress = {});

} // namespace pelmora::exchange
