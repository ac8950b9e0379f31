// Not a test: opens every record window offscreen over a made-up register
// and writes a picture of each, to look at them as a clerk would.
//   records_shots OUTPUT_FOLDER
#include "sample/SampleSchool.h"

#include "app/startup/InterfaceSetup.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "records/windows/MasterGridEditors.h"
#include "records/windows/TForm_Edit.h"
#include "records/windows/TForm_Parent.h"
#include "records/windows/TForm_Select_Parent.h"
#include "records/windows/TForm_Student.h"
#include "records/windows/TForm_Toukouhan.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>

using namespace pelmora;

namespace {

// Takes ownership of w. The window is shown and resized to its size hint, then given one round of
// events so layout and painting settle. It is grabbed into NAME.png in the folder, then hidden and
// deleted, so callers pass a freshly allocated window and never touch it afterwards.
void shoot(QWidget *w, const QString &folder, const QString &name)
{
    w->show();
    w->adjustSize();
    QApplication::processEvents();
    w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    w->hide();
    delete w;
}

// Fills the code tables that the record windows pick from. It must run after the sample school is
// stored, because its two UPDATEs read the households and pupils already in parent_mst and
// student_mst.
void addCodes(DataSession &s)
{
    // One long district name, whose walking groups read "飯田橋東  12班".
    const QStringList districts{QStringLiteral("飯田橋東"), QStringLiteral("東町"), QStringLiteral("西が丘"), QStringLiteral("南台")};
    // Four districts with ORD 1 to 4. Each has walking groups 10, 11 and 12, making twelve groups
    // in all.
    for (int i = 0; i < districts.size(); ++i) {
        s.insert(QStringLiteral("tiku_mst"), {{QStringLiteral("TIKU"), districts[i]}, {QStringLiteral("ORD"), i + 1}});
        // Meeting times step by five minutes: group 10 meets at 7:25, group 11 at 7:30 and group
        // 12 at 7:35.
        for (int han = 10; han <= 12; ++han)
            s.insert(QStringLiteral("toukou_mst"),
                     {{QStringLiteral("TOUKOU_TIKUID"), i + 1}, {QStringLiteral("TOUKOU_TIKU"), districts[i]},
                      {QStringLiteral("TOUKOU_HAN"), QString::number(han)},
                      {QStringLiteral("MEETINGPLACE"), QStringLiteral("%1公民館前").arg(districts[i])},
                      {QStringLiteral("MEETINGTIME"), QTime(7, 20 + (han - 9) * 5)}});
    }
    // Households take districts and groups in turn.
    s.exec(QStringLiteral("UPDATE parent_mst SET TIKU_ID = (PARENT_ID % 4) + 1, TOUKOU_ID = (PARENT_ID % 12) + 1"));
    // Each group's leader is the lowest STUDENT_ID among the pupils of households now pointing at
    // that group, which is why this follows the household update. A group that no household points
    // at gets NULL.
    s.exec(QStringLiteral("UPDATE toukou_mst SET HANTYO_ID = (SELECT MIN(STUDENT_ID) FROM student_mst S "
                          "JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID WHERE P.TOUKOU_ID = toukou_mst.TOUKOU_ID)"));
    // Four cleaning groups. TEACHER is the group's position zero-padded to four digits, e.g.
    // "0003" for the third.
    const QStringList cleaning{QStringLiteral("教室"), QStringLiteral("廊下"), QStringLiteral("トイレ"), QStringLiteral("昇降口")};
    for (int i = 0; i < cleaning.size(); ++i)
        s.insert(QStringLiteral("seisou_mst"),
                 {{QStringLiteral("HANNAME"), cleaning[i] + QStringLiteral("班")},
                  {QStringLiteral("TEACHER"), QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                  {QStringLiteral("SYUUGOU"), QStringLiteral("体育館前")},
                  {QStringLiteral("BASYO"), QStringLiteral("%1（北校舎１階から３階まで）").arg(cleaning[i])}});
    // Cleaning roles, and the clubs below, carry only their names.
    for (const char *role : {"班長", "副班長", "ほうき係", "ぞうきん係"})
        s.insert(QStringLiteral("seisouyaku_mst"), {{QStringLiteral("SEISOUYAKU"), QString::fromUtf8(role)}});
    for (const char *club : {"サッカー部", "吹奏楽部", "科学クラブ", "図書委員会"})
        s.insert(QStringLiteral("club_mst"), {{QStringLiteral("CLUB"), QString::fromUtf8(club)}});
    // A single postal code with its address.
    s.insert(QStringLiteral("address_mst"), {{QStringLiteral("ZIPCODE"), QStringLiteral("1234567")},
                                             {QStringLiteral("ADDRESS"), QStringLiteral("東京都千代田区神田須田町")}});
}

} // namespace

// Writes the pictures into the folder given as the first argument, or into the current folder if
// there is none. Any Error while building the register or a window prints its message and exits
// with 1, leaving the pictures already taken on disk.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installUiFonts();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // The DataSession is declared inside the try block, so it is destroyed before this temporary
    // folder is removed at the end of main.
    QTemporaryDir dir;
    try {
        ConnectionSettings settings;
        settings.dataPath = dir.filePath(QStringLiteral("data"));
        settings.dataKey = QStringLiteral("shots");
        QDir().mkpath(settings.dataPath);
        DataSession session;
        session.configure(settings);
        SchemaRoutine(session).run();
        // The sample register goes in before addCodes, whose updates need its rows.
        sample::SampleSchool::make(300, 600).store(session);
        addCodes(session);

        // Every window is built over the same session and is destroyed by shoot before the next
        // one is built.
        shoot(new TForm_Staff(session), out, QStringLiteral("TForm_Staff"));
        shoot(new TForm_Class(session), out, QStringLiteral("TForm_Class"));
        shoot(new TForm_Address(session), out, QStringLiteral("TForm_Address"));
        shoot(new TForm_Tiku(session), out, QStringLiteral("TForm_Tiku"));
        shoot(new TForm_Seisou(session), out, QStringLiteral("TForm_Seisou"));
        shoot(new TForm_Seisouyaku(session), out, QStringLiteral("TForm_Seisouyaku"));
        shoot(new TForm_Club(session), out, QStringLiteral("TForm_Club"));
        shoot(new TForm_Toukouhan(session), out, QStringLiteral("TForm_Toukouhan"));
        shoot(new TForm_Edit(session), out, QStringLiteral("TForm_Edit"));
        shoot(new TForm_Student(session), out, QStringLiteral("TForm_Student"));
        // The student window is shot a second time in its search-only mode, under its own file
        // name.
        auto *search = new TForm_Student(session);
        search->setSearchOnly(true);
        shoot(search, out, QStringLiteral("TForm_Student_search"));
        shoot(new TForm_Parent(session), out, QStringLiteral("TForm_Parent"));
        shoot(new TForm_Select_Parent(session), out, QStringLiteral("TForm_Select_Parent"));
    } catch (const Error &e) {
        qWarning("%s", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
