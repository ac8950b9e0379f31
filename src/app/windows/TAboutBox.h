#pragma once

#include <QDialog>

class QLabel;

namespace pelmora {

// "バージョン情報": the program's icon, name and version, and its notices.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void setVersion(const QString &versionText);
    QString version() const;

private:
    QLabel *m_version;
};

} // namespace pelmora
