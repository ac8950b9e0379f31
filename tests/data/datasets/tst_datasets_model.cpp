// Dataset models on both engines: rules on every post, lookups that show a
// name and store a key, refused posts that keep the row, bound conditions,
// and letting go when the session closes.
#include "EmptyRegister.h"
#include "TestSchool.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "data/datasets/WalkingGroupLeaders.h"
#include "data/engine/DataSession.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pelmora;


class TestDatasetsModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The register each test works on. init opens a fresh empty one and cleanup drops it, so no
    // test sees another's rows.
    std::unique_ptr<DataSession> m_session;

    DataSession &s() { return *m_session; }

    // Reads one value straight from the database, past the model, to check what a post actually
    // stored.
    QVariant stored(const QString &sql, const QVariantMap &params = {}) { return s().scalar(sql, params); }

    // Adds a household with the surname sei, guardian "sei 一郎" and walking group group (a null
    // QVariant for none), and returns its id.
    int household(const QString &sei, const QVariant &group)
    {
        return test::TestSchool(s()).household({{QStringLiteral("HOGOSYA"), sei + QStringLiteral(" 一郎")},
                                                {QStringLiteral("SEI"), sei},
                                                {QStringLiteral("TOUKOU_ID"), group}});
    }

    int pupil(int household, int grade, const QString &cls, int bangou, const QString &sei, const QString &mei,
              const QDate &moveOut = {})
    {
        return test::TestSchool(s()).pupil(
            {.household = household, .grade = grade, .classCode = cls, .bangou = bangou, .sei = sei, .mei = mei, .moveOut = moveOut});
    }

    // A new row typed into the model: values by column name.
    int typeNewRow(DatasetModel &model, const QVariantMap &values)
    {
        // The new row goes at the end, so its index is the row count before the insert. Values are
        // set in the map's key order, which QVariantMap keeps sorted. It returns -1 as soon as the
        // model refuses the row or any value.
        const int row = model.rowCount();
        if (!model.insertRow(row))
            return -1;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (!model.setValue(row, it.key(), it.value()))
                return -1;
        return row;
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
        try {
            // Staff 200 goes in before 100, so tests that find 100 first show the order is by
            // STAFF_ID, not by insertion.
            s().insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), QStringLiteral("200")},
                                                     {QStringLiteral("NAME"), QStringLiteral("佐藤 一郎")}});
            s().insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), QStringLiteral("100")},
                                                     {QStringLiteral("NAME"), QStringLiteral("山田 花子")}});
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup()
    {
        // Drops the session after each test, so the next init starts from a new register.
        m_session.reset();
    }

    void classPostedWithItsNameDefault_data()
    {
        QTest::addColumn<QVariant>("typedName");
        QTest::addColumn<QString>("storedName");
        // With no CLASS_NAME typed, the post fills it from grade and class, grade 3 and class 1
        // giving "3-1". A typed name is stored as typed.
        QTest::newRow("no name") << QVariant() << "3-1";
        QTest::newRow("name given") << QVariant(QStringLiteral("さくら")) << "さくら";
    }
    void classPostedWithItsNameDefault()
    {
        QFETCH(QVariant, typedName);
        QFETCH(QString, storedName);
        DatasetModel model(s(), QStringLiteral("TClass"));
        model.reload();
        QVariantMap typed{{QStringLiteral("GAKUNEN"), 3}, {QStringLiteral("CLASS"), QStringLiteral("1")}};
        if (!typedName.isNull())
            typed.insert(QStringLiteral("CLASS_NAME"), typedName);
        const int row = typeNewRow(model, typed);
        QVERIFY(row >= 0);
        model.submitOrThrow();

        // After a successful post the model is no longer editing.
        QVERIFY(!model.isEditing());
        QCOMPARE(model.value(row, QStringLiteral("CLASS_NAME")).toString(), storedName);
        // The generated id is known to the model on both engines.
        const QVariant id = model.value(row, QStringLiteral("CLASS_ID"));
        QVERIFY(!id.isNull());
        QCOMPARE(stored(QStringLiteral("SELECT CLASS_NAME FROM class_mst WHERE CLASS_ID = :ID"), {{QStringLiteral(":ID"), id}})
                     .toString(),
                 storedName);
    }

    void lookupShowsStaffNameAndStoresKey()
    {
        DatasetModel model(s(), QStringLiteral("TClass"));
        model.reload();
        // TANNINNAME is the lookup column, so typing 200 into it stores 200 in TANNIN. FUKUTAN1
        // gets 999, which matches no staff row.
        const int row = typeNewRow(model, {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("2")},
                                           {QStringLiteral("TANNINNAME"), QStringLiteral("200")},
                                           {QStringLiteral("FUKUTAN1"), QStringLiteral("999")}});
        QVERIFY(row >= 0);
        model.submitOrThrow();

        QCOMPARE(stored(QStringLiteral("SELECT TANNIN FROM class_mst")).toString(), QStringLiteral("200"));
        // The same cell shows the staff name for display and gives back the stored key for
        // editing.
        const QModelIndex name = model.index(row, model.columnOf(QStringLiteral("TANNINNAME")));
        QCOMPARE(name.data(Qt::DisplayRole).toString(), QStringLiteral("佐藤 一郎"));
        QCOMPARE(name.data(Qt::EditRole).toString(), QStringLiteral("200"));
        // A key with no staff row shows no name.
        QVERIFY(model.value(row, QStringLiteral("FUKUTAN1NAME")).toString().isEmpty());
        QCOMPARE(model.headerData(model.columnOf(QStringLiteral("TANNINNAME")), Qt::Horizontal).toString(),
                 QStringLiteral("担任氏名"));

        // The pick list offers staff by STAFF_ID.
        const QList<LookupChoice> choices = model.lookupChoices(QStringLiteral("TANNINNAME"));
        // There are two choices, 100 first although it was inserted second, each captioned with
        // the staff name.
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0].key.toString(), QStringLiteral("100"));
        QCOMPARE(choices[0].caption, QStringLiteral("山田 花子"));

        // Editing the key column itself updates the name shown.
        QVERIFY(model.setValue(row, QStringLiteral("TANNIN"), QStringLiteral("100")));
        QCOMPARE(model.value(row, QStringLiteral("TANNINNAME")).toString(), QStringLiteral("山田 花子"));
    }

    void duplicateClassRefusedAndRowKept_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::newRow("same code") << "1" << "1";
        // Class codes compare without regard to case, so "A" clashes with an existing "a".
        QTest::newRow("same code in other case") << "a" << "A";
    }
    void duplicateClassRefusedAndRowKept()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        s().insert(QStringLiteral("class_mst"), {{QStringLiteral("GAKUNEN"), 3}, {QStringLiteral("CLASS"), existing},
                                                 {QStringLiteral("CLASS_NAME"), QStringLiteral("3-") + existing}},
                   QStringLiteral("CLASS_ID"));
        DatasetModel model(s(), QStringLiteral("TClass"));
        model.reload();
        QSignalSpy refused(&model, &DatasetModel::refused);
        const int row = typeNewRow(model, {{QStringLiteral("GAKUNEN"), 3}, {QStringLiteral("CLASS"), typed}});

        // A refused post returns false, emits refused once and leaves a message naming grade and
        // class. The new row stays in insert mode at the same index with the typed code, ready to
        // be corrected.
        QVERIFY(!model.submit());
        QCOMPARE(model.lastErrorMessage(), QStringLiteral("学年「3」、学級「%1」のデータはすでに登録されています。").arg(typed));
        QCOMPARE(refused.size(), 1);
        QVERIFY(model.isInserting());
        QCOMPARE(model.editRow(), row);
        QCOMPARE(model.value(row, QStringLiteral("CLASS")).toString(), typed);
        // The name was not filled in from the refused class code.
        QVERIFY(model.value(row, QStringLiteral("CLASS_NAME")).isNull());

        // Changing the code to one not taken lets the same row post, and only then is the name
        // filled in, as "3-2".
        QVERIFY(model.setValue(row, QStringLiteral("CLASS"), QStringLiteral("2")));
        QVERIFY(model.submit());
        QCOMPARE(stored(QStringLiteral("SELECT CLASS_NAME FROM class_mst WHERE CLASS = '2'")).toString(), QStringLiteral("3-2"));
    }

    void requiredFieldRefusedWithItsLabel_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QVariantMap>("typed");
        QTest::addColumn<QString>("message");
        // Each row leaves out one required field, and the message must name that field's label.
        QTest::newRow("grade required where classes are edited")
            << "TClass" << QVariantMap{{"CLASS", "1"}} << "「学年」は必ず入力してください。";
        QTest::newRow("staff name") << "QStaff" << QVariantMap{{"STAFF_ID", "300"}} << "「氏名」は必ず入力してください。";
        QTest::newRow("walking group district")
            << "TToukou" << QVariantMap{{"TOUKOU_HAN", "1"}} << "「登校地区」は必ず入力してください。";
    }
    void requiredFieldRefusedWithItsLabel()
    {
        QFETCH(QString, dataset);
        QFETCH(QVariantMap, typed);
        QFETCH(QString, message);
        DatasetModel model(s(), dataset);
        model.reload();
        const int rowsBefore = model.rowCount();
        QVERIFY(typeNewRow(model, typed) >= 0);
        // The refused post must throw an Error whose message is also what lastErrorMessage reports
        // afterwards.
        try {
            model.submitOrThrow();
            QFAIL("the row was posted");
        } catch (const Error &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(model.lastErrorMessage(), message);
        // The row is still being inserted, and revert drops it, bringing the row count back to
        // what reload gave.
        QVERIFY(model.isInserting());
        model.revert();
        QCOMPARE(model.rowCount(), rowsBefore);
    }

    // Full-width digits and dash, as in "２丁目１２－３", are stored half-width as "2丁目12-3", and the
    // model shows the stored form. A household typed with no address keeps NULL rather than an
    // empty string.
    void householdAddressStoredHalfWidth()
    {
        DatasetModel model(s(), QStringLiteral("TParent"));
        model.reload();
        const QVariantMap household{{QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")}, {QStringLiteral("SEI"), QStringLiteral("山田")}};
        QVariantMap typed = household;
        typed.insert(QStringLiteral("ADDRESS"), QStringLiteral("２丁目１２－３"));
        const int withAddress = typeNewRow(model, typed);
        model.submitOrThrow();
        const int without = typeNewRow(model, household);
        model.submitOrThrow();

        // Reads ADDRESS from parent_mst by the PARENT_ID the model learned for that row when it
        // was posted.
        auto address = [&](int row) {
            return stored(QStringLiteral("SELECT ADDRESS FROM parent_mst WHERE PARENT_ID = :ID"),
                          {{QStringLiteral(":ID"), model.value(row, QStringLiteral("PARENT_ID"))}});
        };
        QCOMPARE(address(withAddress).toString(), QStringLiteral("2丁目12-3"));
        QVERIFY(address(without).isNull());
        QCOMPARE(model.value(withAddress, QStringLiteral("ADDRESS")).toString(), QStringLiteral("2丁目12-3"));

        // An edit of an existing row passes the same rule.
        QVERIFY(model.setValue(without, QStringLiteral("ADDRESS"), QStringLiteral("１－１")));
        model.submitOrThrow();
        QCOMPARE(address(without).toString(), QStringLiteral("1-1"));
    }

    void walkingGroupShownAsTheOfficeReadsIt()
    {
        const int home = household(QStringLiteral("山田"), QVariant());
        // This pupil, 3-1 山田 太郎, becomes the group's leader through HANTYO_ID.
        const int leader = pupil(home, 3, QStringLiteral("1"), 5, QStringLiteral("山田"), QStringLiteral("太郎"));
        s().insert(QStringLiteral("toukou_mst"), {{QStringLiteral("TOUKOU_TIKUID"), 1}, {QStringLiteral("TOUKOU_TIKU"), QStringLiteral("東")},
                                                  {QStringLiteral("TOUKOU_HAN"), QStringLiteral("10")}, {QStringLiteral("HANTYO_ID"), leader},
                                                  {QStringLiteral("MEETINGTIME"), QTime(7, 30)}},
                   QStringLiteral("TOUKOU_ID"));

        DatasetModel groups(s(), QStringLiteral("TToukou"));
        groups.reload();
        // MEETINGTIME displays as "7:30" with no leading zero and centred, while the edit role
        // keeps a QTime. HANTYO shows the leader as grade-class, surname and given name, and
        // HANTYOSEI shows the surname alone.
        const QModelIndex time = groups.index(0, groups.columnOf(QStringLiteral("MEETINGTIME")));
        QCOMPARE(time.data(Qt::DisplayRole).toString(), QStringLiteral("7:30"));
        QCOMPARE(time.data(Qt::EditRole).toTime(), QTime(7, 30));
        QCOMPARE(time.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(groups.value(0, QStringLiteral("HANTYO")).toString(), QStringLiteral("3-1 山田 太郎"));
        QCOMPARE(groups.value(0, QStringLiteral("HANTYOSEI")).toString(), QStringLiteral("山田"));

        // Text typed as "8:05" is taken as a time and stored. "25:00" is refused by setData, and
        // the message names 集合時刻.
        QVERIFY(groups.setData(time, QStringLiteral("8:05")));
        groups.submitOrThrow();
        QCOMPARE(stored(QStringLiteral("SELECT MEETINGTIME FROM toukou_mst")).toTime(), QTime(8, 5));
        QVERIFY(!groups.setData(time, QStringLiteral("25:00")));
        QVERIFY(groups.lastErrorMessage().contains(QStringLiteral("集合時刻")));
        // The refused row is in edit, so Cancel is offered; it gives the stored time back.
        QVERIFY(groups.isEditing());
        QSignalSpy reverted(&groups, &DatasetModel::reverted);
        groups.revert();
        QCOMPARE(reverted.size(), 1);
        QVERIFY(!groups.isEditing());
        QCOMPARE(time.data(Qt::EditRole).toTime(), QTime(8, 5));

        // TToukouRef captions each group as its district, two spaces, its number and 班. No cell is
        // editable and no row can be added.
        DatasetModel list(s(), QStringLiteral("TToukouRef"));
        list.reload();
        const QModelIndex caption = list.index(0, list.columnOf(QStringLiteral("TOUKOUHAN")));
        QCOMPARE(caption.data().toString(), QStringLiteral("東  10班"));
        QVERIFY(!(list.flags(list.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!list.insertRow(0));
    }

    void typedWidths_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("column");
        // 0 stands for no limit, which numbers and lookup columns have.
        QTest::addColumn<int>("bytes");
        QTest::newRow("a name") << "QStaff" << "NAME" << 20;
        QTest::newRow("a code") << "QStaff" << "STAFF_ID" << 6;
        QTest::newRow("a postal code with its hyphen") << "TAddress" << "ZIPCODE" << 8;
        QTest::newRow("a number: no limit") << "TClass" << "GAKUNEN" << 0;
        QTest::newRow("a lookup: no limit") << "TClass" << "TANNINNAME" << 0;
    }

    void typedWidths()
    {
        QFETCH(QString, dataset);
        QFETCH(QString, column);
        QFETCH(int, bytes);
        DatasetModel model(s(), dataset);
        // The width comes from the dataset's definition alone, since the model is never loaded
        // here.
        QCOMPARE(model.typedWidth(model.columnOf(column)), bytes);
    }

    void leaderCandidatesOfAWalkingGroup()
    {
        // The group's id comes from the insert. The other household is put in group + 1, an id
        // with no group row.
        const int group = s().insert(QStringLiteral("toukou_mst"), {{QStringLiteral("TOUKOU_TIKU"), QStringLiteral("東")},
                                                                   {QStringLiteral("TOUKOU_HAN"), QStringLiteral("1")}},
                                     QStringLiteral("TOUKOU_ID")).toInt();
        const int member = household(QStringLiteral("山田"), group);
        const int other = household(QStringLiteral("佐藤"), group + 1);
        // Of these five pupils only 花子 (5-2) and 太郎 (3-1) are offered, 5-2 first. 次郎 has a
        // move-out date, 一子 is in grade 7, and 健 belongs to the other household's group.
        pupil(member, 3, QStringLiteral("1"), 1, QStringLiteral("山田"), QStringLiteral("太郎"));
        pupil(member, 5, QStringLiteral("2"), 3, QStringLiteral("山田"), QStringLiteral("花子"));
        pupil(member, 4, QStringLiteral("1"), 2, QStringLiteral("山田"), QStringLiteral("次郎"), QDate(2020, 7, 1));
        pupil(member, 7, QStringLiteral("1"), 4, QStringLiteral("山田"), QStringLiteral("一子"));
        pupil(other, 6, QStringLiteral("1"), 1, QStringLiteral("佐藤"), QStringLiteral("健"));

        const QList<LookupChoice> leaders = walkingGroupLeaderCandidates(s(), group);
        QStringList captions;
        for (const LookupChoice &c : leaders)
            captions << c.caption;
        QCOMPARE(captions, (QStringList{QStringLiteral("5-2 山田 花子"), QStringLiteral("3-1 山田 太郎")}));
        // A group id with no group row gives no candidates.
        QVERIFY(walkingGroupLeaderCandidates(s(), group + 7).isEmpty());
    }

    void conditionValuesAreBoundAndLookupsReadOnly()
    {
        s().insert(QStringLiteral("club_mst"), {{QStringLiteral("CLUB"), QStringLiteral("野球部")}}, QStringLiteral("CLUB_ID"));
        const int home = household(QStringLiteral("山田"), QVariant());
        // The class code 1' holds a quote, yet the condition finds both pupils in it because its
        // values are bound as parameters rather than written into the SQL.
        pupil(home, 3, QStringLiteral("1'"), 2, QStringLiteral("山田"), QStringLiteral("次郎"));
        pupil(home, 3, QStringLiteral("1'"), 1, QStringLiteral("山田"), QStringLiteral("太郎"));
        pupil(home, 3, QStringLiteral("2"), 1, QStringLiteral("佐藤"), QStringLiteral("健"));

        DatasetModel members(s(), QStringLiteral("QStudentForClub"));
        members.setCondition(QStringLiteral("GAKUNEN = :G AND CLASS = :C"),
                             {{QStringLiteral(":G"), 3}, {QStringLiteral(":C"), QStringLiteral("1'")}});
        members.reload();
        QCOMPARE(members.rowCount(), 2);
        QCOMPARE(members.value(0, QStringLiteral("MEI")).toString(), QStringLiteral("太郎"));   // by BANGOU

        // In this dataset SEI and the lookup column CLUBNAME refuse edits while the key CLUB_ID
        // takes one. After the post the lookup shows the club's name.
        QVERIFY(!members.setValue(0, QStringLiteral("SEI"), QStringLiteral("田中")));
        QVERIFY(!members.setValue(0, QStringLiteral("CLUBNAME"), 1));
        QVERIFY(members.setValue(0, QStringLiteral("CLUB_ID"), 1));
        members.submitOrThrow();
        QCOMPARE(members.value(0, QStringLiteral("CLUBNAME")).toString(), QStringLiteral("野球部"));
        // Only the edited pupil has the club.
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE CLUB_ID = 1")).toInt(), 1);
    }

    void editsAndDeletesFindTheRowByItsStoredKey()
    {
        DatasetModel staff(s(), QStringLiteral("QStaff"));
        staff.reload();
        // Row 0 holds 100 although 200 was inserted first, because QStaff is ordered by STAFF_ID.
        QCOMPARE(staff.value(0, QStringLiteral("STAFF_ID")).toString(), QStringLiteral("100"));

        const int row = staff.findRow(QStringLiteral("STAFF_ID"), QStringLiteral("200"));
        // The key itself changes from 200 to 300. The update finds the row by the key it was
        // loaded with, so that row changes in place and the count stays at 2.
        QVERIFY(staff.setValue(row, QStringLiteral("STAFF_ID"), QStringLiteral("300")));
        QVERIFY(staff.setValue(row, QStringLiteral("NAME"), QStringLiteral("佐藤 次郎")));
        staff.submitOrThrow();
        QCOMPARE(stored(QStringLiteral("SELECT NAME FROM staff_mst WHERE STAFF_ID = '300'")).toString(), QStringLiteral("佐藤 次郎"));
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM staff_mst")).toInt(), 2);

        // removeRow deletes from the database at once, not just from the model.
        QVERIFY(staff.removeRow(staff.findRow(QStringLiteral("STAFF_ID"), QStringLiteral("100"))));
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM staff_mst")).toInt(), 1);
        QCOMPARE(staff.rowCount(), 1);
    }

    void sessionCloseReleasesRowsUntilReload()
    {
        DatasetModel staff(s(), QStringLiteral("QStaff"));
        staff.reload();
        QCOMPARE(staff.rowCount(), 2);
        QSignalSpy reset(&staff, &QAbstractItemModel::modelReset);
        // Closing the session resets the model once, empties it and marks it unloaded. reload then
        // reads both rows again, with 200, 佐藤 一郎, second by STAFF_ID.
        s().close();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(staff.rowCount(), 0);
        QVERIFY(!staff.isLoaded());
        staff.reload();
        QCOMPARE(staff.rowCount(), 2);
        QCOMPARE(staff.value(1, QStringLiteral("NAME")).toString(), QStringLiteral("佐藤 一郎"));
    }
};

QTEST_GUILESS_MAIN(TestDatasetsModel)
#include "tst_datasets_model.moc"
