/*
 * Builds the guardian picker on GuardianWindow, with a read-only form, no return to the full list
 * when a search has no hits, and choose and cancel buttons. Button1Click accepts only when a
 * guardian row is current and keeps its key. pick runs the window through launchWindow and returns
 * that key, or a null QVariant when the dialog was not accepted.
 */
#include "records/windows/TForm_Select_Parent.h"
#include "windows/LaunchWindow.h"
#include "records/RecordCursor.h"
#include "records/windows/GuardianWindowTexts.h"
#include "windows/RecordPane.h"
#include "widgets/DataGrid.h"
#include "widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pelmora {

using namespace guardianTexts;

TForm_Select_Parent::TForm_Select_Parent(DataSession &session, QWidget *parent)
    : GuardianWindow(session, PickerCaption, parent)
{
    setObjectName(QStringLiteral("TForm_Select_Parent"));
    auto *choose = new QPushButton(QString::fromUtf8(Choose), this);
    auto *cancel = new QPushButton(QString::fromUtf8(Cancel), this);
    // With auto-default off, neither button becomes the dialog's default, so Enter in the search
    // or grid does not press one.
    for (QPushButton *b : {choose, cancel})
        b->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &TForm_Select_Parent::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    // No extra box is added below the guardians, only the button row.
    arrange(nullptr, buttons);
    m_guardians->form()->setReadOnly(true);
    setNoHitRestoresList(false);
    ExecuteSQL(Trigger::Shown);
    m_guardians->grid()->setFocus();
}

void TForm_Select_Parent::Button1Click()
{
    const QVariant id = m_guardians->cursor()->currentKey();
    // A null key means no current guardian row; the message is shown and the dialog stays open.
    if (id.isNull()) {
        showMessage(QString::fromUtf8(NothingChosen));
        return;
    }
    m_parentId = id;
    accept();
}

QVariant TForm_Select_Parent::pick(DataSession &session, QWidget *parent)
{
    QVariant chosen;
    // Stays null unless the finish callback sees QDialog::Accepted and copies the chosen key.
    launchWindow<TForm_Select_Parent>([&] { return new TForm_Select_Parent(session, parent); },
                                      [](TForm_Select_Parent &) {},
                                      [&](TForm_Select_Parent &w, int result) {
                                          if (result == QDialog::Accepted)
                                              chosen = w.parentId();
                                      });
    return chosen;
}

} // namespace pelmora
