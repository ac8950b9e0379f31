/*
 * Holds the main window's texts as data: each tab has two columns of titled groups, and each
 * command carries a button name, an action name, a caption, a description and an optional menu
 * caption. menus lists action names per menu, with an empty string as a separator. userTab,
 * adminTab and menus build their lists on the first call and return the same static object
 * afterwards. ownActionCaption and toolGlyph give the window's own captions and the menu actions'
 * icon characters, and defaultToolBar takes the first tool bar entries from the menus.
 */
#include "app/windows/MainWindowTexts.h"

#include <QHash>

namespace pelmora::mainTexts {

namespace {

// Button and action names are read as Latin-1 identifiers, captions and descriptions as UTF-8 for
// their Japanese text; an empty action string stays empty.
Command cmd(const char *button, const char *action, const char *caption, const char *description,
            const char *menuCaption = "")
{
    return {QString::fromLatin1(button), QString::fromLatin1(action), QString::fromUtf8(caption),
            QString::fromUtf8(description), QString::fromUtf8(menuCaption)};
}

Tab buildUserTab()
{
    // The first list is the left column and the second the right; a '\n' in a description starts a
    // new label line, and descriptionWidth measures each line apart.
    return {QStringLiteral("ユーザーメニュー"),
            {{QStringLiteral("学級"),
              {cmd("Btn_Class_Edit", "ActEditClass", "学級別編集",
                   "学級単位で情報の閲覧、検索\n学級担任等によるデータ編集\n指導要録等、学級単位の帳票印刷"),
               cmd("Btn_St_search", "", "児童生徒氏名検索", "児童生徒を名前でさがす"),
               cmd("Btn_NewClass_Input", "", "新年度学級名入力", "新年度のクラス名を登録する")}},
             {QStringLiteral("帳票・ファイル出力"),
              {cmd("Btn_Meihyou", "", "学級別名票", "汎用の名票を作成"),
               cmd("Btn_Student_Sum", "", "児童生徒数集計表", "在籍者数を集計"),
               cmd("Btn_Prt_Jidomeibo", "", "児童生徒名簿", "全校児童生徒名簿（詳細版）を作成"),
               cmd("Btn_Prt_Zenkatei", "", "全課程修了者通知", "教育委員会への通知書を作成"),
               cmd("Btn_Prt_Sotudai", "", "卒業生台帳", "学校保存用の卒業生台帳を作成"),
               cmd("Btn_BusMeibo", "", "乗車人員名簿", "市バスの乗車人員名簿を作成"),
               cmd("Btn_NameLabel", "", "氏名ラベル", "棚などに貼る氏名ラベルを作成"),
               cmd("Btn_Photo", "", "顔写真一覧", "学級別に顔写真一覧を作成"),
               cmd("Btn_PTAmeibo", "", "ＰＴＡ名簿", "ＰＴＡ役員や係の名簿を作成"),
               cmd("Btn_NameFileSave", "", "教科書用名簿出力", "教科書システム用データを作成"),
               cmd("Btn_MeiboExport", "", "検診用名簿作成", "検診用名簿データを作成")}}},
            {{QStringLiteral("清掃班"),
              {cmd("Btn_Seisou_mst", "ActSeisoumstEdit", "清掃班マスタ編集", "班名、担当職員、場所等の設定",
                   "清掃班マスタ編集"),
               cmd("Btn_ChangeSeisou", "", "清掃場所交代", "担当職員、場所等の交代"),
               cmd("Btn_Seisou_yaku", "ActSeisouyakumstEdit", "清掃班役割マスタ編集", "清掃班における係の設定",
                   "清掃班役割マスタ編集"),
               cmd("Btn_Class_Seisouhan", "ActSeisouhanEdit", "学級別清掃班設定", "児童生徒を各班に割り当てる",
                   "学級別清掃班設定"),
               cmd("Btn_Prt_Seisouhan", "", "清掃班名簿作成", "清掃班ごとの名簿を作成")}},
             {QStringLiteral("地区・登校班"),
              {cmd("Btn_Tikumeibo", "", "地区名簿（住所・電話）", "地区別名簿（住所・電話入り）を作成"),
               cmd("Btn_Tikumeibo2", "", "地区名簿（登校班）", "地区別名簿（登校班入り）を作成"),
               cmd("Btn_Toukouhan", "", "登校班名簿", "登校班名簿を作成"),
               cmd("Btn_Toukou_mst", "ActToukoumstEdit", "登校班マスタ編集", "登校班の登録・編集",
                   "登校班マスタ編集")}},
             {QStringLiteral("部活動等"),
              {cmd("Btn_ClubEdit", "ActClubEdit_Class", "学級別部活動等設定", "学級別に部活動等への所属を編集"),
               cmd("Btn_ClubMemberList", "", "部活動等名簿", "部活動等の所属者名簿を作成")}}}};
}

Tab buildAdminTab()
{
    // A command with no menu caption shows its button caption in a menu; ActClubEdit is in no
    // menu, so it can never reach the tool bar.
    return {QStringLiteral("管理者メニュー"),
            {{QStringLiteral("マスタ管理・データ交換"),
              {cmd("Btn_School_mst", "ActSchoolInfoEdit", "学校情報", "所在地等の基本情報の設定", "学校情報の設定"),
               cmd("Btn_Staff_mst", "ActStaffmstEdit", "職員マスタ", "職員に関する基本データの編集", "職員マスタ編集"),
               cmd("Btn_Class_mst", "ActClassmstEdit", "学級マスタ", "学級名、担任等の設定", "学級マスタ編集"),
               cmd("Btn_Tiku_mst", "ActTikumstEdit", "地区マスタ編集", "地区名の登録・編集", "地区マスタ編集"),
               cmd("Btn_Club_mst", "ActClubEdit", "部活動等マスタ編集", "部活動等の登録・編集"),
               cmd("Btn_Address_mst", "ActAddressmstEdit", "住所マスタ編集", "郵便番号と地名の登録・編集",
                   "住所マスタ編集"),
               cmd("Btn_MJKData_Import", "", "MJKデータインポート", "ＭＪＫのＣＳＶ形式データを取り込む"),
               cmd("Btn_DataExport", "", "データエクスポート", "データをCSVファイルに書き出す"),
               cmd("Btn_PhotoImport", "", "写真一括取り込み", "顔写真のファイルをまとめて取り込む")}}},
            {{QStringLiteral("児童生徒データ・年度更新"),
              {cmd("Btn_Parents_mst", "ActParentmstEdit", "保護者マスタ", "保護者に関する基本データの編集",
                   "保護者マスタ編集"),
               cmd("Btn_Students_mst", "ActStudentmstEdit", "児童生徒マスタ", "児童生徒に関する基本データの編集",
                   "児童生徒マスタ編集"),
               cmd("Btn_DataEdit", "ActEditData", "児童生徒情報編集", "児童生徒・保護者情報の登録・編集", "データ編集"),
               cmd("Btn_Gakunen_Set", "ActGakunenSet", "学年更新", "児童生徒の学年を更新", "学年更新"),
               cmd("Btn_Brothers_Set", "ActBrothersSet", "兄弟姉妹情報更新", "兄弟姉妹の関係や出生順を判定",
                   "兄弟姉妹情報更新")}}}};
}

} // namespace

const Tab &userTab()
{
    // A function-local static is built once, on the first call and thread-safely since C++11, so
    // every caller gets the same Tab.
    static const Tab tab = buildUserTab();
    return tab;
}

const Tab &adminTab()
{
    static const Tab tab = buildAdminTab();
    return tab;
}

const QList<Menu> &menus()
{
    // Each non-empty name needs an action, from a tab command or an own action, in the window
    // before buildMenus looks it up.
    static const QList<Menu> list = {
        {QStringLiteral("ファイル(&F)"), {ActKihonSet, QString(), ActExit}},
        {QStringLiteral("データ(&D)"),
         {QStringLiteral("ActGakunenSet"), QStringLiteral("ActBrothersSet"), QStringLiteral("ActEditData")}},
        {QStringLiteral("マスタ管理(&M)"),
         {QStringLiteral("ActSchoolInfoEdit"), QStringLiteral("ActStaffmstEdit"), QStringLiteral("ActClassmstEdit"),
          QStringLiteral("ActAddressmstEdit"), QStringLiteral("ActTikumstEdit"), QStringLiteral("ActToukoumstEdit"),
          QStringLiteral("ActParentmstEdit"), QStringLiteral("ActStudentmstEdit"), QString(),
          QStringLiteral("ActSeisoumstEdit"), QStringLiteral("ActSeisouyakumstEdit"),
          QStringLiteral("ActSeisouhanEdit")}},
        {QStringLiteral("ツール(&T)"), {ActCustomize}},
        {QStringLiteral("ヘルプ(&H)"), {VersionInfo, Helpfile}},
    };
    return list;
}

QString ownActionCaption(const QString &name)
{
    // Only the five own actions have a caption here; any other name gets an empty string.
    if (name == ActKihonSet)
        return QStringLiteral("基本設定");
    if (name == ActExit)
        return QStringLiteral("終了");
    if (name == ActCustomize)
        return QStringLiteral("カスタマイズ");
    if (name == VersionInfo)
        return QStringLiteral("バージョン情報");
    if (name == Helpfile)
        return QStringLiteral("Pelmoraヘルプ");
    return {};
}

QString toolGlyph(const QString &action)
{
    static const QHash<QString, QString> glyphs = {
        {ActKihonSet, QStringLiteral("設")}, {ActExit, QStringLiteral("終")},
        {ActCustomize, QStringLiteral("カ")}, {VersionInfo, QStringLiteral("版")},
        {Helpfile, QStringLiteral("？")}, {QStringLiteral("ActGakunenSet"), QStringLiteral("学")},
        {QStringLiteral("ActBrothersSet"), QStringLiteral("兄")}, {QStringLiteral("ActEditData"), QStringLiteral("編")},
        {QStringLiteral("ActSchoolInfoEdit"), QStringLiteral("校")}, {QStringLiteral("ActStaffmstEdit"), QStringLiteral("職")},
        {QStringLiteral("ActClassmstEdit"), QStringLiteral("級")}, {QStringLiteral("ActAddressmstEdit"), QStringLiteral("住")},
        {QStringLiteral("ActTikumstEdit"), QStringLiteral("地")}, {QStringLiteral("ActToukoumstEdit"), QStringLiteral("登")},
        {QStringLiteral("ActParentmstEdit"), QStringLiteral("保")}, {QStringLiteral("ActStudentmstEdit"), QStringLiteral("児")},
        {QStringLiteral("ActSeisoumstEdit"), QStringLiteral("清")}, {QStringLiteral("ActSeisouyakumstEdit"), QStringLiteral("役")},
        {QStringLiteral("ActSeisouhanEdit"), QStringLiteral("班")},
    };
    // A name with no entry gets the middle dot, so a newly added menu action still gets a tile.
    return glyphs.value(action, QStringLiteral("・"));
}

QStringList defaultToolBar()
{
    QStringList actions = {ActExit, ActCustomize};
    // The first eight commands of the マスタ管理 menu.
    const QStringList &master = menus().at(2).actions;
    // The マスタ管理 list has twelve entries with its separator at index 8, so indices 0 to 7 run from
    // ActSchoolInfoEdit to ActStudentmstEdit and stop just before it.
    for (int i = 0; i < 8; ++i)
        actions << master.at(i);
    return actions;
}

} // namespace pelmora::mainTexts
