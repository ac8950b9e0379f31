#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What an import did not store as the file has it: values cut to their
// field's width and rows it did not take, each by its line and column, so
// nothing is dropped without the office being told where.
namespace pelmora::exchange {

struct MjkImportNote
{
    int line = 0;      // line of the file, from 1
    QString column;    // the MJK column (or columns) concerned

    bool operator==(const MjkImportNote &) const = default;
};

// The MJK column a record field is taken from, for naming a cut value; the
// field's own name when no column maps to it.
QString mjkColumnOfField(const QString &table, const QString &field);

// "12 行目「番地」、15 行目「姓」": the first `named` of them, then "ほか n 件".
QString importNoteList(const QList<MjkImportNote> &notes, int named = 20);

struct MjkImportResult;

// One line for the cut values and one for the rows not taken, each only when
// there are any: what the summary adds to the counts.
QStringList importNoteLines(const MjkImportResult &result);

} // namespace pelmora::exchange
