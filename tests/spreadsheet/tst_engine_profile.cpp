// The engine's profile kept for the user: made once, owner-only, under the
// user's cache folder; one engine at a time on it, any other given a fresh
// profile of its own; made whole even when several programs start at once.
#include "spreadsheet/EngineProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelmora;

namespace {

int modeOf(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

bool hasSettings(const QString &profile)
{
    QFile file(QDir(profile).filePath(QStringLiteral("user/registrymodifications.xcu")));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("OOXMLRecalcMode");
}

} // namespace

class TestEngineProfile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A cache folder of the test's own, as $XDG_CACHE_HOME.
    QString freshCache(const QString &name)
    {
        const QString cache = m_dir.filePath(name);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        return cache;
    }

private Q_SLOTS:
    void keptOnceForOneEngineAtATime()
    {
        const QString cache = freshCache(QStringLiteral("cache"));
        const QString kept = cache + QStringLiteral("/pelmora/lo-profile");
        QCOMPARE(EngineProfile::keptFolder(), kept);
        {
            EngineProfile first(m_dir.filePath(QStringLiteral("own-1")));
            QVERIFY(first.isKept());
            QCOMPARE(first.folder(), kept);
            QCOMPARE(modeOf(kept), 0700);
            QCOMPARE(modeOf(cache + QStringLiteral("/pelmora")), 0700);
            QVERIFY(hasSettings(kept));
            QVERIFY(first.url().startsWith(QStringLiteral("file:///")));
            // What the engine adds to its profile stays there.
            QFile added(QDir(kept).filePath(QStringLiteral("user/added-by-engine")));
            QVERIFY(added.open(QIODevice::WriteOnly));

            // A second engine meanwhile runs on a fresh profile of its own.
            EngineProfile second(m_dir.filePath(QStringLiteral("own-2")));
            QVERIFY(!second.isKept());
            QCOMPARE(second.folder(), m_dir.filePath(QStringLiteral("own-2")));
            QVERIFY(hasSettings(second.folder()));
        }
        EngineProfile again(m_dir.filePath(QStringLiteral("own-3")));
        QVERIFY(again.isKept());
        QVERIFY(QFile::exists(QDir(kept).filePath(QStringLiteral("user/added-by-engine"))));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("own-3"))));
    }

    // A kept folder that others may read is not the user's alone: not used.
    void notOwnerOnlyIsNotUsed()
    {
        const QString cache = freshCache(QStringLiteral("open-cache"));
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/pelmora/lo-profile")));
        QVERIFY(QFile::setPermissions(cache + QStringLiteral("/pelmora"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(cache + QStringLiteral("/pelmora/lo-profile"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther));
        QFile inside(cache + QStringLiteral("/pelmora/lo-profile/user"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        EngineProfile profile(m_dir.filePath(QStringLiteral("own-open")));
        QVERIFY(!profile.isKept());
        QVERIFY(hasSettings(profile.folder()));
    }

    // Several programs making the kept profile at the same moment: one
    // whole profile in place, no drafts left beside it.
    void startsAtOnce()
    {
        const QString cache = freshCache(QStringLiteral("race-cache"));
        QList<pid_t> children;
        for (int i = 0; i < 6; ++i) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                const EngineProfile profile(m_dir.filePath(QStringLiteral("race-own-%1").arg(i)));
                ::_exit(hasSettings(profile.folder()) ? 0 : 1);
            }
            children << child;
        }
        for (const pid_t child : children) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(QDir(cache + QStringLiteral("/pelmora")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("lo-profile")});
        QVERIFY(hasSettings(cache + QStringLiteral("/pelmora/lo-profile")));
    }
};

QTEST_GUILESS_MAIN(TestEngineProfile)
#include "tst_engine_profile.moc"
