#pragma once

#include <QDialog>
#include <functional>

namespace pelmora {

class KeywordSearchBox;

// The dialog a record window is built on (with its RecordPanes): closing
// posts what is pending first, and a refused post keeps the window open
// with the message, so nothing typed is lost. A window with a keyword
// search over its list adds the search box here.
class RecordWindow : public QDialog
{
    Q_OBJECT
public:
    // What set a list query off: a search narrows the list, the rest show it whole.
    enum class Trigger { Shown, Search, ClearFilter };

    // Posts what is pending; false when a post was refused.
    virtual bool FormClose() = 0;

    KeywordSearchBox *searchBox() const { return m_searchBox; }

public Q_SLOTS:
    void reject() override;

protected:
    explicit RecordWindow(QWidget *parent, Qt::WindowFlags flags = {});

    // The search box ("検索" / "絞込解除"); both run `query` with their trigger.
    KeywordSearchBox *addSearchBox(QWidget *parent, std::function<void(Trigger)> query);
    void showMessage(const QString &message);

private:
    KeywordSearchBox *m_searchBox = nullptr;
};

} // namespace pelmora
