#pragma once

#include <QStatusBar>

namespace pelmora {

// A status bar whose message is never cut at the window's edge: a long one
// (an import's counts and its backup's path) wraps onto further lines and
// the bar grows to hold them. Meant for bars without widgets of their own.
class WrappingStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit WrappingStatusBar(QWidget *parent = nullptr);

    // The lines the message takes at the bar's width.
    int messageLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect messageRect() const;
    void fitHeight();
};

} // namespace pelmora
