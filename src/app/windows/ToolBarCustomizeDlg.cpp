/*
 * Lets the user pick and order the tool bar's commands in a checkable list. fill() builds the list
 * from the menu actions and the current tool bar names, the up and down buttons or dragging
 * reorder it, and chosen() reads back the checked names from top to bottom. Each item keeps its
 * action's object name under NameRole, so the result does not depend on the text shown.
 */
#include "app/windows/ToolBarCustomizeDlg.h"

#include "app/windows/MainWindowTexts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pelmora {

namespace {
constexpr int NameRole = Qt::UserRole;
}

ToolBarCustomizeDlg::ToolBarCustomizeDlg(const QList<QAction *> &actions, const QStringList &shown,
                                         const QStringList &defaults, QWidget *parent)
    : QDialog(parent), m_actions(actions), m_defaults(defaults), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ToolBarCustomizeDlg"));
    setWindowTitle(mainTexts::CustomizeCaption);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setIconSize(QSize(20, 20));

    auto *up = new QPushButton(mainTexts::MoveUp, this);
    auto *down = new QPushButton(mainTexts::MoveDown, this);
    auto *reset = new QPushButton(mainTexts::RestoreDefaults, this);
    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(1); });
    // Restoring the defaults rebuilds the whole list and drops any checks and moves made so far;
    // Cancel still discards the result.
    connect(reset, &QPushButton::clicked, this, [this] { fill(m_defaults); });

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(mainTexts::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(mainTexts::Cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(mainTexts::CustomizeHint, this), 0, 0, 1, 2);
    layout->addWidget(m_list, 1, 0, 4, 1);
    layout->addWidget(up, 1, 1);
    layout->addWidget(down, 2, 1);
    layout->addWidget(reset, 3, 1);
    // The list spans rows 1 to 4 while the buttons sit in rows 1 to 3; stretching row 4 keeps the
    // buttons together at the top.
    layout->setRowStretch(4, 1);
    layout->addWidget(buttons, 5, 0, 1, 2);
    resize(440, 580);
    fill(shown);
}

void ToolBarCustomizeDlg::fill(const QStringList &shown)
{
    m_list->clear();
    auto add = [this](QAction *a, bool checked) {
        // Removing '&' drops the mnemonic markers, so "&Open" is listed as "Open".
        auto *item = new QListWidgetItem(a->icon(), a->text().remove(QLatin1Char('&')), m_list);
        item->setData(NameRole, a->objectName());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    };
    // The tool bar's own order first, then the rest in menu order.
    for (const QString &name : shown)
        for (QAction *a : std::as_const(m_actions))
            if (a->objectName() == name)
                add(a, true);
    // The loop above skips a name that no action has and adds an action twice if its name appears
    // twice in shown; here every action not named in shown is appended unchecked.
    for (QAction *a : std::as_const(m_actions))
        if (!shown.contains(a->objectName()))
            add(a, false);
}

void ToolBarCustomizeDlg::move(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // currentRow() is -1 with nothing selected; with 5 items, moving row 4 down gives target 5 and
    // does nothing.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentRow(target);
}

QStringList ToolBarCustomizeDlg::chosen() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            names << m_list->item(i)->data(NameRole).toString();
    return names;
}

} // namespace pelmora
