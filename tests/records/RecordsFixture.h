#pragma once

// A small register for the record window tests: staff, households and
// pupils written straight into a fresh database of the engine under test.
#include "TestEngine.h"
#include "TestSchool.h"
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

    TestSchool school() { return TestSchool(s()); }
    // The record tests' households and pupils: readings from the family name.
    int household(const QString &sei, const QString &seiYomi, const QVariantMap &more = {})
    {
        QVariantMap fields{{QStringLiteral("HOGOSYA"), sei + QStringLiteral(" 一郎")},
                           {QStringLiteral("HOGOSYA_YOMI"), seiYomi + QStringLiteral(" いちろう")},
                           {QStringLiteral("SEI"), sei},
                           {QStringLiteral("SEI_YOMI"), seiYomi}};
        fields.insert(more);
        return school().household(fields);
    }
    int pupil(int household, int grade, const QString &cls, const QString &sei, const QString &mei,
              const QVariantMap &more = {})
    {
        return school().pupil({.household = household, .grade = grade, .classCode = cls, .sei = sei, .mei = mei,
                               .seiYomi = QStringLiteral("せい"), .meiYomi = QStringLiteral("めい"), .nendo = 2020,
                               .more = more});
    }
};

} // namespace pelmora::test
