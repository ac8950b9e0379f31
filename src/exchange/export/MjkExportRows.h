#pragma once

#include "exchange/export/MjkExport.h"

#include <QList>

namespace pelmora::exchange {

// One pupil of the export: the 31 values in column order, and how to name
// the pupil in a message.
struct MjkExportRow
{
    QStringList values;
    QString pupil;   // "山田 太郎（1年1組 3番）"
};

// Runs the export query and builds every row. Throws pelmora::Error.
QList<MjkExportRow> mjkExportRows(DataSession &session, const MjkExportOptions &options);

// 郵便番号 as MJK writes it: a hyphen after the third character of a longer code.
QString zipcodeWithHyphen(const QString &zipcode);

} // namespace pelmora::exchange
