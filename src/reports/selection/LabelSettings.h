#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace pelmora {

// The label font as the presets keep it: face, size in points and effects.
// A face named with a leading "@" prints the labels vertically.
struct LabelFont
{
    QString name = QStringLiteral("ＭＳ 明朝");
    int size = 11;          // points; 11 pt is the 15 px of the layouts
    int charset = 128;      // kept for other tools reading the file
    quint32 color = 0;      // 0x00BBGGRR; a system colour (high byte set) prints black
    int pitch = 0;          // 0 default, 1 variable, 2 fixed
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    int pixelSize() const;
    QFont font() const;
    QColor qcolor() const;
    bool operator==(const LabelFont &) const = default;
};

// One range of a setting: what the window's spin box allows.
struct SettingRange
{
    double min;
    double max;
    double step;
};

// A label sheet's settings, in millimetres except the counts.
struct LabelSettings
{
    static constexpr SettingRange MarginRange{1, 50, 0.1};
    static constexpr SettingRange RowsRange{1, 40, 1};
    static constexpr SettingRange ColumnsRange{1, 6, 1};
    static constexpr SettingRange GapRange{0, 10, 0.1};
    static constexpr SettingRange CopiesRange{1, 100, 1};

    enum Notation { Kanji = 0, Reading = 1 };

    double Yohaku_Top = 16.1;
    double Yohaku_Bottom = 16.0;
    double Yohaku_Left = 6.0;
    double Yohaku_Right = 6.0;
    int Gyousuu = 21;
    int Retusuu = 4;
    double Kankaku_Tate = 1.6;
    double Kankaku_Yoko = 4.7;
    int kaisi_gyou = 1;
    int kaisi_retu = 1;
    int printmaisuu = 1;
    int GrSimeiHyouki = Kanji;
    LabelFont font;

    // The start position kept inside the sheet: at most the rows and columns.
    void boundStart();
    bool operator==(const LabelSettings &) const = default;
};

} // namespace pelmora
