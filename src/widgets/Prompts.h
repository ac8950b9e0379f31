#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace pelmora {

// The message and confirmation boxes of the windows and shared widgets, in
// one place. Tests replace the handlers so that no box waits for a click.
struct Prompts
{
    std::function<void(QWidget *parent, const QString &text)> warn;
    std::function<void(QWidget *parent, const QString &text)> inform;
    std::function<bool(QWidget *parent, const QString &text)> confirm;   // true for はい
};

Prompts &prompts();

inline void warn(QWidget *parent, const QString &text) { prompts().warn(parent, text); }
inline void inform(QWidget *parent, const QString &text) { prompts().inform(parent, text); }
inline bool confirm(QWidget *parent, const QString &text) { return prompts().confirm(parent, text); }

} // namespace pelmora
