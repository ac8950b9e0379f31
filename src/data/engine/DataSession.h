#pragma once

#include "data/engine/ConnectionSettings.h"

#include "common/Error.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

namespace pelmora {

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
    Error localOpenError(const QSqlError &e) const;
    QString serverSequence(const QString &table, const QString &idColumn);

    QString m_connectionName;
    ConnectionSettings m_settings;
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
