#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace pelmora {

// "ユーザー認証": asks for the user's or the administrator's password. A wrong
// entry is told and the dialog stays open for another try, as often as the
// user likes; only キャンセル or the close box give up.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    // word: "管理者" or "利用者"; the label reads "管理者パスワードの入力".
    void setWord(const QString &word);
    // Compares the typed text with the stored password (its hash).
    void setExpected(std::function<bool(const QString &)> accepts);

    QLineEdit *passwordEdit() const { return m_edit; }

    void done(int result) override;

    // Opens the dialog; true when the right password was given.
    static bool CheckPassword(QWidget *owner, const QString &word, std::function<bool(const QString &)> accepts);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_label;
    QLineEdit *m_edit;
    std::function<bool(const QString &)> m_accepts;
};

} // namespace pelmora
