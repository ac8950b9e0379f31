#pragma once

// Every text of the help window of its own; the manual brings the rest.
namespace pelmora::helpTexts {

inline constexpr const char *Caption = "Pelmora ヘルプ";
inline constexpr const char *Contents = "目次";
inline constexpr const char *Back = "戻る";
inline constexpr const char *OpenInBrowser = "ブラウザで開く";
// %1 the folders searched, one a line
inline constexpr const char *NotFound = "<h2>説明書が見つかりません</h2>"
                                        "<p>Pelmora の説明書（index.html）は次の場所にありませんでした。</p>%1"
                                        "<p>Pelmora をインストールし直すか、管理者にお問い合わせください。</p>";
inline constexpr const char *NoBrowser = "ブラウザで説明書を開けませんでした。";

} // namespace pelmora::helpTexts
