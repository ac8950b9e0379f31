#pragma once

// Every text of the bulk photo import's logic: why a file was passed over,
// the results of the pre-check and its printed lines.
namespace pelmora::photoImportTexts {

// The source.
inline constexpr const char *SourceMissing = "「%1」が見つかりません。フォルダまたは .zip ファイルを指定してください。";
inline constexpr const char *SourceNotZip = "「%1」はフォルダでも .zip ファイルでもありません。";
inline constexpr const char *ZipUnreadable = "zip ファイル「%1」を読めません（%2）。";
inline constexpr const char *TooManyFiles = "「%1」のファイルが多すぎます（上限 %2 件）。学級ごとなど、分けて取り込んでください。";
inline constexpr const char *ZipTooLarge =
    "zip ファイル「%1」は展開すると大きすぎます（上限 %2 MB）。学級ごとなど、分けて取り込んでください。";
inline constexpr const char *FileUnreadable = "ファイル「%1」を読めません（%2）。";

// Why a file was passed over or could not be read as a picture.
inline constexpr const char *ReasonLinkOut = "フォルダの外を指すリンクです";
inline constexpr const char *ReasonUnsafeName = "フォルダの外を指す名前です";
inline constexpr const char *ReasonFileTooLarge = "ファイルが大きすぎます（上限 %1 MB）";
inline constexpr const char *ReasonNotZip = "zip ファイルではないか、壊れています";
inline constexpr const char *ReasonZipMemory = "メモリが足りません";
inline constexpr const char *ReasonZipOpen = "開けません";
inline constexpr const char *ReasonZipDamaged = "zip の中身が壊れています";
inline constexpr const char *ReasonNotPicture = "JPEG・PNG の画像ではありません";
inline constexpr const char *ReasonTooManyPixels = "画素数が多すぎます（%1 × %2、上限 %3 万画素）";
inline constexpr const char *ReasonNotDecoded = "画像のデータが壊れているか、読めない形式です";
inline constexpr const char *ReasonNotStored = "保存用の形式に変換できません";

// The result of a file in the pre-check.
inline constexpr const char *ResultStore = "取り込む";
inline constexpr const char *ResultKeep = "写真あり（変更しない）";
inline constexpr const char *ResultNoPupil = "該当する児童生徒なし";
inline constexpr const char *ResultTwoPupils = "二人以上の児童生徒に該当（取り込まない）";
inline constexpr const char *ResultTwoFiles = "同じ児童生徒に複数のファイル（取り込まない）";
inline constexpr const char *ResultUnreadable = "画像として読めない";
inline constexpr const char *ResultSkipped = "対象外";

// A pupil as the pre-check names one: "3年1組 7番 山田 太郎".
inline constexpr const char *RegularClass = "%1年%2組";
inline constexpr const char *SpecialClass = "%1組";
inline constexpr const char *AttendanceNumber = "%1番";
inline constexpr const char *PupilsJoined = "、";

// The printed pre-check.
inline constexpr const char *FilesLine = "ファイル             %1 件";
inline constexpr const char *StoreLine = "取り込む写真         %1 件";
inline constexpr const char *KeepHead = "写真があるため変更しない児童生徒 %1 名:";
inline constexpr const char *NoPupilHead = "該当する児童生徒がいないファイル %1 件:";
inline constexpr const char *UnreadableHead = "画像として読めないファイル %1 件:";
inline constexpr const char *AmbiguousHead = "二人以上に該当する名前・同じ児童生徒に複数のファイル %1 件（取り込みません）:";
inline constexpr const char *SkippedHead = "対象外のファイル %1 件:";
inline constexpr const char *OtherFilesLine = "画像の拡張子（.jpg .jpeg .png）でないため見ていないファイル %1 件";
inline constexpr const char *WithoutPhotoHead = "取り込み後も写真のない在籍者（取り込む学級） %1 名:";
inline constexpr const char *ItemLine = "  %1";
inline constexpr const char *ItemWithReason = "  %1（%2）";
inline constexpr const char *ItemWithPupil = "  %1 → %2";
inline constexpr const char *PupilWithFile = "  %1（%2）";

// The run.
inline constexpr const char *Preparing = "写真を読み込み中（%1 / %2 件）";
inline constexpr const char *Storing = "写真を保存中（%1 / %2 件）";
inline constexpr const char *Cancelled = "写真の取り込みを中止しました。写真は何も保存していません。";
inline constexpr const char *StoreFailed = "写真を保存できませんでした。写真は何も保存していません。\n%1";
inline constexpr const char *Stored = "写真 %1 件を保存しました。";
inline constexpr const char *ChangedMeanwhile = "確認の後に写真が登録されたか在籍でなくなった児童生徒 %1 名には保存していません。";

} // namespace pelmora::photoImportTexts
