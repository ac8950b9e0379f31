#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pelmora {

// Renders the remaining views of a preview in the background, one render
// step at a time, on the window's own thread: a zero timer runs a step and
// lets the window handle the user's input before the next one. So the
// report's data are touched by that thread alone, the user can page and
// zoom in between, and once stopped no step runs again.
class PreviewPump : public QObject
{
    Q_OBJECT
public:
    // `finished` tells whether the report has no page left; `step` renders
    // and stores one further view.
    PreviewPump(std::function<bool()> finished, std::function<void()> step, QObject *parent = nullptr);

    void start();
    // Ends the pump for good; no step runs after this, paused or not.
    void stop();
    void setPaused(bool paused);

    // Started and neither stopped nor ended by itself.
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }

Q_SIGNALS:
    // The report has no page left; the pump ended by itself.
    void ended();

private:
    void runStep();
    void scheduleStep();

    std::function<bool()> m_finished;
    std::function<void()> m_step;
    QTimer m_timer;
    bool m_running = false;
    bool m_paused = false;
};

} // namespace pelmora
