#pragma once

#include "common/NavigationTarget.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace pelmora {

// The record navigator: First, Prior, Next, Last, Insert, Delete, Edit,
// Post, Cancel and Refresh, with Japanese hints; a window shows any subset
// and may hide Delete while a record must not be deleted. Delete asks for
// confirmation. clicked() follows each action the target carried out, so a
// window can move the focus after Insert or Edit; a refused one sends none.
class DataNavigator : public QWidget
{
    Q_OBJECT
public:
    enum Button {
        First = 0x1,
        Prior = 0x2,
        Next = 0x4,
        Last = 0x8,
        Insert = 0x10,
        Delete = 0x20,
        Edit = 0x40,
        Post = 0x80,
        Cancel = 0x100,
        Refresh = 0x200,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)
    static constexpr Buttons AllButtons = Buttons(0x3FF);

    explicit DataNavigator(Buttons visible = AllButtons, QWidget *parent = nullptr);

    void setTarget(NavigationTarget *target);
    void setVisibleButtons(Buttons visible);
    void setDeleteHidden(bool hidden);

    QToolButton *button(Button which) const { return m_buttons.value(which); }

    // Does what a click on the button does (with the confirmation of Delete).
    void click(Button which);

Q_SIGNALS:
    void clicked(pelmora::DataNavigator::Button which);

private:
    bool act(Button which);   // false when the target refused
    void updateButtons();

    QHash<Button, QToolButton *> m_buttons;
    QPointer<NavigationTarget> m_target;
    Buttons m_visible;
    bool m_deleteHidden = false;
};

} // namespace pelmora

Q_DECLARE_OPERATORS_FOR_FLAGS(pelmora::DataNavigator::Buttons)
