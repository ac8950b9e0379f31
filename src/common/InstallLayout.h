#pragma once

#include <QString>

namespace pelmora {

// Where an installed Pelmora keeps its files, from the install prefix the
// build was configured with (/usr for the Debian package): the programs,
// the built-in templates and the machine's own settings and templates.
struct InstallLayout
{
    QString binDir;      // /usr/bin
    QString templateDir; // /usr/share/pelmora/templates
    QString configDir;   // /etc/pelmora

    static InstallLayout compiledIn();

    // Whether programs in `executableDir` are the installed ones: they lie
    // in binDir and the built-in templates are where the install put them.
    // A build tree never is, whatever prefix it was configured with.
    bool holds(const QString &executableDir) const;

    // Templates the machine's administrator supplies for every user.
    QString systemTemplateDir() const;
    // The machine's settings file (see ProgramFolder).
    QString systemSettingsFile() const;
};

} // namespace pelmora
