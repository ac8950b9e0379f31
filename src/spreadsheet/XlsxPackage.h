#pragma once

#include "common/Error.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace pelmora {

// The parts of a workbook package (a zip file) held in memory, in their
// stored order, so a template can be patched and written out again.
class XlsxPackage
{
public:
    // Throws pelmora::Error naming the file when it is missing, unreadable,
    // not a package or beyond what a template can be.
    static XlsxPackage read(const QString &path);

    bool contains(const QString &name) const { return m_index.contains(name); }
    QByteArray part(const QString &name) const;
    void setPart(const QString &name, const QByteArray &data);
    void removePart(const QString &name);

    // Writes the package, whole or not at all; throws pelmora::Error naming
    // the file and the reason.
    void write(const QString &path) const;

private:
    struct Part
    {
        QString name;
        QByteArray data;
    };
    void reindex();

    std::vector<Part> m_parts;
    QHash<QString, size_t> m_index;
};

// Puts a workbook written into a private folder in place at `path`, whole
// or not at all; throws pelmora::Error naming the reason.
void commitWorkbookDraft(const QString &draft, const QString &path);
// The error for a draft that could not be written in `draftFolder`: a full
// temporary folder named as such, else `reason` (the library's words).
Error draftNotWritten(const QString &draftFolder, const QString &reason);

} // namespace pelmora
