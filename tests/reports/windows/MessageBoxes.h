#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace pelmora::test {

// Answers the message boxes a window shows while it lives: records their
// texts and presses the given button (or the default one), so a command
// under test runs to its end.
class MessageBoxes : public QObject
{
public:
    explicit MessageBoxes(QMessageBox::StandardButton answer = QMessageBox::NoButton) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_timer.start(20);
    }

    QStringList texts;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        QAbstractButton *button = m_answer != QMessageBox::NoButton ? box->button(m_answer) : nullptr;
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

} // namespace pelmora::test
