#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace pelmora {

// The "検索" box of the search windows: a keyword edit (Japanese input on),
// 検索 and 絞込解除. Moving into the edit empties it. Enter in the edit or
// 検索 asks for a search when a keyword is typed, and Enter goes no further;
// 絞込解除 asks for the whole list and is enabled only while a search
// filters it (setFiltered).
class KeywordSearchBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit KeywordSearchBox(QWidget *parent = nullptr);

    QLineEdit *keywordEdit() const { return m_keyword; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *clearButton() const { return m_clear; }
    QString keyword() const;

    void setFiltered(bool filtered);

Q_SIGNALS:
    void searchRequested();
    void clearRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestSearch();

    QLineEdit *m_keyword;
    QPushButton *m_search;
    QPushButton *m_clear;
};

} // namespace pelmora
