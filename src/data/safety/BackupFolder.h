#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pelmora {

// The folder of Pelmora's backups and the names it gives them:
// "20270331-154502-grade-advance.db" (local engine) or ".dump" (server),
// date and time of the backup and the step it was made for. Only names of
// that form are Pelmora's; retention never touches any other file there.
class BackupFolder
{
public:
    explicit BackupFolder(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }

    // Creates the folder when missing and makes it owner-only (0700);
    // throws pelmora::Error naming the folder and the reason.
    void prepare() const;

    // A name not yet taken in the folder for a backup made at when.
    QString newFile(const QDateTime &when, const QString &stepSlug, const QString &suffix) const;

    // Pelmora's own backups in the folder, oldest first.
    QStringList backups() const;
    static bool isBackupName(const QString &fileName);

    // Deletes what a backup cut short left behind ("….db.part" and the
    // engine's companions of it, "….dump.part"): only names of Pelmora's
    // backups with those endings. Returns the files deleted.
    QStringList removeLeftovers() const;

    // Deletes the oldest of Pelmora's backups beyond keep (at least one is
    // always kept). Returns the files deleted.
    QStringList keepNewest(int keep) const;

private:
    QString m_path;
};

} // namespace pelmora
