// One running copy per user session: a second lock is refused while the
// first is held, and a lock left by a process that is gone is taken over.
#include "app/startup/SingleInstance.h"

#include <QtTest>

using namespace pelmora;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCopyIsRefusedUntilTheFirstEnds()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<SingleInstance>(dir.path());
        QVERIFY(first->tryLock());
        SingleInstance second(dir.path());
        QVERIFY(!second.tryLock());
        first.reset();
        QVERIFY(second.tryLock());
    }

    void lockOfAProcessThatIsGoneIsTakenOver()
    {
        QTemporaryDir dir;
        SingleInstance instance(dir.path());
        QFile stale(instance.lockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The lock file of a copy that crashed: its process no longer exists.
        stale.write("2147483000\npelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QVERIFY(instance.tryLock());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
