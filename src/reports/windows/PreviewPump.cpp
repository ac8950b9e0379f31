/*
 * Drives a step-by-step job from a single-shot timer with a zero interval: each timeout checks
 * finished, runs one step and rearms the timer, and the running and paused flags gate every rearm.
 */
#include "reports/windows/PreviewPump.h"

namespace pelmora {

PreviewPump::PreviewPump(std::function<bool()> finished, std::function<void()> step, QObject *parent)
    : QObject(parent), m_finished(std::move(finished)), m_step(std::move(step))
{
    // Single shot, so only scheduleStep() rearms it; a slow step never has a second timeout queued
    // behind it.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &PreviewPump::runStep);
}

void PreviewPump::start()
{
    m_running = true;
    m_paused = false;
    scheduleStep();
}

void PreviewPump::stop()
{
    m_running = false;
    m_paused = false;
    m_timer.stop();
}

void PreviewPump::setPaused(bool paused)
{
    // Pausing or resuming a pump that is not running is ignored, so resuming cannot restart a
    // stopped pump.
    if (!m_running)
        return;
    m_paused = paused;
    if (paused)
        m_timer.stop();
    else
        scheduleStep();
}

void PreviewPump::scheduleStep()
{
    if (m_running && !m_paused)
        m_timer.start();
}

void PreviewPump::runStep()
{
    if (!m_running || m_paused)
        return;
    if (m_finished()) {
        m_running = false;
        Q_EMIT ended();
        return;
    }
    m_step();
    // The step may have stopped the pump (an error, the window closing).
    scheduleStep();
}

} // namespace pelmora
