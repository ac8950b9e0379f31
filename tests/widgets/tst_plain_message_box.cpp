// Message boxes show their text as typed: a value that looks like markup
// (a name from a CSV file, "<b>x</b>") appears literally in every kind of box.
#include "widgets/PlainMessageBox.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace pelmora;

Q_DECLARE_METATYPE(std::function<void(const QString &)>)

class TestPlainMessageBox : public QObject
{
    Q_OBJECT

    struct Seen
    {
        bool opened = false;
        Qt::TextFormat format = Qt::AutoText;
        QString text;
    };

    // Reads the text label of the box that opens next, then closes the box.
    static void readNextBox(Seen &seen)
    {
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            seen = {true, label->textFormat(), label->text()};
            box->done(0);
        });
    }

private Q_SLOTS:
    void markupShowsLiterally_data()
    {
        QTest::addColumn<std::function<void(const QString &)>>("open");
        using Open = std::function<void(const QString &)>;
        QTest::newRow("warn") << Open([](const QString &t) { warn(nullptr, t); });
        QTest::newRow("inform") << Open([](const QString &t) { inform(nullptr, t); });
        QTest::newRow("confirm") << Open([](const QString &t) { confirm(nullptr, t); });
        QTest::newRow("error box") << Open([](const QString &t) {
            showMessageBox(nullptr, QMessageBox::Critical, QStringLiteral("Pelmora"), t);
        });
        QTest::newRow("box with own buttons") << Open([](const QString &t) {
            PlainMessageBox box(QMessageBox::Question, QStringLiteral("Pelmora"), t, QMessageBox::Cancel);
            box.addButton(QStringLiteral("すべて"), QMessageBox::AcceptRole);
            box.exec();
        });
    }
    void markupShowsLiterally()
    {
        QFETCH(std::function<void(const QString &)>, open);
        const QString text = QStringLiteral("「<b>x</b>」を取り込めません。\n2行目 &amp; <i>");
        Seen seen;
        readNextBox(seen);
        open(text);
        QVERIFY(seen.opened);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, text);
    }

    // Every question (a whole class's runs too) answers as Qt's own boxes
    // do: はい(Y) / いいえ(N), Y and N on the keyboard.
    void questionsAnswerWithYAndN()
    {
        QStringList buttons;
        QTimer::singleShot(0, [&buttons] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (const QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
                buttons << box->button(b)->text();
            QTest::keyClick(box, Qt::Key_Y);
        });
        QVERIFY(confirm(nullptr, QStringLiteral("次の児童生徒の印刷を続けますか？")));
        QCOMPARE(buttons, QStringList({QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
    }
};

QTEST_MAIN(TestPlainMessageBox)
#include "tst_plain_message_box.moc"
