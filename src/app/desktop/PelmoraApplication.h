#pragma once

#include <QApplication>

namespace pelmora {

// The desktop program's application object. An error that a window's
// handler lets escape is shown in the application's error box, and the
// program goes on: the step in progress stops, what was stored stays.
class PelmoraApplication : public QApplication
{
    Q_OBJECT
public:
    PelmoraApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    static void showErrorBox(const QString &message);

private:
    bool m_showingError = false;
};

} // namespace pelmora
