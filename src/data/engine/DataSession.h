#pragma once

#include "data/engine/ConnectionSettings.h"

#include "common/Error.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

#include <future>
#include <memory>

namespace pelmora {

class SqlCipherDriver;

// The data session: one connection to the data tables, local or server.
// It opens by itself on the first access with the current settings; close()
// tells every dataset to let go (closing()) and the next access reopens it.
// Settings change only while it is closed.
class DataSession : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *DefaultConnectionName = "StudentsSession";

    explicit DataSession(const QString &connectionName = QString::fromLatin1(DefaultConnectionName),
                         QObject *parent = nullptr);
    ~DataSession() override;

    void configure(const ConnectionSettings &settings);
    const ConnectionSettings &settings() const { return m_settings; }
    EngineType engine() const { return m_settings.type; }
    QString connectionName() const { return m_connectionName; }

    bool isOpen() const;
    QSqlDatabase database();   // opens on demand; throws pelmora::Error
    void close();

    // Local engine: starts opening the data file on a worker thread, as the
    // key derivation makes that most of a start's time, so that it is done
    // while the caller waits for the user. Nothing is read from the tables;
    // the next database() takes the connection (waiting for it if need be)
    // or throws what stopped it. Does nothing when open or on a server.
    // configure() with the same settings keeps it; other settings, close()
    // and the end of the session let it go.
    void openInBackground();

    // Runs one statement with named parameters (":NAME" → value) and returns
    // the active query; throws pelmora::Error with a Japanese message.
    QSqlQuery exec(const QString &sql, const QVariantMap &params = {});
    // Runs an already prepared and bound query; throws like exec().
    void exec(QSqlQuery &query);
    // First column of the first row, or a null QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantMap &params = {});

    // Inserts one row and returns the id the engine gave it.
    QVariant insert(const QString &table, const QVariantMap &values, const QString &idColumn = {});

    // After rows were inserted with explicit ids, the next generated id
    // must still come after them (PostgreSQL sequences do not follow).
    void syncAutoIncrement(const QString &table, const QString &idColumn);
    // The id the engine hands out next; ids are never reused.
    qint64 nextAutoIncrement(const QString &table, const QString &idColumn);
    void setNextAutoIncrement(const QString &table, const QString &idColumn, qint64 next);

    // Local engine: encrypts the data file with newKey in place, and opens
    // with it from then on. Throws (kind Lock) while another connection has
    // the file open, and for an empty key; the key is unchanged then.
    void rekey(const QString &newKey);

    void beginTransaction();
    void commit();
    void rollback();

Q_SIGNALS:
    void closing();

private:
    void openLocal(QSqlDatabase &db);
    void openServer(QSqlDatabase &db);
    QString serverSequence(const QString &table, const QString &idColumn);

    void dropBackgroundOpening();

    QString m_connectionName;
    ConnectionSettings m_settings;
    std::future<std::unique_ptr<SqlCipherDriver>> m_opening;
};

// Begins a write on construction; rolls back unless commit() was called.
class Transaction
{
public:
    explicit Transaction(DataSession &session) : m_session(session) { m_session.beginTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try { m_session.rollback(); } catch (...) {}
        }
    }
    void commit() { m_session.commit(); m_done = true; }

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    DataSession &m_session;
    bool m_done = false;
};

} // namespace pelmora
