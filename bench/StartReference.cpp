// pelmora-start-reference: the floor of the desktop program's start, for
// pelmora-bench. A plain Qt program that shows a main window and then a
// modal dialog with a password field, and nothing else: with
// PELMORA_BENCH_EXIT_AT_PASSWORD set it prints the monotonic clock
// (microseconds) when the dialog is shown and ends there, as pelmora does.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class PasswordDialog : public QDialog
{
public:
    explicit PasswordDialog(QWidget *parent) : QDialog(parent)
    {
        auto *edit = new QLineEdit(this);
        edit->setEchoMode(QLineEdit::Password);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("パスワードの入力"), this));
        layout->addWidget(edit);
        layout->addWidget(buttons);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        if (!qEnvironmentVariableIsSet("PELMORA_BENCH_EXIT_AT_PASSWORD"))
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    PasswordDialog dialog(&window);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
