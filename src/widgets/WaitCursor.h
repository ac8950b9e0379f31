#pragma once

#include <QApplication>

namespace pelmora {

// The hourglass while a command works.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The ordinary cursor while a long command waits for the user (a question,
// a preview); the hourglass comes back afterwards.
struct UserTurnCursor
{
    UserTurnCursor() : m_waiting(QApplication::overrideCursor() != nullptr)
    {
        if (m_waiting)
            QApplication::restoreOverrideCursor();
    }
    ~UserTurnCursor()
    {
        if (m_waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    UserTurnCursor(const UserTurnCursor &) = delete;
    UserTurnCursor &operator=(const UserTurnCursor &) = delete;

private:
    bool m_waiting;
};

} // namespace pelmora
