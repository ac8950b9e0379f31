// The shared edits on their own: reading capture from input-method events,
// era date input, input kept within a field's width, lookup drop-downs, the
// photo frame and the navigator.
#include "common/NavigationTarget.h"
#include "widgets/DataNavigator.h"
#include "widgets/EraDateEdit.h"
#include "widgets/FieldWidth.h"
#include "widgets/InputMode.h"
#include "widgets/KeywordSearchBox.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"
#include "widgets/PhotoFrame.h"
#include "widgets/Prompts.h"
#include "widgets/WrappingStatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace pelmora;

namespace {

// One step of typing with the input method: the composition shown, then
// (maybe) what is committed.
struct ImeStep
{
    // The text being composed, sent as the event's preedit string. An empty one clears the
    // composition.
    QString preedit;
    // A null string means nothing is committed in this step. An empty but non-null string would
    // still be set as the commit.
    QString commit;
};

// Sends one QInputMethodEvent per step, in order, to stand in for an input method, with no
// attributes such as a cursor or formatting.
void sendIme(QWidget *w, const QList<ImeStep> &steps)
{
    for (const ImeStep &s : steps) {
        QInputMethodEvent e(s.preedit, {});
        // A commit is set only when given, so a step made of a preedit alone shows composition
        // without changing the text.
        if (!s.commit.isNull())
            e.setCommitString(s.commit);
        QApplication::sendEvent(w, &e);
    }
}

// A list of `count` records for the navigator, with a log of what it was asked.
class FakeTarget : public NavigationTarget
{
public:
    // The record count. The navigator sees it through count(), and remove() lowers it by one.
    int rows = 3;
    int at = 0;
    bool editing = false;
    QStringList log;

    int count() const override { return rows; }
    // With no rows there is no current record, reported as -1.
    int current() const override { return rows ? at : -1; }
    bool isEditing() const override { return editing; }
    bool isInserting() const override { return false; }
    // Each action appends a word to log and, where state changes, emits stateChanged, so the
    // navigator refreshes its buttons the way it would for real data.
    bool moveTo(int row) override { log << QStringLiteral("move %1").arg(row); at = row; Q_EMIT stateChanged(); return true; }
    bool insert() override { log << QStringLiteral("insert"); editing = true; Q_EMIT stateChanged(); return true; }
    bool edit() override { log << QStringLiteral("edit"); editing = true; Q_EMIT stateChanged(); return true; }
    // Only the count drops. The position at is left as it was.
    bool remove() override { log << QStringLiteral("remove"); --rows; Q_EMIT stateChanged(); return true; }
    bool post() override { log << QStringLiteral("post"); editing = false; Q_EMIT stateChanged(); return true; }
    void cancel() override { log << QStringLiteral("cancel"); editing = false; Q_EMIT stateChanged(); }
    // Refresh logs only and emits no stateChanged.
    bool refresh() override { log << QStringLiteral("refresh"); return true; }
};

// A solid image of the given size, used where only dimensions matter.
QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Encodes the image as PNG bytes, the form a photo source returns.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Covers each edit on its own. The prompt hooks are replaced so that warnings and questions are
// recorded instead of shown.
class TestWidgetsEdits : public QObject
{
    Q_OBJECT

    QStringList m_warnings;
    // The answer the replaced confirm hook gives, switched per test to take both branches.
    bool m_confirmAnswer = true;
    QStringList m_questions;

private Q_SLOTS:
    // QtTest calls init before each test function, so every test starts with no recorded prompts,
    // and no modal box can block the run.
    void init()
    {
        m_warnings.clear();
        m_questions.clear();
        prompts().warn = [this](QWidget *, const QString &t) { m_warnings << t; };
        prompts().confirm = [this](QWidget *, const QString &t) { m_questions << t; return m_confirmAnswer; };
    }

    void readingCapture_data()
    {
        QTest::addColumn<QList<ImeStep>>("steps");
        QTest::addColumn<QString>("readingBefore");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reading");

        // Typing やまだ letter by letter, converting it to 山田 while still composing, then committing.
        // The reading must come from the last kana composition before conversion, not from the
        // committed kanji.
        const QList<ImeStep> yamada{{QStringLiteral("y"), {}}, {QStringLiteral("や"), {}}, {QStringLiteral("やm"), {}},
                                    {QStringLiteral("やま"), {}}, {QStringLiteral("やまだ"), {}},
                                    {QStringLiteral("山田"), {}}, {QString(), QStringLiteral("山田")}};
        QTest::newRow("conversion: the kana before it") << yamada << QString() << 0 << QStringLiteral("山田")
                                                         << QStringLiteral("やまだ");
        // Katakana and half-width katakana compositions are captured as hiragana readings.
        QTest::newRow("katakana typed: hiragana reading")
            << QList<ImeStep>{{QStringLiteral("ヤマダ"), {}}, {QString(), QStringLiteral("山田")}} << QString() << 0
            << QStringLiteral("山田") << QStringLiteral("やまだ");
        QTest::newRow("half-width katakana")
            << QList<ImeStep>{{QStringLiteral("ﾀﾛｳ"), {}}, {QString(), QStringLiteral("太郎")}} << QString() << 0
            << QStringLiteral("太郎") << QStringLiteral("たろう");
        QTest::newRow("kana committed as they are")
            << QList<ImeStep>{{QStringLiteral("さくら"), {}}, {QString(), QStringLiteral("さくら")}} << QString() << 0
            << QStringLiteral("さくら") << QStringLiteral("さくら");
        QTest::newRow("blanks around the kana are trimmed")
            << QList<ImeStep>{{QStringLiteral("　はなこ "), {}}, {QString(), QStringLiteral("花子")}} << QString() << 0
            << QStringLiteral("花子") << QStringLiteral("はなこ");
        QTest::newRow("a committed blank adds a full-width blank")
            << QList<ImeStep>{{QString(), QStringLiteral(" ")}} << QStringLiteral("やまだ") << 3 << QStringLiteral(" ")
            << QStringLiteral("やまだ　");
        // The captured kana go in at the reading edit's cursor: やまだ|はなこ with cursor 3 gives
        // やまだたろうはなこ.
        QTest::newRow("inserted at the reading's cursor")
            << QList<ImeStep>{{QStringLiteral("たろう"), {}}, {QString(), QStringLiteral("太郎")}}
            << QStringLiteral("やまだはなこ") << 3 << QStringLiteral("太郎") << QStringLiteral("やまだたろうはなこ");
        // The empty preedit in the middle step ends the composition, so the later commit of 山 has
        // no kana behind it and the reading stays empty.
        QTest::newRow("a dropped composition leaves no reading")
            << QList<ImeStep>{{QStringLiteral("やま"), {}}, {QString(), {}}, {QString(), QStringLiteral("山")}}
            << QString() << 0 << QStringLiteral("山") << QString();
    }

    void readingCapture()
    {
        QFETCH(QList<ImeStep>, steps);
        QFETCH(QString, readingBefore);
        QFETCH(int, cursor);
        QFETCH(QString, name);
        QFETCH(QString, reading);

        NameEdit edit;
        QLineEdit yomi;
        yomi.setText(readingBefore);
        yomi.setCursorPosition(cursor);
        edit.setReadingEdit(&yomi);
        QSignalSpy captured(&edit, &NameEdit::readingCaptured);
        sendIme(&edit, steps);

        QCOMPARE(edit.text(), name);
        QCOMPARE(yomi.text(), reading);
        // readingCaptured fires once when the reading changes and not at all when it stays as
        // before.
        QCOMPARE(captured.count(), reading == readingBefore ? 0 : 1);
        // The capture must leave the name edit open to the input method and the reading edit
        // editable.
        QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!yomi.isReadOnly());
    }

    void inputModes()
    {
        QLineEdit code, name, number;
        applyInputMode(&code, InputMode::Latin);
        applyInputMode(&name, InputMode::Japanese);
        applyInputMode(&number, InputMode::Numbers);
        // Latin mode turns the input method off and prefers Latin. Numbers mode also turns it off,
        // and inputModeOf reads back the mode that was set.
        QVERIFY(!code.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(code.inputMethodHints().testFlag(Qt::ImhPreferLatin));
        QVERIFY(name.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!number.testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(inputModeOf(&number), InputMode::Numbers);
        QCOMPARE(inputModeOf(&name), InputMode::Japanese);
    }

    void eraDateInput_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");

        // DatePrecision is passed through the table as int and cast back in the test.
        const int day = int(DatePrecision::Day), ym = int(DatePrecision::YearMonth), y = int(DatePrecision::Year);
        const QDate april(2026, 4, 1);
        QTest::newRow("western") << day << QStringLiteral("2026/4/1") << april << QStringLiteral("令和8年4月1日");
        QTest::newRow("era") << day << QStringLiteral("令和8年4月1日") << april << QStringLiteral("令和8年4月1日");
        QTest::newRow("letter") << day << QStringLiteral("R8.4.1") << april << QStringLiteral("令和8年4月1日");
        QTest::newRow("heisei") << day << QStringLiteral("H15.4.1") << QDate(2003, 4, 1) << QStringLiteral("平成15年4月1日");
        QTest::newRow("full width") << day << QStringLiteral("２０２６／４／１") << april << QStringLiteral("令和8年4月1日");
        QTest::newRow("empty") << day << QString() << QDate() << QString();
        QTest::newRow("year-month western") << ym << QStringLiteral("2026/4") << april << QStringLiteral("令和8年4月");
        QTest::newRow("year-month era") << ym << QStringLiteral("平成15年4月") << QDate(2003, 4, 1) << QStringLiteral("平成15年4月");
        QTest::newRow("year-month letter") << ym << QStringLiteral("H15.4") << QDate(2003, 4, 1) << QStringLiteral("平成15年4月");
        // At year-month precision a typed day is dropped to the first of the month: 2026/4/20 is
        // stored as 2026-04-01. At year precision the date is January 1.
        QTest::newRow("year-month from a day") << ym << QStringLiteral("2026/4/20") << april << QStringLiteral("令和8年4月");
        QTest::newRow("year") << y << QStringLiteral("2026") << QDate(2026, 1, 1) << QStringLiteral("令和8年");
        // The first year of an era stores the era's first day, 2019-05-01 for 令和元年, and 平成元年1月
        // gives 1989-01-08. Both are shown with 1 rather than 元.
        QTest::newRow("year era, first year") << y << QStringLiteral("令和元年") << QDate(2019, 5, 1) << QStringLiteral("令和1年");
        QTest::newRow("year-month in the era's first month")
            << ym << QStringLiteral("平成元年1月") << QDate(1989, 1, 8) << QStringLiteral("平成1年1月");
    }

    void eraDateInput()
    {
        QFETCH(int, precision);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(QString, shown);

        EraDateEdit edit(nullptr, DatePrecision(precision));
        // A stored date before typing makes the empty row show clearing, and it gives the
        // dateAccepted spy a change to count.
        edit.setDate(QDate(1999, 9, 9));
        QSignalSpy accepted(&edit, &EraDateEdit::dateAccepted);
        edit.setText(typed);
        QVERIFY(edit.acceptInput());
        QCOMPARE(edit.date(), date);
        QCOMPARE(edit.text(), shown);
        // An empty entry leaves dateValue null rather than holding an invalid date.
        QCOMPARE(edit.dateValue().isNull(), !date.isValid());
        QCOMPARE(accepted.count(), 1);
        // Accepted input must raise no warning through the replaced hook.
        QVERIFY(m_warnings.isEmpty());
    }

    void eraDateRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("30 February") << QStringLiteral("2026/2/30") << QStringLiteral("正しい日付ではありません");
        QTest::newRow("era year 0") << QStringLiteral("H0.4.1") << QStringLiteral("正しい日付ではありません");
        QTest::newRow("no date form") << QStringLiteral("あした") << QStringLiteral("日付として読めません");
    }

    void eraDateRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, inMessage);

        EraDateEdit edit;
        edit.setDate(QDate(2020, 5, 1));
        edit.setText(typed);
        // Before the edit is left the value is still the stored date.
        QCOMPARE(edit.dateValue().toDate(), QDate(2020, 5, 1));
        // Refusal returns false, warns once with the reason, and puts back both the stored date
        // and its era text 令和2年5月1日.
        QVERIFY(!edit.acceptInput());
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(inMessage), qPrintable(m_warnings.first()));
        QCOMPARE(edit.date(), QDate(2020, 5, 1));
        QCOMPARE(edit.text(), QStringLiteral("令和2年5月1日"));
    }

    void eraDateEnterMovesOn()
    {
        QWidget form;
        auto *date = new EraDateEdit(&form);
        auto *next = new QLineEdit(&form);
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(date);
        layout->addWidget(next);
        form.show();
        QApplication::setActiveWindow(&form);
        date->setFocus();
        // Focus checks need the window to be active first, or hasFocus would fail whatever the
        // edit did.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        date->setText(QStringLiteral("2026/2/30"));
        // Return runs the same acceptance. Refused text keeps focus and warns, and accepted text
        // moves focus to the next widget.
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(date->hasFocus());   // refused: stays
        QCOMPARE(m_warnings.size(), 1);

        date->setText(QStringLiteral("R8.4.1"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(date->date(), QDate(2026, 4, 1));
        QVERIFY(next->hasFocus());
    }

    void lookupComboStoresKey()
    {
        LookupCombo combo;
        combo.setChoices({{QStringLiteral("100"), QStringLiteral("山田 花子")}, {QStringLiteral("200"), QStringLiteral("佐藤 一郎")}});
        QSignalSpy chosen(&combo, &LookupCombo::keyChosen);
        // setKey chooses the matching display text without emitting keyChosen.
        combo.setKey(QStringLiteral("200"));
        QCOMPARE(combo.currentText(), QStringLiteral("佐藤 一郎"));
        QCOMPARE(chosen.count(), 0);   // only the user's choice is announced

        // Emitting activated stands in for a user's pick. It sets the key from the row and
        // announces it.
        Q_EMIT combo.activated(0);
        QCOMPARE(combo.key(), QVariant(QStringLiteral("100")));
        QCOMPARE(chosen.count(), 1);

        // Delete clears the key to a null QVariant, leaves no row selected and counts as a user
        // choice.
        QTest::keyClick(&combo, Qt::Key_Delete);
        QVERIFY(combo.key().isNull());
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(chosen.count(), 2);

        // A key that is not offered (a leader who left) is kept, shown empty.
        combo.setKey(7);
        // Choices set after a key that is not among them keep the key, and the shown text stays
        // empty.
        combo.setChoices({{1, QStringLiteral("3-1 山田 太郎")}});
        QCOMPARE(combo.key(), QVariant(7));
        QCOMPARE(combo.currentText(), QString());
        QCOMPARE(combo.maxVisibleItems(), 25);
    }

    void photoFrameLazyAndFitted()
    {
        PhotoFrame frame;
        frame.setLineWidth(2);
        // With a line width of 2 the contents are 129 − 2 × 2 = 125 pixels square.
        frame.resize(129, 129);
        const QSize client = frame.contentsRect().size();
        QCOMPARE(client, QSize(125, 125));

        int reads = 0;
        const QByteArray tall = png(picture(300, 400));
        // The source is only a callback. The counter shows when the frame actually calls it.
        frame.setPhotoSource([&] { ++reads; return tall; });
        QCOMPARE(reads, 0);   // display off: nothing read yet
        QVERIFY(frame.picture().isNull());

        // The double-click turns display on and reads the photo once.
        QTest::mouseDClick(&frame, Qt::LeftButton);
        QCOMPARE(reads, 1);
        const QRect fitted = frame.imageControl()->geometry().translated(-frame.contentsRect().topLeft());
        // A 300×400 photo fitted to 125 pixels of height is 300 × 125 / 400 = 93.75, so 93 wide,
        // centred at (125 − 93) / 2 = 16.
        QCOMPARE(fitted, QRect(16, 0, 93, 125));

        // A small photo is stretched to the control as it already was.
        frame.setPhotoSource([&] { ++reads; return png(picture(100, 80)); });
        frame.setDisplayOn(true);
        // By here the second source has been read once, and its smaller photo takes the same
        // geometry as before.
        QCOMPARE(reads, 2);
        QCOMPARE(frame.imageControl()->geometry().translated(-frame.contentsRect().topLeft()), QRect(16, 0, 93, 125));

        // With display on the next record's photo is read at once.
        frame.setPhotoSource([&] { ++reads; return tall; });
        // Setting a source while display is on reads it at once.
        QCOMPARE(reads, 3);
    }

    void photoFrameClipboard()
    {
        PhotoFrame frame;
        frame.resize(129, 129);
        frame.setPicture(picture(40, 30));
        // These key clicks go through the real system clipboard, so the copy and paste checks
        // share it with anything else running.
        QTest::keyClick(&frame, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(40, 30));

        QApplication::clipboard()->setImage(picture(640, 480));
        QSignalSpy pasted(&frame, &PhotoFrame::pasted);
        QTest::keyClick(&frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pasted.count(), 1);
        QCOMPARE(frame.picture().size(), QSize(640, 480));

        // With paste disabled, paste() does nothing, no signal is emitted and the count stays at
        // 1.
        frame.setPasteEnabled(false);
        frame.paste();
        QCOMPARE(pasted.count(), 1);
    }

    void navigatorButtons()
    {
        // Only the flagged buttons are visible, but button() still returns the others, hidden, so
        // the Refresh tooltip can be checked.
        DataNavigator nav(DataNavigator::First | DataNavigator::Next | DataNavigator::Delete | DataNavigator::Post);
        FakeTarget target;
        nav.setTarget(&target);
        nav.show();
        QVERIFY(nav.button(DataNavigator::First)->isVisible());
        QVERIFY(!nav.button(DataNavigator::Insert)->isVisible());
        QCOMPARE(nav.button(DataNavigator::Refresh)->toolTip(), QStringLiteral("データを最新の状態に更新"));
        // First is off at record 0 and Post is off while nothing is being edited. Both follow the
        // target's state.
        QVERIFY(!nav.button(DataNavigator::First)->isEnabled());   // at the first record
        QVERIFY(!nav.button(DataNavigator::Post)->isEnabled());    // nothing in edit

        nav.setDeleteHidden(true);
        QVERIFY(!nav.button(DataNavigator::Delete)->isVisible());
        nav.setDeleteHidden(false);
        QVERIFY(nav.button(DataNavigator::Delete)->isVisible());

        QSignalSpy clicked(&nav, &DataNavigator::clicked);
        // Next moves the target to row 1 and emits clicked once. Leaving record 0 enables First.
        nav.button(DataNavigator::Next)->click();
        QCOMPARE(target.at, 1);
        QVERIFY(nav.button(DataNavigator::First)->isEnabled());
        QCOMPARE(clicked.count(), 1);

        // Delete asks first; a No deletes nothing.
        m_confirmAnswer = false;
        // Delete asks through the confirm hook first. With a No it never calls remove.
        nav.button(DataNavigator::Delete)->click();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(!target.log.contains(QStringLiteral("remove")));
        m_confirmAnswer = true;
        nav.button(DataNavigator::Delete)->click();
        QVERIFY(target.log.contains(QStringLiteral("remove")));
        // With a Yes, remove runs and the fake's count drops from 3 to 2.
        QCOMPARE(target.rows, 2);

        // click() runs Edit even though its button is not among the visible ones. Editing then
        // enables Post.
        nav.click(DataNavigator::Edit);
        QVERIFY(nav.button(DataNavigator::Post)->isEnabled());
        nav.button(DataNavigator::Post)->click();
        QCOMPARE(target.log.last(), QStringLiteral("post"));
    }

    void widthLimitedInput_data()
    {
        // The limit counts CP932 bytes: one per half-width character and two per full-width one.
        QTest::addColumn<QString>("start");     // the text there, cursor at the end
        QTest::addColumn<QString>("how");       // keys, ime, paste
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        const QString kanji = QStringLiteral("漢字仮名交文書氏名住所番地");   // 13 full-width
        QTest::newRow("half-width keys stop at 20") << QString() << "keys" << QString(25, u'a') << QString(20, u'a');
        // Ten kanji take the whole 20 bytes, so the three after them are dropped.
        QTest::newRow("full-width commit cut at 10") << QString() << "ime" << kanji << kanji.left(10);
        // 19 bytes plus a two-byte kanji would make 21, so the kanji is refused whole rather than
        // split.
        QTest::newRow("a full-width character needs two bytes")
            << QString(19, u'a') << "ime" << QStringLiteral("漢") << QString(19, u'a');
        // Nine kanji take 18 bytes, so "ab" fills the last two and "c" is dropped.
        QTest::newRow("mixed") << kanji.left(9) << "keys" << QStringLiteral("abc") << kanji.left(9) + QStringLiteral("ab");
        QTest::newRow("half-width katakana take one byte")
            << QString() << "ime" << QString(22, QChar(0xFF71)) << QString(20, QChar(0xFF71));
        // The pasted text goes in after 山田 (4 bytes) and is cut to the 16 bytes left, 8 kanji.
        QTest::newRow("a pasted text is cut where it is seen") << QStringLiteral("山田") << "paste" << kanji
                                                                << QStringLiteral("山田") + kanji.left(8);
    }

    void widthLimitedInput()
    {
        QFETCH(QString, start);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QLineEdit edit;
        limitToFieldWidth(&edit, 20);
        edit.setText(start);
        if (how == QLatin1String("keys")) {
            QTest::keyClicks(&edit, input);
        } else if (how == QLatin1String("ime")) {
            // The composition is shown first and then committed, as an input method would do it.
            sendIme(&edit, {{input, QString()}, {QString(), input}});
        } else {
            QApplication::clipboard()->setText(input);
            edit.paste();
        }
        QCOMPARE(edit.text(), expected);

        // What is typed in the middle is what gives way; the end stays.
        edit.setText(QStringLiteral("ab") + QString(18, u'c'));
        edit.setCursorPosition(2);
        QTest::keyClicks(&edit, QStringLiteral("xy"));
        QCOMPARE(edit.text(), QStringLiteral("ab") + QString(18, u'c'));
    }

    // A status text longer than the window wraps and the bar grows to show
    // it whole; a short one keeps one line.
    void statusBarWrapsALongMessage()
    {
        QWidget window;
        auto *bar = new WrappingStatusBar(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addStretch();
        layout->addWidget(bar);
        window.resize(320, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->showMessage(QStringLiteral("3 人の新組を学級にしました。"));
        QCOMPARE(bar->messageLines(), 1);
        const int oneLine = bar->minimumHeight();
        const QString path = QStringLiteral("/home/school/pelmora/data/backup/20270331-154502-new-classes.db");
        bar->showMessage(QStringLiteral("3 人の新組を学級にしました。　バックアップを作成しました：") + path);
        QVERIFY2(bar->messageLines() >= 2, qPrintable(QString::number(bar->messageLines())));
        // Processing events lets the layout apply the bar's new height before it is measured.
        QCoreApplication::processEvents();
        // The bar must grow by at least one line over its one-line minimum and still keep within
        // the 320-pixel window.
        QVERIFY(bar->height() >= oneLine + bar->fontMetrics().lineSpacing());
        QVERIFY(bar->width() <= 320);
    }

    void keywordSearchBox()
    {
        QWidget form;
        auto *other = new QLineEdit(&form);
        auto *box = new KeywordSearchBox(&form);
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(other);
        layout->addWidget(box);
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus starts in the other edit, so moving into the keyword later is a real focus change.
        other->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy searches(box, &KeywordSearchBox::searchRequested);
        QSignalSpy clears(box, &KeywordSearchBox::clearRequested);

        // With no keyword, neither Return nor the search button asks for a search, and clear stays
        // disabled until a filter is set.
        QTest::keyClick(box->keywordEdit(), Qt::Key_Return);   // nothing typed: no search
        box->searchButton()->click();
        QCOMPARE(searches.count(), 0);
        QVERIFY(!box->clearButton()->isEnabled());

        box->keywordEdit()->setText(QStringLiteral("山田"));
        QTest::keyClick(box->keywordEdit(), Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
        // setFiltered(true) enables clear, and clicking it emits clearRequested once.
        box->setFiltered(true);
        box->clearButton()->click();
        QCOMPARE(clears.count(), 1);

        // A Tab focus-in empties the keyword, ready for a new search.
        box->keywordEdit()->setFocus(Qt::TabFocusReason);   // moving in empties the keyword
        QCOMPARE(box->keyword(), QString());
    }
};

// QTEST_MAIN creates the QApplication that these widgets, the clipboard and focus need.
QTEST_MAIN(TestWidgetsEdits)
#include "tst_widgets_edits.moc"
