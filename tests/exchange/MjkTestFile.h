#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// MJK files for tests: every column the import reads, one line per row, each
// row given by the values that differ from a complete, valid pupil.
namespace pelmora::test {

using MjkValues = QMap<QString, QString>;

// 姓 … 卒園月２: the columns an MJK pupil file carries.
QStringList mjkHeader();

// 山田 太郎, grade 1, class 1, born 平成26-05-03, household 03-1234-5678 with
// father 一郎 and mother 花子, district 1 本町, walking group 11 本町東 1班.
MjkValues mjkPupil(const MjkValues &changes = {});

// The header, then one line per row (CR LF, CP932). A row may name columns
// outside the header only when header is given; a null value writes nothing.
QByteArray mjkFile(const QList<MjkValues> &rows, const QStringList &header = mjkHeader());

} // namespace pelmora::test
