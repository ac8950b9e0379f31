// What the desktop program sets up before its first window: Qt's own
// Japanese texts on standard buttons and dialogs, and the interface font.
#include "app/startup/InterfaceSetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace pelmora;

class TestInterfaceSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardTextsAreJapanese()
    {
        QDialogButtonBox before(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QVERIFY(before.button(QDialogButtonBox::Yes)->text().contains(QStringLiteral("Yes")));

        QVERIFY(installQtTranslations());
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QVERIFY2(buttons.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("はい")),
                 qPrintable(buttons.button(QDialogButtonBox::Yes)->text()));
        QVERIFY(buttons.button(QDialogButtonBox::No)->text().startsWith(QStringLiteral("いいえ")));
        QVERIFY(buttons.button(QDialogButtonBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));

        // The question a report window asks when there is no printer.
        QMessageBox question(QMessageBox::Question, QStringLiteral("Pelmora"), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
        QVERIFY(question.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));

        // Qt's own file dialog, as the import and the PDF save show it.
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptOpen);
        const QList<QPushButton *> shown = files.findChildren<QPushButton *>();
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [](const QPushButton *b) { return b->text().startsWith(QStringLiteral("開く")); }));
    }

    void localeAndFileTypesAreJapanese()
    {
        installJapaneseLocale();
        installQtTranslations();
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat), QStringLiteral("2026/12/14"));
        // The file dialog's type column.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("フォルダ"));
    }

    void interfaceFontIsTheUdGothic()
    {
        installUiFonts();
        const QFont font = QApplication::font();
        QVERIFY2(font.families().value(0).contains(QStringLiteral("PGothic")), qPrintable(font.families().join(u',')));
        QCOMPARE(QFontInfo(font).family(), font.families().value(0));
    }
};

QTEST_MAIN(TestInterfaceSetup)
#include "tst_interface_setup.moc"
