// 指導要録 様式２（指導に関する記録）: two A4 pages, printed on both sides.
#include "Templates.h"

namespace tpl {

namespace {

// The grades from firstGrade to lastGrade inclusive get writable boxes, and any other grade's
// cells are struck through.
struct Subject
{
    const char *name;
    int firstGrade;     // taught from this grade on
    int lastGrade;
    // A rated subject takes four rows (three viewpoints and 評定), and an unrated one takes three.
    bool rated;         // has a 評定 row
};

const Subject ElementarySubjects[] = {
    {"国語", 1, 6, true},     {"社会", 3, 6, true}, {"算数", 1, 6, true}, {"理科", 3, 6, true},
    {"生活", 1, 2, false},    {"音楽", 1, 6, true}, {"図画工作", 1, 6, true}, {"家庭", 5, 6, true},
    {"体育", 1, 6, true},     {"外国語", 5, 6, true},
};
const Subject JuniorSubjects[] = {
    {"国語", 1, 3, true}, {"社会", 1, 3, true},     {"数学", 1, 3, true},       {"理科", 1, 3, true},
    {"音楽", 1, 3, true}, {"美術", 1, 3, true},     {"保健体育", 1, 3, true},   {"技術・家庭", 1, 3, true},
    {"外国語", 1, 3, true},
};
// The viewpoint rows use indices 0 to 2, and index 3 becomes the 評定 row.
const char *const Viewpoints[] = {"知識・技能", "思考・判断・表現", "主体的に学習に取り組む態度"};

// The ten items are split into two halves: 0 to 4 on the left and 5 to 9 on the right.
const char *const ConductItems[] = {"基本的な生活習慣", "健康・体力の向上", "自主・自律",   "責任感",
                                    "創意工夫",         "思いやり・協力",   "生命尊重・自然愛護", "勤労・奉仕",
                                    "公正・公平",       "公共心・公徳心"};

// "第１学年" with the full-width digit of the grade.
std::string gradeText(int g)
{
    // g must be 1 to 6, or the index leaves the table.
    static const char *const digits[] = {"１", "２", "３", "４", "５", "６"};
    return std::string("第") + digits[g - 1] + "学年";
}

std::string pupilName()
{
    return "IF(" + data(7) + "&" + data(8) + "=\"\",\"\"," + data(7) + "&\"　\"&" + data(8) + ")";
}

std::string inGrade(int g, int row)
{
    return "IF(" + data(2) + "=" + std::to_string(g) + "," + shown(row) + ",\"\")";
}

// A box for a year in which the record does not apply: struck through.
void notApplicable(Sheet &s, int r1, int c1, int r2, int c2)
{
    // Every cell of the range gets its own diagonal, so a merged box spanning several columns is
    // struck cell by cell.
    s.box(r1, c1, r2, c2);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            s.diagonal(r, c);
}

} // namespace

void yourokuForm2(Book &book, const SchoolKind &kind)
{
    const int Rows = 104;
    // Page2 is the first row of the second page, and the same row is passed as the page break to
    // pageSetup.
    const int Page2 = 47;
    Sheet s(book, kind.elementary ? "小2" : "中2", 36, 20, Rows, 20);
    const int n = kind.years;
    Style none;
    none.ruled = false;
    Style heading = left(9);
    heading.bold = true;
    Style vertical;
    vertical.vertical = true;
    Style wrapSmall = small(7);
    wrapSmall.wrap = true;
    Style note = left(8);
    note.ruled = false;

    // Heading: name, school, class and number by year.
    s.text(0, 0, 0, 17, "様式２（指導に関する記録）", note);
    s.text(1, 0, 3, 3, std::string(kind.pupil) + "氏名");
    s.formula(1, 4, 3, 10, pupilName(), [] { Style t; t.size = 11; t.shrink = true; return t; }());
    s.text(1, 11, 3, 13, "学校名");
    s.formula(1, 14, 3, 19, shown(22), [] { Style t; t.size = 9; t.shrink = true; return t; }());
    // The header grades share columns 24 to 35: with n = 6, hw = 2; with n = 3, hw = 4.
    const int hw = 12 / n;
    s.text(1, 20, 1, 23, "区分＼学年", small(8));
    s.text(2, 20, 2, 23, "学級");
    s.text(3, 20, 3, 23, "整理番号", small(8));
    for (int g = 1; g <= n; ++g) {
        const int c = 24 + (g - 1) * hw;
        s.text(1, c, 1, c + hw - 1, std::to_string(g));
        s.formula(2, c, 2, c + hw - 1, inGrade(g, 3));
        s.formula(3, c, 3, c + hw - 1, inGrade(g, 4));
    }
    s.frame(1, 0, 3, 35);

    // 各教科の学習の記録: three viewpoints and the rating per subject.
    s.text(5, 0, 5, 17, "各教科の学習の記録", heading);
    s.text(6, 0, 6, 1, "教科", small(8));
    s.text(6, 2, 6, 11, "観　　　点");
    // The grade columns share columns 12 to 17, inside the left frame: gw is 1 for six grades and
    // 2 for three.
    const int gw = 6 / n;
    for (int g = 1; g <= n; ++g)
        s.text(6, 12 + (g - 1) * gw, 6, 12 + g * gw - 1, std::to_string(g));
    // Elementary 評定 starts in grade 3, so grades 1 and 2 of a rated subject get struck 評定 cells.
    const int ratedFrom = kind.elementary ? 3 : 1;
    int r = 7;
    const Subject *subjects = kind.elementary ? ElementarySubjects : JuniorSubjects;
    const int count = kind.elementary ? int(std::size(ElementarySubjects)) : int(std::size(JuniorSubjects));
    for (int i = 0; i < count; ++i) {
        const Subject &sub = subjects[i];
        const int lines = sub.rated ? 4 : 3;
        Style name = vertical;
        name.size = 8;
        s.text(r, 0, r + lines - 1, 1, sub.name, name);
        for (int v = 0; v < lines; ++v) {
            const bool rating = v == 3;
            s.text(r + v, 2, r + v, 11, rating ? "評定" : Viewpoints[v], left(7));
            for (int g = 1; g <= n; ++g) {
                const int c = 12 + (g - 1) * gw;
                const bool taught = g >= sub.firstGrade && g <= sub.lastGrade;
                // For elementary 社会 (grades 3 to 6), grades 1 and 2 are struck on all four rows.
                // For 国語, grades 1 and 2 are struck only on 評定.
                if (!taught || (rating && g < ratedFrom))
                    notApplicable(s, r + v, c, r + v, c + gw - 1);
                else
                    s.box(r + v, c, r + v, c + gw - 1);
            }
        }
        // Elementary uses nine subjects of four rows and 生活 of three, so r ends at 7 + 39 = 46.
        // Junior uses nine of four, so r ends at 43. Both stay above Page2.
        r += lines;
    }
    s.frame(5, 0, r - 1, 17);

    // 特別の教科 道徳, 外国語活動 (elementary), 総合的な学習の時間.
    s.text(5, 19, 5, 35, "特別の教科　道徳", heading);
    s.text(6, 19, 6, 20, "学年", small(8));
    s.text(6, 21, 6, 35, "学習状況及び道徳性に係る成長の様子", small(8));
    // Elementary uses 6 × 3 rows (7 to 24) and junior uses 3 × 4 rows (7 to 18).
    const int moralLines = kind.elementary ? 3 : 4;
    r = 7;
    for (int g = 1; g <= n; ++g, r += moralLines) {
        s.text(r, 19, r + moralLines - 1, 20, std::to_string(g));
        s.box(r, 21, r + moralLines - 1, 35);
    }
    s.frame(5, 19, r - 1, 35);
    r += 1;
    // Elementary starts at r = 26, grades 3 and 4 fill rows 28 to 33, and r leaves at 35.
    if (kind.elementary) {
        const int from = r;
        s.text(r, 19, r, 35, "外国語活動の記録", heading);
        s.text(r + 1, 19, r + 1, 20, "学年", small(8));
        s.text(r + 1, 21, r + 1, 25, "知識・技能", wrapSmall);
        s.text(r + 1, 26, r + 1, 30, "思考・判断・表現", wrapSmall);
        s.text(r + 1, 31, r + 1, 35, "主体的に学習に\n取り組む態度", wrapSmall);
        s.rowPixels(r + 1, r + 1, 24);
        r += 2;
        for (int g = 3; g <= 4; ++g, r += 3) {
            s.text(r, 19, r + 2, 20, std::to_string(g));
            s.box(r, 21, r + 2, 25);
            s.box(r, 26, r + 2, 30);
            s.box(r, 31, r + 2, 35);
        }
        s.frame(from, 19, r - 1, 35);
        r += 1;
    }
    {
        const int from = r;
        s.text(r, 19, r, 35, "総合的な学習の時間の記録", heading);
        s.text(r + 1, 19, r + 1, 20, "学年", small(8));
        s.text(r + 1, 21, r + 1, 25, "学習活動", small(8));
        s.text(r + 1, 26, r + 1, 30, "観　点", small(8));
        s.text(r + 1, 31, r + 1, 35, "評　価", small(8));
        r += 2;
        // Elementary grades 3 to 6 take two rows each and end at r = 45. Junior grades 1 to 3 take
        // four rows each and end at r = 34.
        const int firstYear = kind.elementary ? 3 : 1;
        const int lines = kind.elementary ? 2 : 4;
        for (int g = firstYear; g <= n; ++g, r += lines) {
            s.text(r, 19, r + lines - 1, 20, std::to_string(g));
            s.box(r, 21, r + lines - 1, 25);
            s.box(r, 26, r + lines - 1, 30);
            s.box(r, 31, r + lines - 1, 35);
        }
        s.frame(from, 19, r - 1, 35);
    }

    // Second page: name again, then special activities, conduct, remarks, attendance.
    r = Page2;
    s.text(r, 0, r, 17, "様式２（指導に関する記録）", note);
    s.text(r + 1, 0, r + 1, 3, std::string(kind.pupil) + "氏名");
    s.formula(r + 1, 4, r + 1, 15, pupilName(), left(10));
    s.frame(r + 1, 0, r + 1, 15);
    r += 3;

    s.text(r, 0, r, 35, "特別活動の記録", heading);
    s.text(r + 1, 0, r + 1, 5, "内　容");
    s.text(r + 1, 6, r + 1, 17, "観　点");
    // The activity grade boxes share columns 18 to 35: aw is 3 for six grades and 6 for three.
    const int aw = 18 / n;
    for (int g = 1; g <= n; ++g)
        s.text(r + 1, 18 + (g - 1) * aw, r + 1, 18 + g * aw - 1, std::to_string(g));
    const int activityFrom = r;
    r += 2;
    const std::vector<std::string> activities =
        kind.elementary ? std::vector<std::string>{"学級活動", "児童会活動", "クラブ活動", "学校行事"}
                        : std::vector<std::string>{"学級活動", "生徒会活動", "学校行事"};
    const int actLines = kind.elementary ? 2 : 3;
    for (size_t i = 0; i < activities.size(); ++i, r += actLines) {
        s.text(r, 0, r + actLines - 1, 5, activities[i]);
        // A single 観点 box spans every activity row (elementary 4 × 2 = 8 rows).
        if (i == 0)
            s.box(r, 6, r + actLines * int(activities.size()) - 1, 17);
        for (int g = 1; g <= n; ++g)
            s.box(r, 18 + (g - 1) * aw, r + actLines - 1, 18 + g * aw - 1);
    }
    s.frame(activityFrom, 0, r - 1, 35);
    r += 1;

    s.text(r, 0, r, 35, "行動の記録", heading);
    // Each half is 18 columns wide: 6 for the item and 12 shared by the grades.
    const int cw = 12 / n;
    for (int half = 0; half < 2; ++half) {
        const int c0 = half * 18;
        s.text(r + 1, c0, r + 1, c0 + 5, "項目＼学年", small(8));
        for (int g = 1; g <= n; ++g)
            s.text(r + 1, c0 + 6 + (g - 1) * cw, r + 1, c0 + 6 + g * cw - 1, std::to_string(g));
        for (int i = 0; i < 5; ++i) {
            s.text(r + 2 + i, c0, r + 2 + i, c0 + 5, ConductItems[half * 5 + i], left(8));
            for (int g = 1; g <= n; ++g)
                s.box(r + 2 + i, c0 + 6 + (g - 1) * cw, r + 2 + i, c0 + 6 + g * cw - 1);
        }
    }
    // The frame covers the heading, the grade row and the five item rows.
    s.frame(r, 0, r + 6, 35);
    // The seven framed rows plus one blank row move r to the next block.
    r += 8;

    s.text(r, 0, r, 35, "総合所見及び指導上参考となる諸事項", heading);
    const int remarkFrom = r;
    r += 1;
    const int remarkLines = kind.elementary ? 4 : 8;
    Style year = small(8);
    year.wrap = true;
    for (int g = 1; g <= n; ++g, r += remarkLines) {
        s.text(r, 0, r + remarkLines - 1, 2, gradeText(g), year);
        s.box(r, 3, r + remarkLines - 1, 35);
    }
    s.frame(remarkFrom, 0, r - 1, 35);
    r += 1;

    s.text(r, 0, r, 35, "出欠の記録", heading);
    const int attendFrom = r;
    const char *const heads[] = {"区分＼学年", "授業日数", "出席停止・\n忌引き等の\n日数", "出席しなけ\nればならな\nい日数",
                                 "欠席日数", "出席日数"};
    // The taller header row holds the three-line attendance heads.
    s.rowPixels(r + 1, r + 1, 36);
    // Six heads of 4 columns each fill columns 0 to 23, and 備考 takes 24 to 35.
    for (int i = 0; i < 6; ++i)
        s.text(r + 1, i * 4, r + 1, i * 4 + 3, heads[i], wrapSmall);
    s.text(r + 1, 24, r + 1, 35, "備　　考", small(8));
    r += 2;
    const int attendLines = kind.elementary ? 1 : 2;
    for (int g = 1; g <= n; ++g, r += attendLines) {
        s.text(r, 0, r + attendLines - 1, 3, std::to_string(g));
        for (int i = 1; i < 6; ++i)
            s.box(r, i * 4, r + attendLines - 1, i * 4 + 3);
        s.box(r, 24, r + attendLines - 1, 35);
    }
    s.frame(attendFrom, 0, r - 1, 35);
    // Only elementary leaves row 103 unused, and it still gets a height.
    if (r < Rows)
        s.rowPixels(r, Rows - 1, 20);

    // Page-one rows 5 to 46 are set to 23 pixels, and Page2's note row to 16.
    s.rowPixels(5, Page2 - 1, 23);
    s.rowPixels(Page2, Page2, 16);
    s.pageSetup(88, {Page2});
    s.write();
}

} // namespace tpl
