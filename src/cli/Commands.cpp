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
