/*
 * Runs one SQL statement on the driver's handle and serves its rows to QtSql. prepare() compiles a
 * single statement and builds a column description from the declared types (kind, record and a
 * typed null per column); exec() binds the values, steps once so errors come out at once, and
 * records the change count. The rows are then read lazily: each step turns the current row into
 * QVariants and adds it to m_rows, and fetch methods step only as far as asked, so rows already
 * read can be revisited. The driver may release the statement on close; exec() then prepares the
 * statement again from the query text.
 */
#include "data/engine/SqlCipherResult.h"
#include "data/engine/SqlCipherDriver.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace pelmora {

namespace {

// The same pattern is used to write dates when binding and to read them, so the stored text always
// round-trips.
constexpr auto IsoDate = "yyyy-MM-dd";

// Dates and times live as ISO text; a stored value from another program may
// carry a time part, so only the leading characters are read.
QDate parseDate(const QString &s)
{
    // For example "2001-04-05 08:30:00" is read as 2001-04-05; text that does not match gives an
    // invalid QDate.
    return QDate::fromString(s.left(10), QLatin1String(IsoDate));
}

// The stored form "2001-04-05" read straight from the engine's bytes: a
// register's lists carry several dates a pupil, and the general parser
// costs microseconds each. Anything else takes the general parser.
QDate parseDate(const char *bytes, int length)
{
    auto digit = [&](int i) { return bytes[i] >= '0' && bytes[i] <= '9' ? bytes[i] - '0' : -1; };
    // "2001-04-05" gives the digits 2,0,0,1 / 0,4 / 0,5 and so QDate(2001, 4, 5). A digit test
    // that fails falls through to the general parser, and impossible values such as month 13 give
    // an invalid QDate.
    if (length >= 10 && bytes[4] == '-' && bytes[7] == '-') {
        const int d[] = {digit(0), digit(1), digit(2), digit(3), digit(5), digit(6), digit(8), digit(9)};
        if (std::all_of(std::begin(d), std::end(d), [](int x) { return x >= 0; }))
            return QDate(d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3], d[4] * 10 + d[5], d[6] * 10 + d[7]);
    }
    return parseDate(QString::fromUtf8(bytes, length));
}

QTime parseTime(const QString &s)
{
    // Whole seconds are tried first, then milliseconds, then hours and minutes; text matching none
    // gives an invalid QTime.
    QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(s, QStringLiteral("HH:mm:ss.zzz"));
    if (!t.isValid())
        t = QTime::fromString(s, QStringLiteral("HH:mm"));
    return t;
}

} // namespace

SqlCipherResult::SqlCipherResult(const SqlCipherDriver *driver) : QSqlResult(driver)
{
    // Registration lets the driver's close() release this statement even if the result outlives
    // the connection.
    driver->attach(this);
}

SqlCipherResult::~SqlCipherResult()
{
    // The statement is finalized before the result leaves the driver's set.
    finalize();
    // The driver() check skips detaching when no driver is present any more.
    if (auto d = static_cast<const SqlCipherDriver *>(driver()))
        d->detach(this);
}

void SqlCipherResult::releaseStatement()
{
    // The cached rows stay readable; m_done makes further steps return no rows.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_done = true;
}

sqlite3 *SqlCipherResult::db() const
{
    auto d = static_cast<const SqlCipherDriver *>(driver());
    // Null when the result has no driver.
    return d ? d->connection() : nullptr;
}

QVariant SqlCipherResult::handle() const
{
    return QVariant::fromValue(static_cast<void *>(m_stmt));
}

void SqlCipherResult::finalize()
{
    // The statement is finalized only while a connection exists.
    if (m_stmt && db())
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    clearRows();
    m_columnKinds.clear();
    m_record.clear();
    // Finalizing clears the column description too, so a new prepare() builds it afresh.
    m_nullValues.clear();
}

void SqlCipherResult::clearRows()
{
    m_rows.clear();
    // Setting m_done here keeps stepOnce() from stepping until exec() clears it.
    m_done = true;
}

void SqlCipherResult::setStatementError(const QString &text, int code)
{
    // The engine's message is read first so it belongs to the call that failed.
    const QString native = db() ? QString::fromUtf8(sqlite3_errmsg(db())) : QString();
    setLastError(QSqlError(text, native, QSqlError::StatementError, QString::number(errorCodeOf(db(), code))));
}

bool SqlCipherResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

bool SqlCipherResult::prepare(const QString &query)
{
    // Any previous statement and its column description go before a new one is compiled.
    finalize();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    if (!db()) {
        setStatementError(QStringLiteral("データベースが開かれていません"), SQLITE_MISUSE);
        return false;
    }
    const QByteArray sql = query.trimmed().toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(db(), sql.constData(), int(sql.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        setStatementError(QStringLiteral("SQL を準備できません"), rc);
        finalize();
        return false;
    }
    // The engine compiles only the first statement and leaves the rest in tail; a trailing ";" or
    // whitespace is allowed, but "SELECT 1; SELECT 2" leaves "SELECT 2" and is refused.
    if (tail && *tail && QByteArray(tail).trimmed() != ";" && !QByteArray(tail).trimmed().isEmpty()) {
        setStatementError(QStringLiteral("一度に実行できる SQL 文は一つです"), SQLITE_MISUSE);
        finalize();
        return false;
    }
    describeColumns();
    return true;
}

void SqlCipherResult::describeColumns()
{
    // A statement with no result columns (an UPDATE, for example) gets an empty description.
    const int n = m_stmt ? sqlite3_column_count(m_stmt) : 0;
    for (int i = 0; i < n; ++i) {
        const char *decl = sqlite3_column_decltype(m_stmt, i);
        const QString t = QString::fromLatin1(decl ? decl : "").toUpper();
        Column kind = Column::Dynamic;
        QMetaType mt(QMetaType::QString);
        // An empty declared type, as for an expression like count(*), leaves the column Dynamic,
        // typed later by each value's storage class.
        if (t.isEmpty()) {
            kind = Column::Dynamic;
        } else if (t.contains(QLatin1String("BOOL"))) {
            kind = Column::Boolean; mt = QMetaType(QMetaType::Bool);
        } else if (t.contains(QLatin1String("INT"))) {
            kind = Column::Integer; mt = QMetaType(QMetaType::Int);
        } else if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME"))) {
            kind = Column::DateTime; mt = QMetaType(QMetaType::QDateTime);
        } else if (t.contains(QLatin1String("DATE"))) {
            kind = Column::Date; mt = QMetaType(QMetaType::QDate);
        } else if (t.contains(QLatin1String("TIME"))) {
            kind = Column::Time; mt = QMetaType(QMetaType::QTime);
        } else if (t.contains(QLatin1String("BLOB"))) {
            kind = Column::Blob; mt = QMetaType(QMetaType::QByteArray);
        } else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))) {
            kind = Column::Real; mt = QMetaType(QMetaType::Double);
        } else {
            kind = Column::Text;
        }
        m_columnKinds << kind;
        const char *table = sqlite3_column_table_name(m_stmt, i);
        QSqlField f(QString::fromUtf8(sqlite3_column_name(m_stmt, i)), mt,
                    QString::fromUtf8(table ? table : ""));
        m_record.append(f);
        // A null QVariant carrying the column's type is kept per column, so an SQL NULL still
        // reports the column's type.
        m_nullValues << QVariant(f.metaType());
    }
}

bool SqlCipherResult::bindAll()
{
    const QList<QVariant> &values = boundValues();
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    // The count of values must equal the statement's placeholders exactly, in either direction.
    if (values.size() != expected) {
        setStatementError(QStringLiteral("パラメータの数が合いません（%1 個必要、%2 個指定）")
                              .arg(expected).arg(values.size()), SQLITE_RANGE);
        return false;
    }
    // Reset and clearing come first because the statement may have been stepped by an earlier
    // exec().
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // Engine parameter positions start at 1.
        const int pos = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_stmt, pos, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
            case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
            case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
                rc = sqlite3_bind_int64(m_stmt, pos, v.toLongLong());
                break;
            case QMetaType::Double: case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, pos, v.toDouble());
                break;
            case QMetaType::QDate: {
                const QByteArray s = v.toDate().toString(QLatin1String(IsoDate)).toUtf8();
                // SQLITE_TRANSIENT makes the engine copy the bytes, since the local QByteArray
                // ends with the case.
                rc = sqlite3_bind_text(m_stmt, pos, s.constData(), int(s.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QTime: {
                const QByteArray s = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
                rc = sqlite3_bind_text(m_stmt, pos, s.constData(), int(s.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime: {
                // Date-times are written with a space, not "T"; reading them uses Qt::ISODate.
                const QByteArray s = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                rc = sqlite3_bind_text(m_stmt, pos, s.constData(), int(s.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(m_stmt, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Any other type goes in as its toString() text.
            default: {
                const QByteArray s = v.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, pos, s.constData(), int(s.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            setStatementError(QStringLiteral("パラメータを設定できません"), rc);
            return false;
        }
    }
    return true;
}

bool SqlCipherResult::exec()
{
    // With no statement, the query text is compiled again, preferring executedQuery() over
    // lastQuery().
    if (!m_stmt) {
        // A statement finalized by detachFromResultSet() or a closed connection.
        if (lastQuery().isEmpty() || !prepare(executedQuery().isEmpty() ? lastQuery() : executedQuery()))
            return false;
    }
    // Rows from an earlier run are dropped before binding.
    clearRows();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    if (!bindAll())
        return false;
    m_done = false;
    // Step once now: a constraint or lock error must surface from exec().
    const int before = sqlite3_total_changes(db());
    // A false result with no error means the statement ran to its end without a row, as an UPDATE
    // does.
    if (!stepOnce() && lastError().isValid())
        return false;
    // The difference of total_changes counts only this statement's changes, triggers included.
    m_changes = sqlite3_total_changes(db()) - before;
    // The engine's last rowid belongs to the connection, so it is read now, right after the first
    // step.
    m_lastInsertId = sqlite3_last_insert_rowid(db());
    setSelect(sqlite3_column_count(m_stmt) > 0);
    setActive(true);
    return true;
}

bool SqlCipherResult::stepOnce()
{
    if (m_done || !m_stmt)
        return false;
    // Values are copied out at once, since the engine's column pointers are no longer valid after
    // the next step or a reset.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        const int n = m_columnKinds.size();
        QVariantList row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row << columnValue(c);
        m_rows << row;
        return true;
    }
    m_done = true;
    if (rc != SQLITE_DONE) {
        setStatementError(QStringLiteral("SQL を実行できません"), rc);
        // Resetting after an error or the end lets go of the statement's locks on the file.
        sqlite3_reset(m_stmt);
        return false;
    }
    sqlite3_reset(m_stmt);
    return false;
}

bool SqlCipherResult::cacheUpTo(int row)
{
    // Row indexes start at 0, so cacheUpTo(2) steps until three rows are cached; false means the
    // statement ended, or failed, first.
    while (m_rows.size() <= row)
        if (!stepOnce())
            return false;
    return true;
}

QVariant SqlCipherResult::columnValue(int col) const
{
    const int storage = sqlite3_column_type(m_stmt, col);
    const Column kind = m_columnKinds.at(col);
    if (storage == SQLITE_NULL) {
        return m_nullValues.at(col);
    }
    auto text = [&] {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col)),
                                 sqlite3_column_bytes(m_stmt, col));
    };
    auto integer = [&]() -> QVariant {
        const qint64 v = sqlite3_column_int64(m_stmt, col);
        // An integer that fits int is given as Int, and a larger one such as 3000000000 as
        // LongLong.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(qlonglong(v));
    };
    switch (kind) {
    case Column::Boolean:
        // Text counts as true only when it is "true" in any case or "1"; integers count as true
        // when not 0.
        return storage == SQLITE_TEXT ? QVariant(text().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text() == QLatin1String("1"))
                                      : QVariant(sqlite3_column_int64(m_stmt, col) != 0);
    case Column::Integer:
        // An Integer column holding text goes through toInt(), so "12" gives 12 and text that is
        // not a number gives 0.
        return storage == SQLITE_INTEGER ? integer() : QVariant(text().toInt());
    case Column::Date: {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
        // The raw engine bytes go to the fast date parser without building a QString first.
        return QVariant(parseDate(bytes, sqlite3_column_bytes(m_stmt, col)));
    }
    case Column::Time:
        return QVariant(parseTime(text()));
    case Column::DateTime:
        return QVariant(QDateTime::fromString(text(), Qt::ISODate));
    case Column::Real:
        return QVariant(sqlite3_column_double(m_stmt, col));
    case Column::Blob:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, col)), sqlite3_column_bytes(m_stmt, col));
    case Column::Text:
        return storage == SQLITE_BLOB
                   ? QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, col)), sqlite3_column_bytes(m_stmt, col)))
                   : QVariant(text());
    case Column::Dynamic:
        break;
    }
    // Dynamic columns are typed by the storage class of each value.
    switch (storage) {
    case SQLITE_INTEGER:
        return integer();
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, col);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, col)), sqlite3_column_bytes(m_stmt, col));
    default:
        return text();
    }
}

bool SqlCipherResult::fetch(int i)
{
    // Fetching works only on an active SELECT; a negative index never steps.
    if (!isActive() || !isSelect() || i < 0)
        return false;
    if (!cacheUpTo(i))
        return false;
    // Earlier rows remain in m_rows, so fetching backwards costs no steps.
    setAt(i);
    return true;
}

bool SqlCipherResult::fetchNext()
{
    // Before the first row at() is negative, so the next fetch is row 0.
    return fetch(at() < 0 ? 0 : at() + 1);
}

bool SqlCipherResult::fetchFirst()
{
    return fetch(0);
}

bool SqlCipherResult::fetchLast()
{
    if (!isActive() || !isSelect())
        return false;
    // The remaining rows are all stepped and cached to find the last one.
    while (stepOnce()) {}
    if (m_rows.isEmpty())
        return false;
    setAt(int(m_rows.size()) - 1);
    return true;
}

QVariant SqlCipherResult::data(int field)
{
    const int row = at();
    // An index outside the current row or its fields gives a null QVariant rather than failing.
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_rows.at(row).size())
        return QVariant();
    return m_rows.at(row).at(field);
}

bool SqlCipherResult::isNull(int field)
{
    return data(field).isNull();
}

int SqlCipherResult::size()
{
    // -1 tells QtSql the row count is unknown, since rows are counted only while stepping.
    return -1;
}

int SqlCipherResult::numRowsAffected()
{
    return m_changes;
}

QVariant SqlCipherResult::lastInsertId() const
{
    // A rowid of 0 is reported as no id.
    if (!isActive() || m_lastInsertId == 0)
        return QVariant();
    return QVariant(qlonglong(m_lastInsertId));
}

QSqlRecord SqlCipherResult::record() const
{
    return m_record;
}

void SqlCipherResult::detachFromResultSet()
{
    // Keep the cached rows for reading, release the statement's read lock.
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_done = true;
}

} // namespace pelmora
