#pragma once

#include <QElapsedTimer>

namespace pelmora {

// For a loop on the GUI thread that shows its progress: lets a costly step
// (painting, answering events) run at most every intervalMs.
class Throttle
{
public:
    explicit Throttle(int intervalMs) : m_intervalMs(intervalMs) {}

    // True on the first call and whenever the interval has passed since the
    // last time it was due (or since restart()); the interval starts again then.
    bool due()
    {
        if (m_timer.isValid() && m_timer.elapsed() < m_intervalMs)
            return false;
        m_timer.start();
        return true;
    }
    // The step ran just now: the interval starts again.
    void restart() { m_timer.start(); }
    // The next due() is true.
    void reset() { m_timer.invalidate(); }

private:
    int m_intervalMs;
    QElapsedTimer m_timer;
};

} // namespace pelmora
