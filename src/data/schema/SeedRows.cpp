/*
 * Supplies the starting rows for a newly created table. seisouyaku_mst gets two fixed role rows,
 * and address_mst gets postal-code pairs read from a bundled resource. Every other table gets
 * nothing.
 */
#include "data/schema/SeedRows.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"

#include <QFile>

namespace pelmora {

QList<QPair<QString, QString>> seedPostalCodes()
{
    // A Qt resource path, so the file is read from data compiled into the program.
    QFile f(QStringLiteral(":/seed/address_seed.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("郵便番号の初期データが見つかりません。"), Error::Kind::File);
    QList<QPair<QString, QString>> rows;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Blank lines and lines starting with '#' are skipped. So is any line that does not split
        // into exactly two tab-separated fields, with no error.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() == 2)
            rows << qMakePair(cols.at(0).trimmed(), cols.at(1).trimmed());
    }
    return rows;
}

void seedRows(DataSession &session, const QString &table)
{
    // The comparison is exact and case-sensitive. run() passes the lower-case definition name.
    if (table == QLatin1String("seisouyaku_mst")) {
        session.insert(table, {{QStringLiteral("YAKU_ID"), 1}, {QStringLiteral("SEISOUYAKU"), QStringLiteral("班長")}});
        session.insert(table, {{QStringLiteral("YAKU_ID"), 2}, {QStringLiteral("SEISOUYAKU"), QStringLiteral("副班長")}});
        // The ids are given explicitly here rather than generated, and the counter is synced with
        // them afterwards.
        session.syncAutoIncrement(table, QStringLiteral("YAKU_ID"));
    } else if (table == QLatin1String("address_mst")) {
        for (const auto &[code, place] : seedPostalCodes())
            session.insert(table, {{QStringLiteral("ZIPCODE"), code}, {QStringLiteral("ADDRESS"), place}});
    }
}

} // namespace pelmora
