#pragma once

#include <QList>
#include <QString>

namespace pelmora {

class DataSession;

struct TableStatus
{
    QString table;
    int version = 0;
    enum class Action { Checked, Created, Upgraded } action = Action::Checked;
};

// Creates every missing data table with its indexes and seed rows and brings
// tables of an older layout up to date, one table per transaction, so a
// failure leaves the table it stopped at on its old layout. A database that
// holds a newer layout than this program knows is refused untouched.
class SchemaRoutine
{
public:
    explicit SchemaRoutine(DataSession &session) : m_session(session) {}

    QList<TableStatus> run();

    // The backup written before an upgrade; empty when none was needed.
    QString backupFile() const { return m_backupFile; }

    // Rows in each data table, for the administrator's status output.
    QList<QPair<QString, int>> rowCounts();

private:
    void createTable(const QString &name);
    DataSession &m_session;
    QString m_backupFile;
};

} // namespace pelmora
