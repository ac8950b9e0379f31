// pelmora-cli report NAME --pdf FILE [--from N] [--to N] [options]: renders
// a printed form to a PDF file without a display, as the report window's
// "PDF保存" would.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "common/Error.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/Report.h"

#include <QDir>

namespace pelmora::cli {

namespace {

const QString PdfOption = QStringLiteral("--pdf");
const QString FromOption = QStringLiteral("--from");
const QString ToOption = QStringLiteral("--to");

QString reportList()
{
    QString text = QStringLiteral("帳票:\n");
    for (const ReportKind &kind : reportKinds()) {
        const QString head = kind.usage.isEmpty() ? kind.name : kind.name + u' ' + kind.usage;
        text += QStringLiteral("  %1  %2\n").arg(head, -28).arg(kind.summary);
    }
    text += QStringLiteral("共通: --pdf FILE（必須）、--from N --to N（印刷範囲のページ）\n");
    return text;
}

int usageError(CliContext &context, const QString &message)
{
    context.err() << message << "\n\n" << usageText() << '\n' << reportList();
    return ExitUsage;
}

} // namespace

int runReport(CliContext &context, const QStringList &args)
{
    if (args.isEmpty())
        return usageError(context, QStringLiteral("帳票名を指定してください。"));
    const ReportKind *kind = findReportKind(args.first());
    if (!kind)
        return usageError(context, QStringLiteral("不明な帳票です: ") + args.first());

    QHash<QString, QString> options;
    const QStringList known = kind->options + QStringList{PdfOption, FromOption, ToOption};
    for (qsizetype i = 1; i < args.size(); i += 2) {
        if (!known.contains(args.at(i)))
            return usageError(context, QStringLiteral("不明なオプションです: ") + args.at(i));
        if (i + 1 >= args.size())
            return usageError(context, QStringLiteral("%1 の値がありません。").arg(args.at(i)));
        options.insert(args.at(i), args.at(i + 1));
    }
    const QString file = options.take(PdfOption);
    if (file.isEmpty())
        return usageError(context, QStringLiteral("--pdf で書き出す PDF ファイルを指定してください。"));
    const PageRange range{parsePageNumber(options.value(FromOption)), parsePageNumber(options.value(ToOption))};
    // Read before the password is asked, so a mistyped value costs nothing.
    range.validate();
    if (kind->checkOptions)
        kind->checkOptions(options);

    context.signInAdministrator();
    ReportRequest request{context.session(), SchoolInfo::read(context.session()), options};
    const std::unique_ptr<Report> report = kind->make(request);
    const int pages = writePdf(*report, file, range);
    context.session().close();
    context.out() << QStringLiteral("%1: %2 ページを %3 に書き出しました。")
                         .arg(report->page().setup().title)
                         .arg(pages)
                         .arg(QDir::toNativeSeparators(file))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
