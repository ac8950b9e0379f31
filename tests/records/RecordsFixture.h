#pragma once

// A small register for the record window tests: staff, households and
// pupils written straight into a fresh database of the engine under test.
#include "TestEngine.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QDate>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace pelmora::test {

class RecordsFixture
{
public:
    QTemporaryDir dir;
    std::unique_ptr<DataSession> session;
    QStringList warnings;
    QStringList questions;
    bool answer = true;

    // Opens a fresh database and routes message boxes into the lists above.
    void open()
    {
        session = std::make_unique<DataSession>();
        session->configure(freshDatabase(dir));
        SchemaRoutine(*session).run();
        warnings.clear();
        questions.clear();
        answer = true;
        prompts().warn = [this](QWidget *, const QString &t) { warnings << t; };
        prompts().inform = [this](QWidget *, const QString &t) { warnings << t; };
        prompts().confirm = [this](QWidget *, const QString &t) { questions << t; return answer; };
    }
    void close() { session.reset(); }

    // Warnings in real message boxes, which take the focus from the window
    // as they open (and close themselves once they have it); the window is
    // active again afterwards, as a window manager makes it.
    void realBoxes()
    {
        prompts().warn = [this](QWidget *parent, const QString &t) {
            warnings << t;
            QMessageBox box(QMessageBox::Warning, QString(), t, QMessageBox::Ok, parent);
            QObject::connect(qApp, &QApplication::focusChanged, &box, [&box](QWidget *, QWidget *now) {
                if (now && now->window() == &box)
                    QMetaObject::invokeMethod(&box, &QDialog::accept, Qt::QueuedConnection);
            });
            box.exec();
            if (parent && parent->window()->isVisible())
                activate(*parent->window());
        };
    }

    // Shows a window as the active one, so that its edits have the focus.
    static bool activate(QWidget &w)
    {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }

    // What a user types into the widget that has the focus: ASCII as keys,
    // anything else as a composition the input method commits.
    static void type(const QString &text)
    {
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            for (const QChar c : text)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            return;
        }
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(QApplication::focusWidget(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
    }

    // A key on the widget with the focus, and what it sets off.
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    DataSession &s() { return *session; }
    QVariant scalar(const QString &sql, const QVariantMap &params = {}) { return s().scalar(sql, params); }

    void staff(const QString &id, const QString &name)
    {
        s().insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), id}, {QStringLiteral("NAME"), name}});
    }

    int group(const QString &district, const QString &han, int districtId = 1)
    {
        return s().insert(QStringLiteral("toukou_mst"),
                          {{QStringLiteral("TOUKOU_TIKUID"), districtId}, {QStringLiteral("TOUKOU_TIKU"), district},
                           {QStringLiteral("TOUKOU_HAN"), han}},
                          QStringLiteral("TOUKOU_ID"))
            .toInt();
    }

    int household(const QString &sei, const QString &seiYomi, const QVariantMap &more = {})
    {
        QVariantMap v{{QStringLiteral("HOGOSYA"), sei + QStringLiteral(" 一郎")},
                      {QStringLiteral("HOGOSYA_YOMI"), seiYomi + QStringLiteral(" いちろう")},
                      {QStringLiteral("SEI"), sei},
                      {QStringLiteral("SEI_YOMI"), seiYomi}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            v.insert(it.key(), it.value());
        return s().insert(QStringLiteral("parent_mst"), v, QStringLiteral("PARENT_ID")).toInt();
    }

    int pupil(int household, int grade, const QString &cls, const QString &sei, const QString &mei,
              const QVariantMap &more = {})
    {
        QVariantMap v{{QStringLiteral("NENDO"), 2020},
                      {QStringLiteral("GAKUNEN"), grade},
                      {QStringLiteral("CLASS"), cls},
                      {QStringLiteral("BANGOU"), 1},
                      {QStringLiteral("SEI"), sei},
                      {QStringLiteral("MEI"), mei},
                      {QStringLiteral("SEI_YOMI"), QStringLiteral("せい")},
                      {QStringLiteral("MEI_YOMI"), QStringLiteral("めい")},
                      {QStringLiteral("BIRTHDAY"), QDate(2016, 5, 1)},
                      {QStringLiteral("SEX"), true},
                      {QStringLiteral("HOGOSYA_ID"), household}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            v.insert(it.key(), it.value());
        return s().insert(QStringLiteral("student_mst"), v, QStringLiteral("STUDENT_ID")).toInt();
    }
};

} // namespace pelmora::test
