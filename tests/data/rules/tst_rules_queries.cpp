// The shared SQL lines on both engines: enrolment on a reference date, the
// school's grade range with current pupils, and LIKE keywords taken as typed.
#include "EmptyRegister.h"
#include "TestSchool.h"
#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;

class TestRulesQueries : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced in init and reset in cleanup, so each test function and each data row starts on a
    // newly opened empty register in m_dir.
    std::unique_ptr<DataSession> m_session;

    DataSession &s() { return *m_session; }

    // Adds one pupil with only grade, name and move dates set; the tests pass a null QDate where a
    // pupil has no move in or move out.
    void pupil(const QString &sei, int grade, const QDate &moveIn, const QDate &moveOut)
    {
        test::TestSchool(s()).pupil({.grade = grade, .sei = sei, .moveIn = moveIn, .moveOut = moveOut});
    }

    // Joins the lines with newlines, runs them with the named parameters and collects column 0 of
    // every row in result order, so each query's ORDER BY fixes the list compared.
    QStringList names(const QStringList &lines, const QVariantMap &params)
    {
        QSqlQuery q = s().exec(lines.join(QLatin1Char('\n')), params);
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        // Closes the session before the next init opens a new empty register.
        m_session.reset();
    }

    void enrolledOnReferenceDate_data()
    {
        QTest::addColumn<QString>("alias");
        // An empty alias checks the lines with unqualified columns; "S" checks them qualified on
        // the joined query.
        QTest::newRow("pupil table alone") << QString();
        QTest::newRow("joined, alias S") << QStringLiteral("S");
    }
    void enrolledOnReferenceDate()
    {
        QFETCH(QString, alias);
        const QDate none;
        // On the reference date 2009-04-01, B leaving that day and D arriving that day still
        // count, while C arriving the next day and E leaving the day before do not, so the result
        // is A, B, D.
        pupil(QStringLiteral("A在籍"), 1, none, none);
        pupil(QStringLiteral("B当日転出"), 1, none, QDate(2009, 4, 1));
        pupil(QStringLiteral("C翌日転入"), 1, QDate(2009, 4, 2), none);
        pupil(QStringLiteral("D当日転入"), 1, QDate(2009, 4, 1), none);
        pupil(QStringLiteral("E前日転出"), 1, none, QDate(2009, 3, 31));

        // A household table with the same column names on the join side
        // shows the alias is needed and used.
        QStringList sql = alias.isEmpty()
            ? QStringList{QStringLiteral("SELECT SEI FROM student_mst WHERE 1 = 1")}
            : QStringList{QStringLiteral("SELECT S.SEI FROM student_mst S"),
                          QStringLiteral("LEFT JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID WHERE 1 = 1")};
        // With alias "S" this gives "ORDER BY S.SEI"; with no alias it gives "ORDER BY SEI".
        sql << idioms::enrolledOnLines(alias) << QStringLiteral("ORDER BY %1SEI").arg(alias.isEmpty() ? QString() : alias + QLatin1Char('.'));
        QCOMPARE(names(sql, idioms::enrolledOnParams(QDate(2009, 4, 1))),
                 (QStringList{QStringLiteral("A在籍"), QStringLiteral("B当日転出"), QStringLiteral("D当日転入")}));
    }

    void currentPupilsInTheGradeRange()
    {
        const QDate none;
        pupil(QStringLiteral("A"), 2, none, none);
        pupil(QStringLiteral("B"), 3, none, none);
        pupil(QStringLiteral("C"), 4, none, none);
        pupil(QStringLiteral("D"), 2, none, QDate(2010, 3, 31));
        // By the expected list, the range keeps grades 2 and 3 but not 4, and the current-pupils
        // line drops D, who moved out on a past date.
        const int top = idioms::topGrade(idioms::JuniorHighSchool).value();
        // The first line has no WHERE, so the grade line is asked to lead with it and the
        // current-pupils line follows as a further condition.
        const QStringList sql{QStringLiteral("SELECT SEI FROM student_mst"),
                              idioms::gradeRangeLine(top, {}, idioms::Lead::Where), idioms::currentPupilsLine(),
                              QStringLiteral("ORDER BY SEI")};
        QCOMPARE(names(sql, {}), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }

    void likeKeywordMatchesAsTyped_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("found");
        // "%" finds "100%" but not "1000", so the percent sign is matched as a character rather
        // than as a wildcard; "0%" below behaves the same way.
        QTest::newRow("percent") << "%" << QStringList{"100%"};
        QTest::newRow("digit then percent") << "0%" << QStringList{"100%"};
        // "_" finds "a_b" but not "axb", so the underscore does not stand for any single
        // character.
        QTest::newRow("underscore") << "_" << QStringList{"a_b"};
        // A lone backslash finds only "a\b", so it is matched as typed and not taken as an escape.
        QTest::newRow("backslash") << "\\" << QStringList{"a\\b"};
        // The order a\b, a_b, ab, axb follows the byte values of '\\' (0x5C), '_' (0x5F), 'b' and
        // 'x'.
        QTest::newRow("plain letter") << "a" << QStringList{"a\\b", "a_b", "ab", "axb"};
        QTest::newRow("kanji") << "山" << QStringList{"山田"};
    }
    void likeKeywordMatchesAsTyped()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, found);
        int id = 0;
        // The seven names get ids "1" to "7" as strings.
        for (const char *name : {"100%", "1000", "a_b", "axb", "a\\b", "ab", "山田"})
            s().insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), QString::number(++id)},
                                                     {QStringLiteral("NAME"), QString::fromUtf8(name)}});
        // The condition names the :K placeholder, and likeContaining builds the value bound to it,
        // so the condition and the bound value are meant to be used together.
        const QStringList sql{QStringLiteral("SELECT NAME FROM staff_mst WHERE"),
                              idioms::likeCondition(QStringLiteral("NAME"), QStringLiteral(":K")),
                              QStringLiteral("ORDER BY NAME")};
        QCOMPARE(names(sql, {{QStringLiteral(":K"), idioms::likeContaining(keyword)}}), found);
    }
};

QTEST_GUILESS_MAIN(TestRulesQueries)
#include "tst_rules_queries.moc"
