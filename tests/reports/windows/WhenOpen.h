#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace pelmora::test {

// Runs `step` on the modal window of class `Window` (of that object name,
// when one is given) once it is open; the watch ends with the returned timer.
template <typename Window>
std::unique_ptr<QTimer> whenOpen(const std::function<void(Window &)> &step, const QString &name = {})
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, name] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (window && (name.isEmpty() || window->objectName() == name)) {
            timer->stop();
            step(*window);
        }
    });
    timer->start(20);
    return poll;
}

} // namespace pelmora::test
