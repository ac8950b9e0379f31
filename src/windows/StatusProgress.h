#pragma once

#include "common/Throttle.h"

#include <QString>

#include <functional>

namespace pelmora {

// Progress text for the status bar from a loop that runs on the GUI thread.
// Painting every row would cost more than the work itself, so the text is
// shown at most every few hundredths of a second; the first always shows.
class StatusProgress
{
public:
    explicit StatusProgress(std::function<void(const QString &)> show) : m_show(std::move(show)) {}

    void update(const QString &text)
    {
        if (m_show && m_throttle.due())
            m_show(text);
    }
    void clear()
    {
        if (m_show)
            m_show(QString());
    }

private:
    static constexpr int IntervalMs = 40;
    std::function<void(const QString &)> m_show;
    Throttle m_throttle{IntervalMs};
};

} // namespace pelmora
