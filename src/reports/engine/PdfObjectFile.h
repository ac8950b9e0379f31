#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <vector>

namespace pelmora {

// The objects of a PDF file with one classic cross-reference table and no
// later updates, as Qt's PDF writer makes it. Objects are read and replaced
// whole ("N 0 obj … endobj"); bytes() writes the file again with its table
// made anew. A file of any other build (cross-reference streams, updates, a
// table that does not point at its objects) is refused, so nothing is
// rewritten on a guess.
class PdfObjectFile
{
public:
    // Throws pelmora::Error when the file is not of that build.
    explicit PdfObjectFile(const QByteArray &pdf);

    // Entries of the table, the free entry 0 included.
    int size() const { return int(m_entries.size()); }
    // The object as written (or as replaced), empty for a free entry; valid
    // while the file lives and the object is not replaced again.
    QByteArrayView object(int number) const;
    void replace(int number, const QByteArray &object);
    QByteArray bytes() const;

private:
    struct Entry
    {
        qsizetype offset = 0;
        qsizetype end = 0;
        bool inUse = false;
        QByteArray tail; // the entry after its offset: " 00000 n \n"
    };

    QByteArray m_pdf;
    std::vector<Entry> m_entries;
    std::vector<int> m_fileOrder; // objects in use, by their place in the file
    QByteArray m_trailer;         // "trailer … >>\n"
    QHash<int, QByteArray> m_replaced;
};

} // namespace pelmora
