#pragma once

#include <QString>

namespace pelmora {

// The LibreOffice user profile an engine start runs with. A fresh profile
// costs LibreOffice a second start (it restarts itself once it has made
// one), so each user keeps one under the cache folder
// ($XDG_CACHE_HOME/pelmora/lo-profile, owner-only), made once. LibreOffice
// hands a second instance on one profile over to the first, so the kept
// profile serves one engine at a time: whoever finds it in use (another
// Pelmora, the desktop's resident engine) gets a fresh profile in its own
// work folder instead, as every start had before.
class EngineProfile
{
public:
    // The kept profile when it is free (held until this object goes), else
    // a fresh one made in `fallbackFolder`. Throws pelmora::Error when no
    // profile can be made.
    explicit EngineProfile(const QString &fallbackFolder);
    ~EngineProfile();
    EngineProfile(const EngineProfile &) = delete;
    EngineProfile &operator=(const EngineProfile &) = delete;

    QString folder() const { return m_folder; }
    // The value of LibreOffice's -env:UserInstallation.
    QString url() const;
    bool isKept() const { return m_lock >= 0; }

    // Where each user's profile is kept.
    static QString keptFolder();

private:
    QString m_folder;
    int m_lock = -1;
};

} // namespace pelmora
