/*
 * Holds every Japanese message the tool prints, as UTF-8 C strings that callers turn into QString.
 * Messages with %1, %2 and so on are filled by QString::arg, so the number in each placeholder,
 * not where it sits in the text, decides which argument lands there. The usage text, the manual
 * page and the command table all read the same constants, so a change here shows up in all three.
 */
#pragma once

// Every Japanese text pelmora-cli prints: the usage, the command-line errors
// and each command's report.
namespace pelmora::cliTexts {

// Usage. The manual page is made from the same texts.
inline constexpr const char *UsageSynopsis = "pelmora-cli [--home DIR] COMMAND [引数...]";
// The usage text prints this and HomeOptionDefault on two indented lines. The manual page joins
// them into one paragraph.
inline constexpr const char *HomeOptionText = "プログラムフォルダ（基本設定を置くフォルダ）を指定します。";
inline constexpr const char *HomeOptionDefault =
    "省略すると、インストールしたものは利用者ごとのフォルダ（/etc/pelmora/pelmora.conf の ProgramFolder が"
    "あればそのフォルダ）、ビルドしたものは実行ファイルのフォルダ（書き込めないときは利用者ごとのフォルダ）です。";
// %1 the synopsis, %2 and %3 the --home texts.
inline constexpr const char *UsageHead =
    "使い方: %1\n"
    "\n"
    "  --home DIR  %2\n"
    "              %3\n"
    "\n"
    "コマンド:\n";
// %1 is the name of the admin password environment variable; the text explains the （管理者） mark that
// ends some summaries below.
inline constexpr const char *UsageAdminNote =
    "（管理者）のコマンドは管理者パスワードを求めます。スクリプトからは環境変数 %1 で渡せます。";
// Each summary is shown beside its command name in the usage text and under the command in the
// manual page.
inline constexpr const char *StatusSummary = "プログラムフォルダ、データベースエンジン、データの場所を表示します。";
inline constexpr const char *SchemaSummary = "データテーブルを作成・更新し、各テーブルの版と件数を表示します。（管理者）";
inline constexpr const char *AdvanceGradesSummary =
    "処理年度 YEAR（2026、令和8 など）の学年を入学年度から設定し、転出者の学級を外します。（管理者）";
inline constexpr const char *SiblingsSummary = "世帯ごとに兄弟姉妹の出生順と兄弟姉妹欄を設定します。（管理者）";
inline constexpr const char *ReportSummary = "帳票 NAME（roster、count など）を PDF ファイルに書き出すか、印刷します。（管理者）";
inline constexpr const char *ImportSummary =
    "MJK の CSV ファイル FILE を取り込み、処理ごとの登録件数を表示します。"
    "--dry-run は登録される件数だけを示し、何も書き込みません。（管理者）";
inline constexpr const char *ExportSummary =
    "在籍中の児童生徒を MJK 形式の「児童生徒data.csv」（既定はデスクトップ、"
    "デスクトップのフォルダがなければホームフォルダ）に書き出します。"
    "--top-grade は最高学年だけです。（管理者）";
inline constexpr const char *TextbookFilesSummary =
    "教科書システム用の名簿ファイル（学年-組.txt）を学級ごとにフォルダ DIR に書き出します。（管理者）";
inline constexpr const char *SampleMjkSummary =
    "架空の学校の MJK 形式 CSV（見本データ）を作ります。データベースには触れません。";
inline constexpr const char *DemoSchoolSummary =
    "空のデータベースに架空の学校（見本の学校、既定は児童 600人の小学校）を作成します。"
    "学校情報・職員・学級から児童生徒・写真まで揃い、すぐに試せます。（管理者）";

// Command-line errors, the same in every command.
inline constexpr const char *UnknownCommand = "不明なコマンドです: %1";
// Option names in %1 are ASCII, so a space sets them apart from the Japanese text.
inline constexpr const char *UnknownOption = "不明なオプションです: %1";
inline constexpr const char *MissingValue = "%1 の値がありません。";
inline constexpr const char *MissingOption = "%1 を指定してください。";
// Unlike MissingOption, there is no space before を here, because %1 is a Japanese caption passed
// to positional() rather than an option name.
inline constexpr const char *MissingArgument = "%1を指定してください。";
inline constexpr const char *UnexpectedArgument = "余分な引数です: %1";
inline constexpr const char *NotANumber = "%1 '%2' は整数ではありません。";
// %2 and %3 are the inclusive bounds and %4 is the rejected value, matching the argument order in
// CliOptions::check.
inline constexpr const char *NumberOutOfRange = "%1 '%4' は %2〜%3 の範囲にありません。";
// %2 lists the allowed choices and %3 is the rejected value.
inline constexpr const char *NotAChoice = "%1 '%3' は指定できません（%2 のどれか）。";

// Sign-in.
inline constexpr const char *PasswordPrompt = "管理者パスワードの入力: ";
inline constexpr const char *WrongPassword = "パスワードが違います";
// signInAdministrator throws an Error with this text when the password is refused.
inline constexpr const char *AdministratorsOnly = "管理者以外は操作できません";
// %1 is the path of the settings file that was just written on first start.
inline constexpr const char *SettingsCreated = "基本設定を既定値で作成しました: %1";

// status
inline constexpr const char *ProgramFolderLine = "プログラムフォルダ: %1";
// status prints this when the program folder has no settings yet, since they are only created at
// an administrator's first sign-in.
inline constexpr const char *NoSettings = "基本設定: なし（管理者のコマンドを初めて実行したときに既定値で作成します）";
inline constexpr const char *SettingsAt = "基本設定: あり（%1）";
inline constexpr const char *SchoolNameLine = "所属名称: %1";
inline constexpr const char *LocalEngine = "データベースエンジン: ローカル";
inline constexpr const char *LocalEngineDefault = "データベースエンジン: ローカル（既定）";
inline constexpr const char *DefaultNote = "既定";
inline constexpr const char *FolderExists = "あり";
inline constexpr const char *FolderMissing = "まだありません";
inline constexpr const char *NotSet = "（未設定）";
inline constexpr const char *DataFolderLine = "データフォルダ: %1";
// The same data-folder line with a note in parentheses after the path.
inline constexpr const char *DataFolderNotedLine = "データフォルダ: %1（%2）";
inline constexpr const char *NoteSeparator = "・";
inline constexpr const char *ServerEngine = "データベースエンジン: クライアント／サーバ";
inline constexpr const char *ServerLine = "サーバ: %1（ポート %2）";
inline constexpr const char *DatabaseNameLine = "データベース名: %1";
inline constexpr const char *UserNameLine = "ユーザー名: %1";

// schema
inline constexpr const char *DataFolderCreated = "データフォルダを作成しました: %1";
inline constexpr const char *TableCreated = "作成";
inline constexpr const char *TableUpgraded = "更新";
inline constexpr const char *TableChecked = "確認";
// %2 follows 版 (version) and %4 precedes 件 (count), with two spaces between the fields.
inline constexpr const char *TableLine = "%1  版%2  %3  %4件";

// advance-grades
inline constexpr const char *YearCaption = "処理年度";
inline constexpr const char *EmptyYear = "処理年度が空のため、何も変更しませんでした。";
// The counts line up because the labels are padded with spaces to one width; a longer label must
// keep that padding.
inline constexpr const char *GradesSet =
    "処理年度 %1年 の学年を設定しました。\n"
    "  児童生徒                %2件\n"
    "  変更した児童生徒        %3件\n"
    "  学級を外した転出者      %4件";

// siblings
inline constexpr const char *SiblingsSet =
    "兄弟姉妹情報を更新しました（学年 1〜%1）。\n"
    "  世帯                     %2件\n"
    "  児童生徒のいる世帯       %3件\n"
    "  出生順を設定した児童生徒 %4件\n"
    "  変更した児童生徒         %5件";

// diploma-numbers
inline constexpr const char *DiplomaNumbersSummary = "最高学年の卒業証書番号を START 号から学級・出席番号順に付けます。（管理者）";
inline constexpr const char *DiplomaStartCaption = "開始番号";
// A start number of 0 leaves the diploma numbers unchanged.
inline constexpr const char *DiplomaNothing = "開始番号が 0 のため、卒業証書番号は変更しませんでした。";
// %1 the top grade.
inline constexpr const char *DiplomaNoPupils = "%1 年の在籍者がいないため、卒業証書番号は変更しませんでした。";
// %1 grade, %2 class, %3 first number, %4 last number, %5 pupils.
inline constexpr const char *DiplomaRangeLine = "%1-%2  %3〜%4 号  %5名";

// report
inline constexpr const char *ReportNameCaption = "帳票名";
inline constexpr const char *UnknownReport = "不明な帳票です: %1";
inline constexpr const char *ReportListHead = "帳票:\n";
inline constexpr const char *ReportListFoot =
    "共通: --pdf FILE か --print [--printer NAME] [--print-copies N] のどちらか、--from N --to N（印刷範囲のページ）\n";
// %1 names the report, %2 the page count and %3 the file written.
inline constexpr const char *ReportWritten = "%1: %2 ページを %3 に書き出しました。";

// --pdf or --print (report, document)
inline constexpr const char *PdfOrPrint = "--pdf FILE か --print のどちらか一つを指定してください。";
inline constexpr const char *PrinterWithoutPrint = "--printer と --print-copies は --print と一緒に指定してください。";
inline constexpr const char *NoPrinter =
    "印刷できるプリンタがありません。プリンタを設定するか、--pdf FILE で PDF ファイルに書き出してください。";
// %1 the temporary folder
inline constexpr const char *NoPrintFolder = "一時フォルダ %1 に印刷用の作業フォルダを作成できませんでした。";
// %1 what was printed, %2 the printer, %3 pages, %4 copies
inline constexpr const char *Printed = "%1: %3 ページをプリンタ %2 に送りました（%4 部）。";

// import
inline constexpr const char *ImportFileCaption = "取り込むファイル";
inline constexpr const char *ImportFileLine = "ファイル: %1（%2 行）";
inline constexpr const char *DryRunNote = "試行です（--dry-run）。データベースには何も書き込みません。";
// %1 is a step that was skipped because the columns it needs are missing.
inline constexpr const char *StepNotRun = "  %1  （必要な列がないため行いませんでした）";
inline constexpr const char *StepLine = "  %1  対象 %2 行  %3 %4件";
inline constexpr const char *StepAdded = "登録";
// This wording pairs with DryRunTotal and StepAdded with ImportTotal, so a dry run speaks of what
// would be added rather than what was added.
inline constexpr const char *StepWouldAdd = "登録予定";
inline constexpr const char *ImportTotal = "合計 %1件を登録しました。";
inline constexpr const char *DryRunTotal = "合計 %1件を登録できます。";

// export
inline constexpr const char *ExportWritten = "%1 に児童生徒 %2件を出力しました（%3）。";
inline constexpr const char *AllGrades = "全学年";
inline constexpr const char *TopGradeOnly = "%1年のみ";

// textbook-files
inline constexpr const char *TextbookFolderCaption = "書き出すフォルダ";
inline constexpr const char *TextbookFilesWritten = "%1 に名簿ファイル %2件を出力しました。";

// sample-mjk
inline constexpr const char *CannotWriteFile = "ファイル「%1」に書き込めません（%2）。";
// %2 is the number of pupils and %3 the file size in bytes.
inline constexpr const char *SampleMjkWritten = "見本のMJKファイル %1 を作成しました（児童生徒 %2人、%3 バイト）。";

// demo-school
inline constexpr const char *OtherHomeHint = "別のプログラムフォルダで試すときは --home DIR で指定してください。";
// A stopped run leaves behind what it already wrote, so the text asks for a retry on an empty
// database.
inline constexpr const char *DemoStopped =
    "見本の学校の作成は途中で止まりました。それまでに書き込んだデータは残っています。"
    "空のデータベース（別のプログラムフォルダ）でやり直してください。";
inline constexpr const char *DemoSchoolCreated =
    "見本の学校「%1」を作成しました。\n"
    "  職員             %2人\n"
    "  学級             %3（特別支援学級 1、在籍 %4人）\n"
    "  地区             %5\n"
    "  登校班           %6（班長のいる班 %7）\n"
    "  ＰＴＡ役員       %8\n"
    "  保護者           %9世帯";
// The summary goes on from DemoSchoolCreated, and its placeholders start again at %1, so each part
// is filled by its own arg call.
inline constexpr const char *DemoSchoolCreatedMore =
    "  児童生徒         %1人（兄弟姉妹のいる児童生徒 %2人）\n"
    "  部活動等         %3\n"
    "  清掃班           %4\n"
    "  写真             %5人（各学年の1組）";
inline constexpr const char *DemoPasswords =
    "デスクトップのプログラムで試せます。利用者パスワードは 7737、管理者パスワードは kelpu です"
    "（ファイル → 基本設定 で変更できます）。";

} // namespace pelmora::cliTexts
