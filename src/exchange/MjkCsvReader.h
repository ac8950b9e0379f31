#pragma once

#include "exchange/MjkImportCheck.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace pelmora::exchange {

class MjkImportTable;

// What the reader takes at most. An MJK pupil file of a large school is
// well under a megabyte and names fewer than a hundred columns; the limits
// leave ample room and keep a file of another kind from taking the memory.
inline constexpr qint64 MaxMjkFileBytes = 64 * 1024 * 1024;
inline constexpr int MaxMjkColumns = 1000;

// Called after each row is added, with the number of rows read so far.
using ReadProgress = std::function<void(int rowsRead)>;

// Reads an MJK CSV file (CP932) into the working table, replacing what it held,
// and runs the checks that come before the mapping.
//
// Returns NotAnImportFile when the path is empty, the file is empty or its
// first line does not name every required column; the data lines are not read
// then. Lines without any value are passed over. Throws Error when the file
// cannot be read, when it is larger than MaxMjkFileBytes (a pipe or a device
// is read no further than that) or its header names
// more than MaxMjkColumns columns, when it is UTF-8 rather
// than Shift_JIS (nothing is read then), when it holds a NUL byte
// (refused whole: the pupils after it would otherwise be lost), when the
// header has an empty or repeated column name, when a data line has more values
// than the header or a value is not CP932. Rows read before a bad data line
// stay in the table.
MjkImportCheck readMjkFile(const QString &path, MjkImportTable &table,
                           const ReadProgress &progress = {});
MjkImportCheck readMjkBytes(const QByteArray &content, MjkImportTable &table,
                            const ReadProgress &progress = {});

// Status bar text while reading: "データを読み込み中・・・（n）件".
QString readingStatusText(int rowsRead);

} // namespace pelmora::exchange
