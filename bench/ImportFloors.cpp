/*
 * Measures the MJK import's floor, the time the engine alone needs to store the same rows. For the
 * local engine the rows become Cells bound to one prepared SQLCipher statement per table. For the
 * server they become COPY text sent through libpq. Both convert every value before the clock
 * starts, time only one transaction, and throw Error on failure.
 */
#include "ImportFloors.h"

#include "common/Error.h"
#include "data/schema/DataTables.h"
#include "data/schema/SqlDialect.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <vector>

namespace pelmora::bench {

namespace {

// A negative cache_size counts kibibytes in SQLite, so 65536 gives a 64 MiB page cache.
constexpr int FloorCacheKiB = 65536;   // as the import sets it

// One value ready to bind. kind says which of the three fields holds it, and Null uses none of
// them.
struct Cell
{
    enum Kind { Null, Integer, Real, Text } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray text;
};

// A value in the form the local driver binds it.
Cell cellOf(const QVariant &v)
{
    Cell c;
    // A null value stays Null whatever its type, so it binds as SQL NULL.
    if (v.isNull())
        return c;
    switch (v.typeId()) {
    // Booleans become 1 or 0 and dates ISO text such as 2026-06-01. Any other type falls to its
    // string form in UTF-8.
    case QMetaType::Bool: c.kind = Cell::Integer; c.integer = v.toBool() ? 1 : 0; break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        c.kind = Cell::Integer; c.integer = v.toLongLong(); break;
    case QMetaType::Double: c.kind = Cell::Real; c.real = v.toDouble(); break;
    case QMetaType::QDate: c.kind = Cell::Text; c.text = v.toDate().toString(Qt::ISODate).toUtf8(); break;
    default: c.kind = Cell::Text; c.text = v.toString().toUtf8(); break;
    }
    return c;
}

void check(sqlite3 *db, int rc, const char *what)
{
    // sqlite3_step reports success as SQLITE_DONE or SQLITE_ROW rather than SQLITE_OK, so all
    // three pass here.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Error(QStringLiteral("floor: %1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

void run(sqlite3 *db, const QByteArray &sql)
{
    check(db, sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), sql.constData());
}

// A value as COPY's text format writes it.
QByteArray copyText(const QVariant &v)
{
    // COPY's text format reads \N as NULL and t or f as a boolean.
    if (v.isNull())
        return QByteArrayLiteral("\\N");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? "t" : "f";
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate).toUtf8();
    QByteArray out;
    // Backslash, tab, newline and carriage return would break a field or row, so each becomes a
    // backslash escape. For example, the bytes a, tab, b are written as a, backslash, t, b.
    for (char ch : v.toString().toUtf8()) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    }
    return out;
}

void checkPq(PGconn *conn, PGresult *r, ExecStatusType expected)
{
    const bool ok = PQresultStatus(r) == expected;
    PQclear(r);
    if (!ok)
        throw Error(QStringLiteral("COPY floor: %1").arg(QString::fromUtf8(PQerrorMessage(conn))));
}

} // namespace

double sqlCipherFloorMs(const QString &file, const QString &key, const QList<FloorTable> &tables)
{
    QList<QByteArray> ddl;
    for (const TableDef &def : dataTables()) {
        ddl << sqlDialect::createTableSql(def, def.fields, def.name, EngineType::Local).toUtf8();
        for (const QString &sql : sqlDialect::createIndexesSql(def, def.name, EngineType::Local))
            ddl << sql.toUtf8();
    }
    // This holds cells per table, row and column, in the order of tables, so cells.at(t) pairs
    // with tables.at(t).
    std::vector<std::vector<std::vector<Cell>>> cells;
    for (const FloorTable &t : tables) {
        std::vector<std::vector<Cell>> rows;
        rows.reserve(t.rows.size());
        for (const QVariantList &row : t.rows) {
            std::vector<Cell> r;
            for (const QVariant &v : row)
                r.push_back(cellOf(v));
            rows.push_back(std::move(r));
        }
        cells.push_back(std::move(rows));
    }

    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(file);
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("floor: cannot open %1").arg(file));
    const QByteArray k = key.toUtf8();
    // The key is set before any other statement, since an encrypted file needs it before its first
    // read or write.
    sqlite3_key(db, k.constData(), int(k.size()));
    run(db, "PRAGMA journal_mode=WAL");
    run(db, QByteArrayLiteral("PRAGMA cache_size = -") + QByteArray::number(FloorCacheKiB));
    for (const QByteArray &sql : ddl)
        run(db, sql);

    QElapsedTimer timer;
    timer.start();
    run(db, "BEGIN IMMEDIATE");
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const FloorTable &table = tables.at(t);
        // There is one ? per column, so three columns give VALUES (?,?,?). Each row then binds by
        // 1-based position in the order of table.columns.
        QStringList holders(table.columns.size(), QStringLiteral("?"));
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table.name, table.columns.join(u','), holders.join(u','))
                                   .toUtf8();
        sqlite3_stmt *stmt = nullptr;
        check(db, sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr), "prepare");
        for (const std::vector<Cell> &row : cells.at(t)) {
            for (size_t c = 0; c < row.size(); ++c) {
                const Cell &cell = row.at(c);
                const int at = int(c) + 1;
                switch (cell.kind) {
                case Cell::Null: sqlite3_bind_null(stmt, at); break;
                case Cell::Integer: sqlite3_bind_int64(stmt, at, cell.integer); break;
                case Cell::Real: sqlite3_bind_double(stmt, at, cell.real); break;
                case Cell::Text:
                    // SQLITE_STATIC is enough because the text stays in cells until the function
                    // returns, past every step that reads it.
                    sqlite3_bind_text(stmt, at, cell.text.constData(), int(cell.text.size()), SQLITE_STATIC);
                    break;
                }
            }
            check(db, sqlite3_step(stmt), "insert");
            // Reset lets the same statement run for the next row. Every column is bound again for
            // each row, so no old value carries over.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }
    run(db, "COMMIT");
    // The clock stops after COMMIT and before the close, so closing the file is not counted.
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}

double copyFloorMs(const ConnectionSettings &server, const QList<FloorTable> &tables)
{
    std::vector<QByteArray> data;   // one COPY text per table, made before the clock starts
    for (const FloorTable &t : tables) {
        QByteArray text;
        for (const QVariantList &row : t.rows) {
            for (qsizetype c = 0; c < row.size(); ++c) {
                if (c > 0)
                    text += '\t';
                text += copyText(row.at(c));
            }
            text += '\n';
        }
        data.push_back(text);
    }
    const QByteArray host = server.serverHost().toUtf8(), port = QByteArray::number(server.port),
                     db = server.databaseName.toUtf8(), user = server.userName.toUtf8(),
                     password = server.password.toUtf8(), sslmode = server.sslMode.toUtf8();
    // Both arrays end in nullptr, which marks their end for libpq. The final 0 keeps dbname from
    // being read as a connection string.
    const char *keys[] = {"host", "port", "dbname", "user", "password", "sslmode", nullptr};
    const char *values[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                            password.constData(), sslmode.constData(), nullptr};
    PGconn *conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(conn));
        PQfinish(conn);
        throw Error(QStringLiteral("COPY floor: %1").arg(why));
    }

    QElapsedTimer timer;
    timer.start();
    try {
        checkPq(conn, PQexec(conn, "BEGIN"), PGRES_COMMAND_OK);
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                       .arg(tables.at(t).name, tables.at(t).columns.join(u','))
                                       .toUtf8();
            checkPq(conn, PQexec(conn, sql.constData()), PGRES_COPY_IN);
            const QByteArray &text = data.at(size_t(t));
            if (PQputCopyData(conn, text.constData(), int(text.size())) != 1 || PQputCopyEnd(conn, nullptr) != 1)
                throw Error(QStringLiteral("COPY floor: %1").arg(QString::fromUtf8(PQerrorMessage(conn))));
            // After the data ends, the first result tells whether the COPY succeeded.
            checkPq(conn, PQgetResult(conn), PGRES_COMMAND_OK);
            PQclear(PQgetResult(conn));   // the end of the COPY's results
        }
        checkPq(conn, PQexec(conn, "COMMIT"), PGRES_COMMAND_OK);
    } catch (...) {
        // The connection is closed on any failure inside the transaction before the exception
        // travels on.
        PQfinish(conn);
        throw;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    PQfinish(conn);
    return ms;
}

} // namespace pelmora::bench
