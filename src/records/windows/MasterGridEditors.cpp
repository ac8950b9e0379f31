#include "records/windows/MasterGridEditors.h"

#include <QLabel>

namespace pelmora {

namespace {

constexpr InputMode Off = InputMode::Latin;
constexpr InputMode Kana = InputMode::Japanese;

// Captions, columns (title; input mode; width in characters) of every grid editor.
const GridEditorSetup Staff{"職員マスタ", "QStaff", {{"STAFF_ID", "職員番号", Off, 5}, {"NAME", "氏名", Kana, 12}}, true};

const GridEditorSetup Class{"学級マスタ",
                           "TClass",
                           {{"GAKUNEN", "学年", Off, 3},
                            {"CLASS", "学級", Off, 3},
                            {"CLASS_NAME", "学級名", Kana, 8},
                            {"TANNINNAME", "担任氏名", Off, 9},
                            {"FUKUTAN1NAME", "副担任１氏名", Off, 9},
                            {"FUKUTAN2NAME", "副担任２氏名", Off, 9}},
                           true};
const char *SpecialSupportNote = "特別支援学級は学年を 9 にしてください。";

const GridEditorSetup Address{
    "住所マスタ", "TAddress", {{"ZIPCODE", "郵便番号", InputMode::Numbers, 5}, {"ADDRESS", "住所（地名）", Kana, 20}}, true};

const GridEditorSetup Tiku{"地区マスタ", "TTiku", {{"TIKU_ID", "地区ID", Off, 4}, {"TIKU", "地区名", Kana, 12}}};

const GridEditorSetup Seisou{"清掃班マスタ",
                            "TSeisou",
                            {{"SEISOU_ID", "ID", Off, 3, true},
                             {"HANNAME", "清掃班名", Kana, 8},
                             {"TANTOU", "担当職員名", Off, 9},
                             {"SYUUGOU", "集合場所", Kana, 10},
                             {"BASYO", "清掃場所", Kana, 24}}};

const GridEditorSetup Seisouyaku{
    "清掃班役割分担マスタ", "TSeisouyaku", {{"YAKU_ID", "清掃役ID", Off, 4}, {"SEISOUYAKU", "役割分担", Kana, 12}}};

const GridEditorSetup Club{"部活動等マスタ", "TClub", {{"CLUB_ID", "部活動ID", Off, 4}, {"CLUB", "部活動等名", Kana, 15}}};

const char *StaffQueryError = "職員クエリー.SQLエラー";

} // namespace

TForm_Staff::TForm_Staff(DataSession &session, QWidget *parent) : MasterGridWindow(session, Staff, parent)
{
    setObjectName(QStringLiteral("TForm_Staff"));
    // Staff are read in STAFF_ID order as the window is made.
    load();
}

QString TForm_Staff::loadFailureMessage(const QString &) const
{
    return QString::fromUtf8(StaffQueryError);
}

TForm_Class::TForm_Class(DataSession &session, QWidget *parent) : MasterGridWindow(session, Class, parent)
{
    setObjectName(QStringLiteral("TForm_Class"));
    m_note = addNote(QString::fromUtf8(SpecialSupportNote));
    QFont bold = m_note->font();
    bold.setBold(true);
    m_note->setFont(bold);
    QPalette red = m_note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_note->setPalette(red);
    load();
}

TForm_Address::TForm_Address(DataSession &session, QWidget *parent) : MasterGridWindow(session, Address, parent)
{
    setObjectName(QStringLiteral("TForm_Address"));
    load();
}

TForm_Tiku::TForm_Tiku(DataSession &session, QWidget *parent) : MasterGridWindow(session, Tiku, parent)
{
    setObjectName(QStringLiteral("TForm_Tiku"));
    load();
}

TForm_Seisou::TForm_Seisou(DataSession &session, QWidget *parent) : MasterGridWindow(session, Seisou, parent)
{
    setObjectName(QStringLiteral("TForm_Seisou"));
    load();
}

TForm_Seisouyaku::TForm_Seisouyaku(DataSession &session, QWidget *parent)
    : MasterGridWindow(session, Seisouyaku, parent)
{
    setObjectName(QStringLiteral("TForm_Seisouyaku"));
    load();
}

TForm_Club::TForm_Club(DataSession &session, QWidget *parent) : MasterGridWindow(session, Club, parent)
{
    setObjectName(QStringLiteral("TForm_Club"));
    load();
}

} // namespace pelmora
