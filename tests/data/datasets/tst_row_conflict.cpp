// Two users on one register, on both engines: a post or delete that finds
// the record changed or deleted by the other since it was read is refused
// and keeps the edit; reading the row again shows the other's values. A post
// with nobody else in between is never refused, whatever form the values
// are stored in.
#include "EmptyRegister.h"
#include "TestEngine.h"
#include "TestSchool.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "data/datasets/RowConflictTexts.h"
#include "data/engine/DataSession.h"

#include <QtTest>

using namespace pelmora;

class TestRowConflict : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every change this user posts is checked against the values m_a's model last read, and
    // `stored()` goes through this same session.
    std::unique_ptr<DataSession> m_a;   // this user
    std::unique_ptr<DataSession> m_b;   // the other user, on the same register
    // Id returned by `TestSchool::pupil`. The tests below reach the pupil as row 0 of TStudents
    // rather than through this field.
    int m_pupil = 0;

    // Reads through the session itself, not through any DatasetModel, so it shows what the
    // register holds rather than what a model has cached or is still editing.
    QVariant stored(const QString &sql) { return m_a->scalar(sql); }

private Q_SLOTS:
    // Runs before every test function and every data row, so each starts with a new register
    // holding one pupil and one toukou_mst row.
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_a, m_dir, error), qPrintable(error));
        // A second connection with its own name, configured from m_a's settings, so both sessions
        // work on the same register but as separate users.
        m_b = std::make_unique<DataSession>(QStringLiteral("OtherUser"));
        m_b->configure(m_a->settings());
        try {
            // BANGOU 4 set here is the value `otherUsersChangeIsKept` expects to survive a refused
            // post of 9.
            m_pupil = test::TestSchool(*m_a).pupil({.grade = 3, .bangou = 4, .birthday = QDate(2014, 5, 1), .nendo = 2020,
                                                    .moveIn = QDate(2020, 4, 6)});
            // This row, with MEETINGTIME 07:30 as a QTime, is what the TToukou rows of
            // `postWithNobodyInBetween` edit; the local-only row later rewrites it as the text
            // '07:30'.
            m_a->insert(QStringLiteral("toukou_mst"),
                        {{QStringLiteral("TOUKOU_TIKU"), QStringLiteral("中央")}, {QStringLiteral("TOUKOU_HAN"), QStringLiteral("3")},
                         {QStringLiteral("MEETINGTIME"), QTime(7, 30)}},
                        QStringLiteral("TOUKOU_ID"));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    // Both sessions are released after every test function, so the next `init` builds new ones on
    // a new register.
    void cleanup()
    {
        m_b.reset();
        m_a.reset();
    }

    // Both rows must be refused: the other user changed MEI, and a's post conflicts whether it
    // edits MEI itself or only BANGOU, so the check covers the whole record.
    void otherUsersChangeIsKept_data()
    {
        QTest::addColumn<QString>("ownColumn");
        QTest::addColumn<QVariant>("ownValue");
        QTest::newRow("same field") << "MEI" << QVariant(QStringLiteral("次郎"));
        QTest::newRow("another field") << "BANGOU" << QVariant(9);
    }
    void otherUsersChangeIsKept()
    {
        QFETCH(QString, ownColumn);
        QFETCH(QVariant, ownValue);
        DatasetModel a(*m_a, QStringLiteral("TStudents"));
        DatasetModel b(*m_b, QStringLiteral("TStudents"));
        a.reload();
        b.reload();

        // b posts after a has already read the row, so a's copy of row 0 is now stale.
        QVERIFY(b.setValue(0, QStringLiteral("MEI"), QStringLiteral("花子")));
        b.submitOrThrow();
        QVERIFY(a.setValue(0, ownColumn, ownValue));
        // `submit` reports the refusal by returning false; `submitOrThrow` is used where a refusal
        // would be a failure.
        QVERIFY(!a.submit());

        QCOMPARE(a.lastErrorMessage(), QString::fromUtf8(rowConflictTexts::ChangedOrDeleted));
        QCOMPARE(a.conflictRow(), 0);
        // The refused edit stays open with a's value in place, so the user loses nothing typed.
        QVERIFY(a.isEditing());
        QCOMPARE(a.value(0, ownColumn), ownValue);
        QCOMPARE(stored(QStringLiteral("SELECT MEI FROM student_mst")).toString(), QStringLiteral("花子"));
        // The register still has b's name and the original 4, so even the BANGOU row wrote none of
        // a's edit.
        QCOMPARE(stored(QStringLiteral("SELECT BANGOU FROM student_mst")).toInt(), 4);

        // Reloading only row 0 takes b's values, ends the edit and clears `conflictRow` back to
        // -1.
        a.reloadRow(0);
        QVERIFY(!a.isEditing());
        QCOMPARE(a.conflictRow(), -1);
        QCOMPARE(a.value(0, QStringLiteral("MEI")).toString(), QStringLiteral("花子"));
        // With the row read afresh, the same edit now posts without conflict.
        QVERIFY(a.setValue(0, ownColumn, ownValue));
        a.submitOrThrow();
        QCOMPARE(stored(QStringLiteral("SELECT %1 FROM student_mst").arg(ownColumn)), ownValue);
    }

    void recordDeletedByTheOtherUser()
    {
        DatasetModel a(*m_a, QStringLiteral("TStudents"));
        DatasetModel b(*m_b, QStringLiteral("TStudents"));
        a.reload();
        b.reload();
        // `removeRow` posts the delete at once, with no submit, as the count of 0 below confirms.
        QVERIFY(b.removeRow(0));

        // A post finds nothing to update and adds nothing either.
        QVERIFY(a.setValue(0, QStringLiteral("MEI"), QStringLiteral("次郎")));
        // Refused like the changed case, and the count of 0 shows the failed update did not fall
        // back to inserting the row.
        QVERIFY(!a.submit());
        QCOMPARE(a.conflictRow(), 0);
        QVERIFY(a.isEditing());
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM student_mst")).toInt(), 0);

        // So does a delete, without claiming it deleted anything.
        a.revert();
        // After `revert` drops the pending edit, the delete is also refused with its own message,
        // and the model still shows the row.
        QVERIFY(!a.removeRow(0));
        QCOMPARE(a.lastErrorMessage(), QString::fromUtf8(rowConflictTexts::AlreadyDeleted));
        QCOMPARE(a.conflictRow(), 0);
        QCOMPARE(a.rowCount(), 1);

        // Reloading a row that is gone from the register removes it from the model.
        a.reloadRow(0);
        QCOMPARE(a.rowCount(), 0);
    }

    void postWithNobodyInBetween_data()
    {
        QTest::addColumn<QString>("dataset");
        // SQL run before the model reads, to leave values in particular stored forms.
        QTest::addColumn<QStringList>("storedBefore");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        const QVariant name(QStringLiteral("次郎"));
        QTest::newRow("empty fields, dates, boy") << "TStudents" << QStringList() << "MEI" << name;
        // SEX is set from a comparison so each engine stores false in its own form; LAST_SCHOOL
        // gets empty text instead of null.
        QTest::newRow("girl, empty text stored")
            << "TStudents" << QStringList{QStringLiteral("UPDATE student_mst SET SEX = (1 = 0), LAST_SCHOOL = ''")}
            << "MEI" << name;
        QTest::newRow("a name cut to its width")
            << "TStudents" << QStringList() << "MEI" << QVariant(QStringLiteral("あいうえおかきくけこさしす"));
        QTest::newRow("meeting time") << "TToukou" << QStringList() << "MEETINGPLACE" << QVariant(QStringLiteral("公園"));
        // These rows only make sense for the local file, where a column can hold text that is read
        // back as a date, boolean or time.
        if (test::engine() == EngineType::Local) {
            // Forms another program may leave in the local file; read as the same values.
            QTest::newRow("text forms of a date and a boolean")
                << "TStudents"
                << QStringList{QStringLiteral("UPDATE student_mst SET BIRTHDAY = '2014-05-01 00:00:00', SEX = 'true'")}
                << "MEI" << name;
            QTest::newRow("a time without seconds")
                << "TToukou" << QStringList{QStringLiteral("UPDATE toukou_mst SET MEETINGTIME = '07:30'")}
                << "MEETINGPLACE" << QVariant(QStringLiteral("公園"));
        }
    }
    void postWithNobodyInBetween()
    {
        QFETCH(QString, dataset);
        QFETCH(QStringList, storedBefore);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        // `exec` and `submitOrThrow` throw Error; the catch turns that into a test failure with
        // its message.
        try {
            for (const QString &sql : storedBefore)
                m_a->exec(sql);
            DatasetModel a(*m_a, dataset);
            a.reload();
            const QVariant before = a.value(0, column);
            // Twice: the second post compares with what the first one stored.
            QVERIFY(a.setValue(0, column, value));
            a.submitOrThrow();
            QVERIFY(a.setValue(0, column, before));
            a.submitOrThrow();
            // The model ends holding exactly what it first read.
            QCOMPARE(a.value(0, column), before);
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestRowConflict)
#include "tst_row_conflict.moc"
