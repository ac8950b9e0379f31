#pragma once

#include <QVariant>

namespace pelmora {

class DataSession;

// A pass that reads (or rewrites) rows all over student_mst, its households
// and indexes: the year-end steps, 新組確定, the pupil selection's working
// table. With the local engine's default page cache (2 MB) the pages of a
// large register are read and decrypted (and encrypted and written) again
// and again; while this lives, the cache holds a whole register, so that
// happens once a page. The server keeps its own cache; nothing changes there.
class LocalPageCache
{
public:
    static constexpr int DefaultKiB = 32768;

    // kib: the cache while this lives, in KiB.
    explicit LocalPageCache(DataSession &session, int kib = DefaultKiB);
    ~LocalPageCache();

    LocalPageCache(const LocalPageCache &) = delete;
    LocalPageCache &operator=(const LocalPageCache &) = delete;

private:
    DataSession &m_session;
    QVariant m_previous;   // null on the server
};

} // namespace pelmora
