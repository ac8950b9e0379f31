#pragma once

#include <QString>

namespace pelmora::bench {

// One line of the benchmark's report: a figure and, where there is one, its target.
void report(const QString &what, double ms, double targetMs = 0);
void note(const QString &text);

// Median of `runs` timings of f, in milliseconds.
template <typename F>
double medianMs(int runs, F &&f);

} // namespace pelmora::bench

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

template <typename F>
double pelmora::bench::medianMs(int runs, F &&f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
