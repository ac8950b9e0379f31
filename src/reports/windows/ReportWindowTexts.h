#pragma once

// Every text the report window shows of its own: captions, hints, buttons,
// messages. The report's title is its own.
namespace pelmora::reportWindowTexts {

// Menus.
inline constexpr const char *FileMenu = "ﾌｧｲﾙ(&F)";
inline constexpr const char *ShrinkMenu = "縮小表示(&S)";
inline constexpr const char *PrinterMenu = "プリンタの変更(&C)";
inline constexpr const char *NoPrinterEntry = "（プリンタがありません）";
inline constexpr const char *PrinterSettings = "プリンタの設定";
inline constexpr const char *MoveMenu = "移動(&M)";

// Actions: caption, hint, tool-bar button.
inline constexpr const char *Preview = "画面表示(&V)";
inline constexpr const char *Zoom80 = "80%(&8)";
inline constexpr const char *Zoom50 = "50%(&5)";
inline constexpr const char *Zoom25 = "25%(&2)";
inline constexpr const char *Print = "印刷(&P)";
inline constexpr const char *PrintButton = "印刷";
inline constexpr const char *SavePdf = "PDF保存";
inline constexpr const char *FirstPage = "先頭ページ(&F)";
inline constexpr const char *FirstPageHint = "先頭ページ";
inline constexpr const char *FirstPageButton = "<<";
inline constexpr const char *PriorPage = "前ページ(&R)";
inline constexpr const char *PriorPageHint = "前ページ";
inline constexpr const char *PriorPageButton = "<";
inline constexpr const char *NextPage = "次ページ(&N)";
inline constexpr const char *NextPageHint = "次ページ";
inline constexpr const char *NextPageButton = ">";
inline constexpr const char *LastPage = "最終ページ(&L)";
inline constexpr const char *LastPageHint = "最終ページ";
inline constexpr const char *LastPageButton = ">>";
inline constexpr const char *Suspend = "一時停止(&S)";
inline constexpr const char *SuspendHint = "一時停止";
inline constexpr const char *SuspendButton = "||";
inline constexpr const char *Exit = "終了(&X)";

// Tool bar.
inline constexpr const char *PrintRange = "印刷範囲";
inline constexpr const char *RangeTo = "～";

// The box shown while printing.
inline constexpr const char *PrintingCaption = "Now Printing...";
inline constexpr const char *PrintingText = "ただいま印刷中です。\nしばらくお待ち下さい．．．";

// Messages.
inline constexpr const char *NoMasterDataSet = "dsMast.DataSet にデータセットを指定してください．";
inline constexpr const char *NoPrinterOfferPdf =
    "印刷できるプリンタがありません．\nプリンタが設定されていないか、接続されていません．\n\n"
    "代わりに PDF ファイルに保存しますか？";
inline constexpr const char *NoPrinter = "印刷できるプリンタがありません．";
// %1 the name asked for, %2 the installed printers
inline constexpr const char *UnknownPrinter = "プリンタ「%1」はありません．使えるプリンタ：%2";
// %1 the first page, %2 the last; either is empty when the range is open.
inline constexpr const char *SavePdfRangeQuestion = "印刷範囲（%1～%2 ページ）だけを保存しますか？";
inline constexpr const char *RangeOnly = "印刷範囲のみ";
inline constexpr const char *AllPages = "全ページ";
inline constexpr const char *PdfFilter = "PDF ファイル (*.pdf)";
// %1 pages, %2 the file.
inline constexpr const char *PdfSaved = "%1 ページを %2 に保存しました．";
inline constexpr const char *Printed = "%1 ページを印刷しました．";
inline constexpr const char *PageNotRendered = "%1 ページはまだ表示の準備ができていません．";
// %1 the report's pages, %2 the page asked for.
inline constexpr const char *PreviewPageCount = "この帳票は %1 ページです．%2 ページはありません．";
inline constexpr const char *RangePastTheEnd =
    "この帳票は %1 ページです．印刷範囲（%2 ページから）には保存するページがありません．";

} // namespace pelmora::reportWindowTexts
