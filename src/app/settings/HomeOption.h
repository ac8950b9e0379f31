#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// "--home DIR" (or "--home=DIR") names the program folder. The desktop
// program and the command-line tool read it the same way.
struct HomeOption
{
    QString home;       // empty when not given
    QStringList rest;   // the other arguments, in order
};

// Takes the option out of the arguments (without the program name); throws
// pelmora::Error when DIR is missing.
HomeOption takeHomeOption(const QStringList &arguments);

} // namespace pelmora
