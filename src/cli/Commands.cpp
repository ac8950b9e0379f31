#include "cli/Commands.h"
#include "cli/AdminPrompt.h"

namespace pelmora::cli {

const QList<Command> &commands()
{
    static const QList<Command> table{
        {QStringLiteral("status"), {},
         QStringLiteral("プログラムフォルダ、データベースエンジン、データの場所を表示します。"), runStatus},
        {QStringLiteral("schema"), {},
         QStringLiteral("データテーブルを作成・更新し、各テーブルの版と件数を表示します。（管理者）"), runSchema},
        {QStringLiteral("advance-grades"), QStringLiteral("YEAR"),
         QStringLiteral("処理年度 YEAR（2026、令和8 など）の学年を入学年度から設定し、転出者の学級を外します。（管理者）"),
         runAdvanceGrades},
        {QStringLiteral("siblings"), {},
         QStringLiteral("世帯ごとに兄弟姉妹の出生順と兄弟姉妹欄を設定します。（管理者）"), runSiblings},
        {QStringLiteral("report"), QStringLiteral("NAME --pdf FILE"),
         QStringLiteral("帳票 NAME（roster、count など）を PDF ファイルに書き出します。（管理者）"), runReport},
        {QStringLiteral("import"), QStringLiteral("FILE [--dry-run]"),
         QStringLiteral("MJK の CSV ファイル FILE を取り込み、処理ごとの登録件数を表示します。"
                        "--dry-run は登録される件数だけを示し、何も書き込みません。（管理者）"),
         runImport},
        {QStringLiteral("export"), QStringLiteral("[--top-grade] [--out FILE]"),
         QStringLiteral("在籍中の児童生徒を MJK 形式の「児童生徒data.csv」（既定はデスクトップ、"
                        "デスクトップのフォルダがなければホームフォルダ）に書き出します。"
                        "--top-grade は最高学年だけです。（管理者）"),
         runExport},
        {QStringLiteral("textbook-files"), QStringLiteral("DIR"),
         QStringLiteral("教科書システム用の名簿ファイル（学年-組.txt）を学級ごとにフォルダ DIR に書き出します。（管理者）"),
         runTextbookFiles},
        {QStringLiteral("sample-mjk"), QStringLiteral("--pupils N --out FILE [--top-grade 3|6] [--year YEAR] [--seed N]"),
         QStringLiteral("架空の学校の MJK 形式 CSV（見本データ）を作ります。データベースには触れません。"),
         runSampleMjk},
        {QStringLiteral("demo-school"), QStringLiteral("[--pupils N] [--junior-high]"),
         QStringLiteral("空のデータベースに架空の学校（見本の学校、既定は児童 600人の小学校）を作成します。"
                        "学校情報・職員・学級から児童生徒・写真まで揃い、すぐに試せます。（管理者）"),
         runDemoSchool},
        {QStringLiteral("backup"), QStringLiteral("[--out FILE]"),
         QStringLiteral("名簿全体のバックアップをバックアップフォルダ（または FILE）に作成します。（管理者）"), runBackup},
        {QStringLiteral("restore"), QStringLiteral("FILE [--yes]"),
         QStringLiteral("バックアップ FILE から名簿を復元します。現在の名簿は先にバックアップします。"
                        "--yes は確認を省きます。（管理者）"),
         runRestore},
    };
    return table;
}

const Command *findCommand(const QString &name)
{
    for (const Command &c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

bool readNumber(const QString &text, int min, int max, int &out)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < min || n > max)
        return false;
    out = n;
    return true;
}

QString usageText()
{
    QString text = QStringLiteral(
        "使い方: pelmora-cli [--home DIR] COMMAND [引数...]\n"
        "\n"
        "  --home DIR  プログラムフォルダ（基本設定を置くフォルダ）を指定します。\n"
        "              省略すると実行ファイルのフォルダ、書き込めないときは利用者ごとのフォルダです。\n"
        "\n"
        "コマンド:\n");
    for (const Command &c : commands()) {
        const QString head = c.arguments.isEmpty() ? c.name : c.name + QLatin1Char(' ') + c.arguments;
        text += QStringLiteral("  %1  %2\n").arg(head, -8).arg(c.summary);
    }
    text += QStringLiteral(
                "\n"
                "（管理者）のコマンドは管理者パスワードを求めます。スクリプトからは環境変数 %1 で渡せます。\n")
                .arg(QLatin1String(AdminPasswordVariable));
    return text;
}

} // namespace pelmora::cli
