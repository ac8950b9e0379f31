#pragma once

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>

struct sqlite3;

namespace pelmora {

class SqlCipherResult;

// The engine's result code rc, except that a read or write the system refused
// for a full disk (ENOSPC, EDQUOT), which the engine reports as a disk I/O
// error, is told as SQLITE_FULL.
int errorCodeOf(sqlite3 *db, int rc);

// QtSql driver over the SQLCipher C API: the local engine's encrypted file.
// The password given to open() is the cipher key. Opening fails closed when
// the linked library is not a cipher build or when the key does not open the
// file; nothing is written to a file that did not open.
class SqlCipherDriver : public QSqlDriver
{
    Q_OBJECT
public:
    explicit SqlCipherDriver(QObject *parent = nullptr);
    ~SqlCipherDriver() override;

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString &db, const QString &user, const QString &password,
              const QString &host, int port, const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QVariant handle() const override;

    sqlite3 *connection() const { return m_db; }

    // The raw key the open file was opened with (derivedCipherKey), for a
    // copy of it that should not derive the key again; empty when there is
    // none (then the passphrase serves).
    const QByteArray &rawKey() const { return m_rawKey; }

    // Encrypts the open file with a new key (sqlite3_rekey). Fails, leaving
    // the key as it was, while another connection has the file open.
    bool rekey(const QByteArray &newKey);

    // Results tell the driver they exist, so closing can release their
    // statements before the handle goes.
    void attach(SqlCipherResult *r) const { m_results.insert(r); }
    void detach(SqlCipherResult *r) const { m_results.remove(r); }

    // Milliseconds a statement waits for another connection's write lock.
    static constexpr int BusyTimeoutMs = 1500;
    // The error code of an open whose file the engine kept out of WAL mode.
    static constexpr int WalRefused = 0x10000;

private:
    bool execSimple(const char *sql, QSqlError::ErrorType type, const QString &what);
    void failOpen(const QString &text, int code);
    // Runs a journal_mode pragma and returns the mode the engine reports.
    QString journalMode(const char *pragma, int &rc) const;

    sqlite3 *m_db = nullptr;
    QByteArray m_rawKey;
    mutable QSet<SqlCipherResult *> m_results;
};

} // namespace pelmora
