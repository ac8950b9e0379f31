#pragma once

#include <QString>

// Every text the report window shows of its own: captions, hints, buttons,
// messages. The report's title is its own.
namespace pelmora::reportWindowTexts {

// Menus.
inline QString fileMenu() { return QStringLiteral("ﾌｧｲﾙ(&F)"); }
inline QString shrinkMenu() { return QStringLiteral("縮小表示(&S)"); }
inline QString printerMenu() { return QStringLiteral("プリンタの変更(&C)"); }
inline QString noPrinterEntry() { return QStringLiteral("（プリンタがありません）"); }
inline QString printerSettings() { return QStringLiteral("プリンタの設定"); }
inline QString moveMenu() { return QStringLiteral("移動(&M)"); }

// Actions: caption, hint, tool-bar button.
inline QString preview() { return QStringLiteral("画面表示(&V)"); }
inline QString zoom80() { return QStringLiteral("80%(&8)"); }
inline QString zoom50() { return QStringLiteral("50%(&5)"); }
inline QString zoom25() { return QStringLiteral("25%(&2)"); }
inline QString print() { return QStringLiteral("印刷(&P)"); }
inline QString printButton() { return QStringLiteral("印刷"); }
inline QString savePdf() { return QStringLiteral("PDF保存"); }
inline QString firstPage() { return QStringLiteral("先頭ページ(&F)"); }
inline QString firstPageHint() { return QStringLiteral("先頭ページ"); }
inline QString firstPageButton() { return QStringLiteral("<<"); }
inline QString priorPage() { return QStringLiteral("前ページ(&R)"); }
inline QString priorPageHint() { return QStringLiteral("前ページ"); }
inline QString priorPageButton() { return QStringLiteral("<"); }
inline QString nextPage() { return QStringLiteral("次ページ(&N)"); }
inline QString nextPageHint() { return QStringLiteral("次ページ"); }
inline QString nextPageButton() { return QStringLiteral(">"); }
inline QString lastPage() { return QStringLiteral("最終ページ(&L)"); }
inline QString lastPageHint() { return QStringLiteral("最終ページ"); }
inline QString lastPageButton() { return QStringLiteral(">>"); }
inline QString suspend() { return QStringLiteral("一時停止(&S)"); }
inline QString suspendHint() { return QStringLiteral("一時停止"); }
inline QString suspendButton() { return QStringLiteral("||"); }
inline QString exit() { return QStringLiteral("終了(&X)"); }

// Tool bar.
inline QString printRange() { return QStringLiteral("印刷範囲"); }
inline QString rangeTo() { return QStringLiteral("～"); }

// The box shown while printing.
inline QString printingCaption() { return QStringLiteral("Now Printing..."); }
inline QString printingText() { return QStringLiteral("ただいま印刷中です。\nしばらくお待ち下さい．．．"); }

// Messages.
inline QString noMasterDataSet() { return QStringLiteral("dsMast.DataSet にデータセットを指定してください．"); }
inline QString noPrinterOfferPdf()
{
    return QStringLiteral("印刷できるプリンタがありません．\nプリンタが設定されていないか、接続されていません．\n\n"
                          "代わりに PDF ファイルに保存しますか？");
}
inline QString noPrinter() { return QStringLiteral("印刷できるプリンタがありません．"); }
inline QString savePdfRangeQuestion(int first, int last)
{
    const QString from = first > 0 ? QString::number(first) : QString();
    const QString to = last > 0 ? QString::number(last) : QString();
    return QStringLiteral("印刷範囲（%1～%2 ページ）だけを保存しますか？").arg(from, to);
}
inline QString rangeOnly() { return QStringLiteral("印刷範囲のみ"); }
inline QString allPages() { return QStringLiteral("全ページ"); }
inline QString pdfFilter() { return QStringLiteral("PDF ファイル (*.pdf)"); }
inline QString pdfSaved(int pages, const QString &file)
{
    return QStringLiteral("%1 ページを %2 に保存しました．").arg(pages).arg(file);
}
inline QString printed(int pages) { return QStringLiteral("%1 ページを印刷しました．").arg(pages); }
inline QString pageNotRendered(int page) { return QStringLiteral("%1 ページはまだ表示の準備ができていません．").arg(page); }

} // namespace pelmora::reportWindowTexts
