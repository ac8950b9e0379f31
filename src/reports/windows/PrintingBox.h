#pragma once

#include <QDialog>

namespace pelmora {

// "Now Printing...": stays on top of the other windows while a job runs
// and comes back to the front whenever it loses the focus.
class PrintingBox : public QDialog
{
    Q_OBJECT
public:
    explicit PrintingBox(QWidget *parent = nullptr);

    // Shows the box unless it is shown already, and paints it at once.
    void showNow();

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace pelmora
