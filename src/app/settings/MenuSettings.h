#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// The layout of the main window's tool bar, kept in the file "MenuSettings"
// in the program folder (INI form): the names of the actions it shows, in
// order. A missing or unreadable file gives the default layout.
class MenuSettings
{
public:
    static constexpr const char *FileName = "MenuSettings";

    explicit MenuSettings(const QString &programFolder);

    QString filePath() const { return m_file; }

    // The stored action names, or defaults when nothing is stored. Names the
    // program no longer knows are left to the caller to skip.
    QStringList toolBarActions(const QStringList &defaults) const;
    // Throws pelmora::Error when the file cannot be written.
    void setToolBarActions(const QStringList &actions);

private:
    QString m_file;
};

} // namespace pelmora
