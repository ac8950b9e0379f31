#pragma once

#include "app/settings/KihonRecord.h"

#include <QString>

#include <optional>

namespace pelmora {

class DataSession;

// The settings table kihonset: one row in a small unencrypted database file
// "kihonset.db" in the program folder. The file is readable and writable by
// its owner only, since it holds the server password and the data key. It is
// open only while it is read or written, on its own connection "KIHON".
class KihonSettings
{
public:
    static constexpr const char *ConnectionName = "KIHON";
    static constexpr const char *FileName = "kihonset.db";
    static constexpr const char *TableName = "kihonset";
    static constexpr int LayoutVersion = 5;   // 2: BackupKeep, 3: SslMode, 4: PendingDataKey, 5: SslRootCert

    explicit KihonSettings(const QString &programFolder);

    QString filePath() const { return m_file; }

    // True while the file, the table or its row is missing.
    bool isFirstStart() const;

    // Creates the file and the table when they are missing; adds no row.
    void CreateKihonTable();

    // The row; throws pelmora::Error when there is none.
    KihonRecord read() const;
    // The row, or nothing while the file, the table or the row is missing.
    std::optional<KihonRecord> readIfPresent() const;

    // Replaces the row. Typed passwords are hashed, empty ones keep the
    // stored hash (or the default before the first row). Afterwards the
    // record carries the stored hashes and no typed passwords.
    void write(KihonRecord &record);

    // Reads the row and points the data session at the data folder or the
    // server; the session opens again with these values on the next access.
    // A pending data key (a key change cut short) is settled first, under
    // the register lock: the key that opens the data file is stored, and
    // notice says what happened. Throws the lock's error, naming the key
    // change, while one still runs.
    KihonRecord KihondataRead(DataSession &session, QString *notice = nullptr);

private:
    void configure(DataSession &session, const KihonRecord &record) const;

    QString m_file;
};

} // namespace pelmora
