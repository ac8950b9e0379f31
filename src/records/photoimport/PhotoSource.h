#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pelmora {

// A file of the source that is not taken, and why.
struct PassedOverFile
{
    QString name;
    QString reason;
};

// The picture files of a folder (searched with its subfolders) or of a
// .zip, as a bulk photo import reads them. Files are named by their path
// inside the source ("3年/3-1-07.jpg"). Only names ending .jpg, .jpeg or
// .png are taken; hidden files and the "__MACOSX" copies a Mac adds to a
// zip are left out, since their names would read as the real picture's.
//
// Bounded: more than MaxFiles entries, or a zip whose entries would unpack
// to more than MaxZipBytes, is refused whole; a file larger than
// MaxFileBytes, a link leading out of the folder, and a zip entry whose
// name climbs out (".." or an absolute path) are passed over with their
// reason. Contents are read into memory only, never unpacked to disk.
class PhotoSource
{
public:
    static constexpr int MaxFiles = 5000;
    static constexpr qint64 MaxFileBytes = 64ll * 1024 * 1024;
    static constexpr qint64 MaxZipBytes = 8ll * 1024 * 1024 * 1024;

    // Lists the source; throws pelmora::Error when it cannot be read or is
    // refused.
    explicit PhotoSource(const QString &path);
    ~PhotoSource();
    PhotoSource(const PhotoSource &) = delete;
    PhotoSource &operator=(const PhotoSource &) = delete;

    const QString &path() const { return m_path; }
    bool isZip() const;
    // The picture files, in path order.
    const QStringList &files() const { return m_files; }
    const QList<PassedOverFile> &passedOver() const { return m_passedOver; }
    // Files not named as pictures (not looked at).
    int otherFiles() const { return m_otherFiles; }

    // The contents of files().at(index). Safe to call from several threads
    // at once. Throws pelmora::Error naming the file.
    QByteArray read(int index) const;

private:
    class Zip;
    void listFolder();
    void listZip();

    QString m_path;
    QStringList m_files;
    QStringList m_locations;   // a folder's files: where each is read from
    QList<PassedOverFile> m_passedOver;
    int m_otherFiles = 0;
    std::unique_ptr<Zip> m_zip;
};

// True for the names the import takes as pictures (.jpg, .jpeg, .png, any case).
bool hasPictureSuffix(const QString &name);

} // namespace pelmora
