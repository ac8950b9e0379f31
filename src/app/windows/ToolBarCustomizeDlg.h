#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QAction;
class QListWidget;

namespace pelmora {

// ツール → カスタマイズ: which menu commands the tool bar shows, and in
// which order. The checked items, top to bottom, are the new tool bar.
class ToolBarCustomizeDlg : public QDialog
{
    Q_OBJECT
public:
    // actions: every command a menu offers, in menu order; shown: the
    // names on the tool bar now; defaults: the layout 初期状態に戻す restores.
    ToolBarCustomizeDlg(const QList<QAction *> &actions, const QStringList &shown, const QStringList &defaults,
                        QWidget *parent = nullptr);

    QStringList chosen() const;
    QListWidget *list() const { return m_list; }

private:
    void fill(const QStringList &shown);
    void move(int step);

    QList<QAction *> m_actions;
    QStringList m_defaults;
    QListWidget *m_list;
};

} // namespace pelmora
