// pelmora-cli status: where Pelmora's settings and data are. Needs no
// password and never prints the passwords or the data key.
#include "cli/CliContext.h"
#include "cli/Commands.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora::cli {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void printLocal(QTextStream &out, const KihonRecord &r, bool defaults)
{
    out << QStringLiteral("データベースエンジン: ローカル") << (defaults ? QStringLiteral("（既定）") : QString()) << '\n';
    QStringList notes;
    if (defaults)
        notes << QStringLiteral("既定");
    if (!r.dataPath.isEmpty())
        notes << (QFileInfo(r.dataPath).isDir() ? QStringLiteral("あり") : QStringLiteral("まだありません"));
    const QString where = r.dataPath.isEmpty() ? QStringLiteral("（未設定）") : native(r.dataPath);
    out << QStringLiteral("データフォルダ: ") << where;
    if (!notes.isEmpty())
        out << QStringLiteral("（") << notes.join(QStringLiteral("・")) << QStringLiteral("）");
    out << '\n';
}

void printServer(QTextStream &out, const KihonRecord &r)
{
    out << QStringLiteral("データベースエンジン: クライアント／サーバ") << '\n';
    out << QStringLiteral("サーバ: ") << r.toConnectionSettings().serverHost()
        << QStringLiteral("（ポート ") << r.portNo << QStringLiteral("）") << '\n';
    out << QStringLiteral("データベース名: ") << r.dataBaseName << '\n';
    out << QStringLiteral("ユーザー名: ") << r.userName << '\n';
}

} // namespace

int runStatus(CliContext &context, const QStringList &args)
{
    if (!args.isEmpty()) {
        context.err() << usageText();
        return ExitUsage;
    }
    QTextStream &out = context.out();
    out << QStringLiteral("プログラムフォルダ: ") << native(context.folder().path()) << '\n';

    KihonSettings &settings = context.settings();
    const std::optional<KihonRecord> stored = settings.readIfPresent();
    if (!stored) {
        out << QStringLiteral("基本設定: なし（管理者のコマンドを初めて実行したときに既定値で作成します）") << '\n';
        printLocal(out, KihonRecord::firstStart(context.folder().defaultDataPath()), true);
        return ExitOk;
    }

    const KihonRecord &r = *stored;
    out << QStringLiteral("基本設定: あり（") << native(settings.filePath()) << QStringLiteral("）") << '\n';
    if (!r.syozokuName.isEmpty())
        out << QStringLiteral("所属名称: ") << r.syozokuName << '\n';
    if (r.isLocal())
        printLocal(out, r, false);
    else
        printServer(out, r);
    return ExitOk;
}

} // namespace pelmora::cli
