#pragma once

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

#include <functional>

namespace pelmora::test {

// Answers the print dialog a window opens while it lives: `choose` (if any)
// sets its controls, then OK, or Cancel when `accept` is false. `shown`
// counts the dialogs answered.
class PrintDialogs : public QObject
{
public:
    explicit PrintDialogs(std::function<void(QPrintDialog &)> choose = {}, bool accept = true)
        : m_choose(std::move(choose)), m_accept(accept)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenDialog(); });
        m_timer.start(20);
    }

    int shown = 0;

private:
    void answerOpenDialog()
    {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++shown;
        if (m_choose)
            m_choose(*dialog);
        if (m_accept)
            dialog->accept();
        else
            dialog->reject();
    }

    std::function<void(QPrintDialog &)> m_choose;
    bool m_accept;
    QTimer m_timer;
};

} // namespace pelmora::test
