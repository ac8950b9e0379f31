#pragma once

#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

namespace pelmora {

class SqlCipherDriver;

// One statement of the SQLCipher driver. Rows are stepped lazily and kept, so
// models can seek back and a big list costs only what has been shown.
class SqlCipherResult : public QSqlResult
{
public:
    explicit SqlCipherResult(const SqlCipherDriver *driver);
    ~SqlCipherResult() override;

    QVariant handle() const override;

    // Called by the driver when the connection closes.
    void releaseStatement();

protected:
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool fetch(int i) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    QVariant data(int field) override;
    bool isNull(int field) override;
    int size() override;
    int numRowsAffected() override;
    QVariant lastInsertId() const override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    enum class Column { Integer, Boolean, Date, Time, DateTime, Real, Text, Blob, Dynamic };

    void finalize();
    void clearRows();
    void describeColumns();
    bool bindAll();
    bool stepOnce();           // steps one row into the cache; false at the end or on error
    bool cacheUpTo(int row);
    QVariant columnValue(int col) const;
    void setStatementError(const QString &text, int code);
    sqlite3 *db() const;

    sqlite3_stmt *m_stmt = nullptr;
    QVector<Column> m_columnKinds;
    QSqlRecord m_record;
    QList<QVariant> m_nullValues;   // a null of each column's type, made once
    QVector<QVariantList> m_rows;
    bool m_done = true;
    int m_changes = 0;
    qint64 m_lastInsertId = 0;
};

} // namespace pelmora
