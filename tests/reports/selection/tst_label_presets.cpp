// The label presets file: every key written and read back, the value forms
// other tools write (a "$" colour, names in another case), values that are
// missing or no number, a missing section, and a file that cannot be read.
#include "reports/selection/LabelSettings.h"
#include "reports/selection/PresetFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLabelPresets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyRoundTrips();
    void otherToolsFormsAreRead();
    void missingSectionAndBadValuesTakeDefaults();
    void damagedFileKeepsDefaultsAndNamesTheFile_data();
    void damagedFileKeepsDefaultsAndNamesTheFile();
    void startPositionIsBoundByRowsAndColumns();

private:
    QTemporaryDir m_dir;
};

void TestLabelPresets::everyKeyRoundTrips()
{
    const QString path = m_dir.filePath(u"roundtrip.ini"_qs);
    LabelSettings s;
    s.Yohaku_Top = 12.3;
    s.Yohaku_Bottom = 7;
    s.Yohaku_Left = 4.5;
    s.Yohaku_Right = 49.9;
    s.Gyousuu = 12;
    s.Retusuu = 3;
    s.Kankaku_Tate = 0;
    s.Kankaku_Yoko = 2.5;
    s.GrSimeiHyouki = LabelSettings::Reading;
    s.font = {.name = u"@ＭＳ ゴシック"_qs, .size = 14, .charset = 1, .color = 0x00FF8000, .pitch = 2,
              .bold = true, .italic = true, .underline = true, .strikeout = true};
    {
        PresetFile file(path);
        QVERIFY(!file.has(2));
        file.store(2, u"学年末用"_qs, s);
        QVERIFY(file.changed());
        file.save();
    }
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // Shortest decimals and a colour of eight hex digits, as other tools write them.
    for (const char *line : {"[Preset2]", "PresetName=学年末用", "Yohaku_Top=12.3", "Yohaku_Bottom=7", "Kankaku_Tate=0",
                             "Font=FONT", "Font.color=00FF8000", "Font.name=@ＭＳ ゴシック", "Font.size=14", "Hyouki=1"})
        QVERIFY2(text.contains(line), line);

    const PresetFile again(path);
    QVERIFY(again.damage().isEmpty());
    QVERIFY(again.has(2));
    QCOMPARE(again.presetName(2, u"x"_qs), u"学年末用"_qs);
    LabelSettings loaded = again.load(2, LabelSettings{});
    QCOMPARE(loaded, s);
}

void TestLabelPresets::otherToolsFormsAreRead()
{
    const QString path = m_dir.filePath(u"other.ini"_qs);
    writeFile(path, "; written by hand\r\n[preset1]\r\npresetname = 手書き\r\nGYOUSUU=10\r\nfont.color=$000000FF\r\n"
                    "Font.Size=20\r\n[Other]\r\nKeep=this\r\n");
    PresetFile file(path);
    QVERIFY(file.damage().isEmpty());
    QVERIFY(file.has(1));
    QCOMPARE(file.presetName(1, {}), u"手書き"_qs);
    const LabelSettings s = file.load(1, LabelSettings{});
    QCOMPARE(s.Gyousuu, 10);
    QCOMPARE(s.font.color, quint32(0xFF));
    QCOMPARE(s.font.qcolor(), QColor(Qt::red));
    QCOMPARE(s.font.size, 20);

    // Storing another preset keeps what other tools wrote.
    file.store(4, u"四"_qs, s);
    file.save();
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    QVERIFY(text.contains("; written by hand"));
    QVERIFY(text.contains("[Other]\r\nKeep=this"));
    QVERIFY(text.contains("[Preset4]"));
}

void TestLabelPresets::missingSectionAndBadValuesTakeDefaults()
{
    const QString path = m_dir.filePath(u"partial.ini"_qs);
    writeFile(path, "[Preset1]\nGyousuu=abc\nYohaku_Top=\nKankaku_Yoko=3.5\n[Preset2]\n");
    PresetFile file(path);
    QVERIFY(file.has(1));
    QVERIFY(file.has(2));
    QVERIFY(!file.has(3));
    QCOMPARE(file.presetName(2, u"コクヨLBP-7656"_qs), u"コクヨLBP-7656"_qs);

    LabelSettings current;
    current.font.name = u"IPAGothic"_qs;
    current.font.bold = true;
    current.Gyousuu = 30;
    const LabelSettings s = file.load(1, current);
    const LabelSettings defaults;
    QCOMPARE(s.Gyousuu, defaults.Gyousuu);
    QCOMPARE(s.Yohaku_Top, defaults.Yohaku_Top);
    QCOMPARE(s.Kankaku_Yoko, 3.5);
    // Font keys that are missing keep the current font's parts.
    QCOMPARE(s.font.name, u"IPAGothic"_qs);
    QVERIFY(s.font.bold);

    // Storing the third preset makes it known.
    file.store(3, u"三"_qs, s);
    QVERIFY(file.has(3));
}

void TestLabelPresets::damagedFileKeepsDefaultsAndNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not UTF-8") << QByteArray("[Preset1]\nPresetName=\x83\x76\x83\x8a\xff\n");
    QTest::newRow("not INI") << QByteArray("[Preset1]\nGyousuu=10\nthis is no setting\n");
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12);
    QTest::newRow("too large") << QByteArray("[Preset1]\nGyousuu=10\n").leftJustified(PresetFile::MaxBytes + 1, ';');
}

void TestLabelPresets::damagedFileKeepsDefaultsAndNamesTheFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(u"damaged.ini"_qs);
    writeFile(path, bytes);
    PresetFile file(path);
    QVERIFY(file.damage().contains(path));
    // The window goes on with the defaults and says so; a command asked for
    // a preset refuses, and does not say it goes on.
    QVERIFY(file.damage().endsWith(u"既定の設定を使います。"_qs));
    QVERIFY(file.refusal().contains(path));
    QVERIFY(!file.refusal().contains(u"既定の設定"_qs));
    // Nothing is stored: the file stays as it was.
    QVERIFY(!file.changed());
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), bytes);
}

void TestLabelPresets::startPositionIsBoundByRowsAndColumns()
{
    LabelSettings s;
    s.Gyousuu = 10;
    s.Retusuu = 2;
    s.kaisi_gyou = 15;
    s.kaisi_retu = 4;
    s.boundStart();
    QCOMPARE(s.kaisi_gyou, 10);
    QCOMPARE(s.kaisi_retu, 2);
}

QTEST_GUILESS_MAIN(TestLabelPresets)
#include "tst_label_presets.moc"
