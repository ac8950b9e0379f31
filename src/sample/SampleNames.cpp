/*
 * Fixed lists of made-up family, boy, girl and elder names, each with its kanji text and kana
 * reading, along with lists of kindergartens, PTA roles, clubs, cleaning areas and meeting places,
 * handed out as spans over static constexpr arrays. Callers draw entries with pick and a seeded
 * QRandomGenerator, so a given seed yields a given name only while the order and length of each
 * list stay the same. Adding, removing or reordering an entry changes every sample built from the
 * same seed. personName combines one family name with one given name to make an adult's name.
 */
#include "sample/SampleNames.h"

namespace pelmora::sample {

namespace {

// Common family names; a few carry a CP932 trail byte 0x5C (能, 表, 十) or an
// IBM extension kanji (髙, 﨑) as real registers do.
constexpr Name Families[] = {
    {u"佐藤", u"さとう"}, {u"鈴木", u"すずき"}, {u"高橋", u"たかはし"}, {u"田中", u"たなか"},
    {u"伊藤", u"いとう"}, {u"渡辺", u"わたなべ"}, {u"山本", u"やまもと"}, {u"中村", u"なかむら"},
    {u"小林", u"こばやし"}, {u"加藤", u"かとう"}, {u"吉田", u"よしだ"}, {u"山田", u"やまだ"},
    {u"佐々木", u"ささき"}, {u"山口", u"やまぐち"}, {u"松本", u"まつもと"}, {u"井上", u"いのうえ"},
    {u"木村", u"きむら"}, {u"林", u"はやし"}, {u"斎藤", u"さいとう"}, {u"清水", u"しみず"},
    {u"山崎", u"やまざき"}, {u"森", u"もり"}, {u"池田", u"いけだ"}, {u"橋本", u"はしもと"},
    {u"阿部", u"あべ"}, {u"石川", u"いしかわ"}, {u"山下", u"やました"}, {u"中島", u"なかじま"},
    {u"石井", u"いしい"}, {u"小川", u"おがわ"}, {u"前田", u"まえだ"}, {u"岡田", u"おかだ"},
    {u"長谷川", u"はせがわ"}, {u"藤田", u"ふじた"}, {u"後藤", u"ごとう"}, {u"近藤", u"こんどう"},
    {u"村上", u"むらかみ"}, {u"遠藤", u"えんどう"}, {u"青木", u"あおき"}, {u"坂本", u"さかもと"},
    {u"斉藤", u"さいとう"}, {u"福田", u"ふくだ"}, {u"太田", u"おおた"}, {u"西村", u"にしむら"},
    {u"藤井", u"ふじい"}, {u"金子", u"かねこ"}, {u"岡本", u"おかもと"}, {u"藤原", u"ふじわら"},
    {u"中野", u"なかの"}, {u"三浦", u"みうら"}, {u"原田", u"はらだ"}, {u"中川", u"なかがわ"},
    {u"松田", u"まつだ"}, {u"竹内", u"たけうち"}, {u"小野", u"おの"}, {u"田村", u"たむら"},
    {u"中山", u"なかやま"}, {u"和田", u"わだ"}, {u"石田", u"いしだ"}, {u"森田", u"もりた"},
    {u"上田", u"うえだ"}, {u"原", u"はら"}, {u"内田", u"うちだ"}, {u"柴田", u"しばた"},
    {u"酒井", u"さかい"}, {u"宮崎", u"みやざき"}, {u"横山", u"よこやま"}, {u"高木", u"たかぎ"},
    {u"安藤", u"あんどう"}, {u"宮本", u"みやもと"}, {u"大野", u"おおの"}, {u"小島", u"こじま"},
    {u"谷口", u"たにぐち"}, {u"工藤", u"くどう"}, {u"今井", u"いまい"}, {u"高田", u"たかだ"},
    {u"増田", u"ますだ"}, {u"丸山", u"まるやま"}, {u"杉山", u"すぎやま"}, {u"村田", u"むらた"},
    {u"能登", u"のと"}, {u"表", u"おもて"}, {u"十河", u"そごう"}, {u"髙橋", u"たかはし"},
    {u"山﨑", u"やまざき"}, {u"大塚", u"おおつか"}, {u"新井", u"あらい"}, {u"小山", u"こやま"},
};

// Some readings repeat with different kanji (悠人 and 優斗 are both ゆうと, 颯太 and 奏太 both そうた, 陽翔 and 悠斗
// both はると), so a reading does not identify a single name.
constexpr Name Boys[] = {
    {u"太郎", u"たろう"}, {u"健太", u"けんた"}, {u"翔太", u"しょうた"}, {u"大輝", u"だいき"},
    {u"蓮", u"れん"}, {u"悠真", u"ゆうま"}, {u"湊", u"みなと"}, {u"陽翔", u"はると"},
    {u"樹", u"いつき"}, {u"大和", u"やまと"}, {u"颯太", u"そうた"}, {u"悠人", u"ゆうと"},
    {u"優斗", u"ゆうと"}, {u"拓海", u"たくみ"}, {u"翼", u"つばさ"}, {u"海斗", u"かいと"},
    {u"蒼", u"あおい"}, {u"律", u"りつ"}, {u"朝陽", u"あさひ"}, {u"一郎", u"いちろう"},
    {u"陸", u"りく"}, {u"結翔", u"ゆいと"}, {u"颯", u"はやて"}, {u"奏太", u"そうた"},
    {u"陽太", u"ようた"}, {u"瑛太", u"えいた"}, {u"悠斗", u"はると"}, {u"隼", u"しゅん"},
    {u"智也", u"ともや"}, {u"航", u"わたる"}, {u"壮真", u"そうま"}, {u"晴", u"はる"},
    {u"新", u"あらた"}, {u"伊織", u"いおり"}, {u"碧", u"あお"}, {u"岳", u"がく"},
    {u"慎吾", u"しんご"}, {u"啓介", u"けいすけ"}, {u"誠", u"まこと"}, {u"浩二", u"こうじ"},
};

// A few entries are kana only (さくら, ソラ); for ソラ the text is katakana while the reading is
// hiragana, so text and reading differ in script even though they say the same thing.
constexpr Name Girls[] = {
    {u"花子", u"はなこ"}, {u"陽菜", u"ひな"}, {u"結衣", u"ゆい"}, {u"さくら", u"さくら"},
    {u"美咲", u"みさき"}, {u"葵", u"あおい"}, {u"凛", u"りん"}, {u"結菜", u"ゆいな"},
    {u"芽依", u"めい"}, {u"紬", u"つむぎ"}, {u"杏", u"あん"}, {u"莉子", u"りこ"},
    {u"美月", u"みつき"}, {u"七海", u"ななみ"}, {u"彩花", u"あやか"}, {u"楓", u"かえで"},
    {u"心春", u"こはる"}, {u"優奈", u"ゆうな"}, {u"千尋", u"ちひろ"}, {u"澪", u"みお"},
    {u"陽葵", u"ひまり"}, {u"詩", u"うた"}, {u"咲良", u"さくら"}, {u"琴音", u"ことね"},
    {u"美羽", u"みう"}, {u"柚希", u"ゆずき"}, {u"心結", u"みゆ"}, {u"栞", u"しおり"},
    {u"菜々", u"なな"}, {u"真央", u"まお"}, {u"恵", u"めぐみ"}, {u"由美", u"ゆみ"},
    {u"裕子", u"ゆうこ"}, {u"智子", u"ともこ"}, {u"麻衣", u"まい"}, {u"舞", u"まい"},
    {u"香織", u"かおり"}, {u"理恵", u"りえ"}, {u"彩", u"あや"}, {u"ソラ", u"そら"},
};

// Older-style names, several in katakana, kept short because only a few guardians draw from this
// list.
constexpr Name Elders[] = {
    {u"トメ", u"とめ"}, {u"ハル", u"はる"}, {u"キヨ", u"きよ"}, {u"正男", u"まさお"},
    {u"勝", u"まさる"}, {u"和子", u"かずこ"}, {u"清", u"きよし"}, {u"幸子", u"さちこ"},
};

// These lists and the ones below hold plain strings with no reading, so their spans are of const
// pointers; pick returns the pointer itself.
constexpr const char16_t *Kindergartens[] = {
    u"ひまわり幼稚園", u"さくら保育園", u"わかば幼稚園", u"こばと保育園", u"あおぞら幼稚園",
    u"つくし保育園", u"みどり幼稚園", u"すみれ認定こども園", u"たんぽぽ保育園", u"ふたば幼稚園",
};

constexpr const char16_t *PtaRoles[] = {
    u"学級代表", u"副代表", u"広報委員", u"保健委員", u"校外委員", u"書記",
};

constexpr const char16_t *ElementaryClubs[] = {
    u"サッカークラブ", u"バスケットボールクラブ", u"卓球クラブ", u"科学クラブ",
    u"図工クラブ", u"音楽クラブ", u"パソコンクラブ", u"将棋クラブ",
};

constexpr const char16_t *JuniorHighClubs[] = {
    u"野球部", u"サッカー部", u"バスケットボール部", u"バレーボール部", u"卓球部",
    u"陸上競技部", u"剣道部", u"吹奏楽部", u"美術部", u"科学部",
};

// The floor numbers use full-width digits, as the other Japanese text here does.
constexpr const char16_t *CleaningAreas[] = {
    u"自分の教室", u"１階廊下・昇降口", u"２階廊下・階段", u"３階廊下・階段", u"図書室",
    u"音楽室", u"理科室", u"体育館", u"職員室前・事務室前", u"トイレ（東側）",
    u"トイレ（西側）", u"中庭・花壇",
};

constexpr const char16_t *CleaningMeetingPoints[] = {
    u"昇降口", u"中央階段下", u"体育館入口", u"図書室前",
};

constexpr const char16_t *MeetingPlaces[] = {
    u"児童公園入口", u"郵便ポスト前", u"集会所前", u"コーポ千代田前", u"神社の鳥居前",
    u"バス停横", u"ゴミ集積所前", u"角の酒店前", u"歩道橋下", u"公民館駐車場",
};

} // namespace

// Three draws in a fixed order: the family name, a coin toss between the boys' and girls' lists,
// then the given name. Changing this order shifts every later draw from the same generator.
QString personName(QRandomGenerator &rng)
{
    const Name &family = pick(rng, familyNames());
    const Name &given = rng.bounded(2) == 0 ? pick(rng, boyNames()) : pick(rng, girlNames());
    // The separator is U+3000, the full-width space.
    return family.text() + u'　' + given.text();
}

// Each span views its static array directly, so it stays valid for the life of the program.
std::span<const Name> familyNames() { return Families; }
std::span<const Name> boyNames() { return Boys; }
std::span<const Name> girlNames() { return Girls; }
std::span<const Name> elderNames() { return Elders; }
std::span<const char16_t *const> kindergartens() { return Kindergartens; }
std::span<const char16_t *const> ptaRoles() { return PtaRoles; }
// The two lists differ in length (10 and 8), so anyone indexing into one must use that span's
// size.
std::span<const char16_t *const> clubs(bool juniorHigh)
{
    return juniorHigh ? std::span<const char16_t *const>(JuniorHighClubs) : std::span<const char16_t *const>(ElementaryClubs);
}
std::span<const char16_t *const> cleaningAreas() { return CleaningAreas; }
std::span<const char16_t *const> cleaningMeetingPoints() { return CleaningMeetingPoints; }
std::span<const char16_t *const> meetingPlaces() { return MeetingPlaces; }

} // namespace pelmora::sample
