/*
 * Builds the label settings group box, keeps its controls in step with a LabelSettings value, and
 * ties the numbered preset slots of the program folder's presets file to their register and load
 * buttons. The constructor lays out the controls, labels the load buttons from the file, then
 * shows preset 1 if the file has it and the defaults otherwise. settings() reads the controls back
 * into a value and setSettings() writes one into them; register stores the current value under the
 * typed name, and load writes a stored one back. The font lives only in m_font and is shown on the
 * font button.
 */
#include "reports/windows/LabelSettingsPanel.h"

#include "reports/engine/VerticalText.h"
#include "reports/selection/PresetFile.h"
#include "reports/selection/SelectionTexts.h"
#include "reports/windows/SelectStudentsTexts.h"

#include <QButtonGroup>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace pelmora {

namespace texts = selectStudentsTexts;

LabelSettingsPanel::LabelSettingsPanel(const QString &programFolder, QWidget *parent)
    : QGroupBox(QString::fromUtf8(texts::LabelGroup), parent),
      m_presets(std::make_unique<PresetFile>(QDir(programFolder).filePath(QString::fromLatin1(PresetFile::FileName))))
{
    setObjectName(QStringLiteral("GroupBox1"));
    auto *grid = new QGridLayout(this);
    // Lays one grid row out as label, control, label, control in columns 0 to 3.
    const auto pair = [&](int row, const char *leftText, QWidget *left, const char *rightText, QWidget *right) {
        grid->addWidget(new QLabel(QString::fromUtf8(leftText), this), row, 0);
        grid->addWidget(left, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(rightText), this), row, 2);
        grid->addWidget(right, row, 3);
    };
    const SettingRange margin = LabelSettings::MarginRange;
    const SettingRange gap = LabelSettings::GapRange;
    // Each box's object name is the LabelSettings field that settings() fills from it.
    m_top = distance("Yohaku_Top", margin.min, margin.max);
    m_bottom = distance("Yohaku_Bottom", margin.min, margin.max);
    m_left = distance("Yohaku_Left", margin.min, margin.max);
    m_right = distance("Yohaku_Right", margin.min, margin.max);
    m_rows = count("Gyousuu", LabelSettings::RowsRange.min, LabelSettings::RowsRange.max);
    m_cols = count("Retusuu", LabelSettings::ColumnsRange.min, LabelSettings::ColumnsRange.max);
    m_gapV = distance("Kankaku_Tate", gap.min, gap.max);
    m_gapH = distance("Kankaku_Yoko", gap.min, gap.max);
    pair(0, texts::MarginTop, m_top, texts::MarginBottom, m_bottom);
    pair(1, texts::MarginLeft, m_left, texts::MarginRight, m_right);
    pair(2, texts::Rows, m_rows, texts::Columns, m_cols);
    pair(3, texts::GapVertical, m_gapV, texts::GapHorizontal, m_gapH);

    // The start position stays on the sheet.
    m_startRow = count("kaisi_gyou", 1, LabelSettings{}.Gyousuu);
    // The start boxes begin with the default sheet size as their maximum and then follow the rows
    // and columns boxes; setMaximum clamps the value, so lowering the rows to 8 moves a start row
    // of 9 down to 8.
    m_startCol = count("kaisi_retu", 1, LabelSettings{}.Retusuu);
    connect(m_rows, &QSpinBox::valueChanged, m_startRow, &QSpinBox::setMaximum);
    connect(m_cols, &QSpinBox::valueChanged, m_startCol, &QSpinBox::setMaximum);
    auto *start = new QHBoxLayout;
    start->addWidget(m_startRow);
    start->addWidget(new QLabel(QString::fromUtf8(texts::StartRow), this));
    start->addWidget(m_startCol);
    start->addWidget(new QLabel(QString::fromUtf8(texts::StartColumn), this));
    grid->addWidget(new QLabel(QString::fromUtf8(texts::StartPosition), this), 4, 0);
    grid->addLayout(start, 4, 1, 1, 3);

    m_copies = count("printmaisuu", LabelSettings::CopiesRange.min, LabelSettings::CopiesRange.max);
    grid->addWidget(new QLabel(QString::fromUtf8(texts::Copies), this), 5, 0, 1, 2);
    grid->addWidget(m_copies, 5, 2);

    m_notation = new QButtonGroup(this);
    auto *notation = new QHBoxLayout;
    // Button ids 0 and 1 follow this order; setSettings() checks id 1 for Reading and id 0 for
    // anything else.
    const char *choices[] = {texts::Kanji, texts::Reading};
    for (int i = 0; i < 2; ++i) {
        auto *choice = new QRadioButton(QString::fromUtf8(choices[i]), this);
        m_notation->addButton(choice, i);
        notation->addWidget(choice);
    }
    grid->addWidget(new QLabel(QString::fromUtf8(texts::Notation), this), 6, 0);
    grid->addLayout(notation, 6, 1, 1, 3);

    m_fontButton = new QPushButton(QString::fromUtf8(texts::FontButton), this);
    m_fontButton->setObjectName(QStringLiteral("FontButton"));
    connect(m_fontButton, &QPushButton::clicked, this, [this] { FontButtonClick(); });
    grid->addWidget(m_fontButton, 7, 0, 1, 4);

    // The presets: a name, then per line its 登録 and its load button.
    auto *presets = new QGroupBox(QString::fromUtf8(texts::PresetGroup), this);
    auto *presetGrid = new QGridLayout(presets);
    m_presetName = new QLineEdit(presets);
    m_presetName->setObjectName(QStringLiteral("Edit_PresetName"));
    presetGrid->addWidget(new QLabel(QString::fromUtf8(texts::PresetNameLabel), presets), 0, 0);
    presetGrid->addWidget(m_presetName, 0, 1);
    // Slots run from 1 to PresetFile::Count and each lambda captures its own number; loadButton()
    // and registerButton() look up index preset - 1, so the buttons must be appended in this
    // order.
    for (int preset = 1; preset <= PresetFile::Count; ++preset) {
        auto *store = new QPushButton(QString::fromUtf8(texts::Register), presets);
        store->setObjectName(QStringLiteral("BtnPreset%1").arg(preset));
        auto *load = new QPushButton(presets);
        load->setObjectName(QStringLiteral("BtnLoadPreset%1").arg(preset));
        connect(store, &QPushButton::clicked, this, [this, preset] { BtnPresetClick(preset); });
        connect(load, &QPushButton::clicked, this, [this, preset] { BtnLoadPresetClick(preset); });
        presetGrid->addWidget(store, preset, 0);
        presetGrid->addWidget(load, preset, 1);
        m_registerButtons.append(store);
        m_loadButtons.append(load);
        // A slot missing from the file gets a disabled load button marked unregistered; a stored
        // one shows its name, with DefaultPresetName passed as the fallback.
        const bool known = m_presets->has(preset);
        load->setEnabled(known);
        load->setText(known ? m_presets->presetName(preset, QString::fromUtf8(selectionTexts::DefaultPresetName))
                            : QString::fromUtf8(texts::Unregistered));
    }
    grid->addWidget(presets, 8, 0, 1, 4);

    // Preset 1 also serves as the startup settings: it is loaded with the defaults as load's base
    // value, and its name goes into the name box.
    LabelSettings settings;
    if (m_presets->has(1)) {
        settings = m_presets->load(1, settings);
        m_presetName->setText(m_presets->presetName(1, QString::fromUtf8(selectionTexts::FirstPresetNameDefault)));
    }
    // Runs last because it writes into every control and the font button, which must all exist by
    // now.
    setSettings(settings);
}

LabelSettingsPanel::~LabelSettingsPanel() = default;

// One decimal place; the step comes from the margin range for every distance box, the gap boxes
// included.
QDoubleSpinBox *LabelSettingsPanel::distance(const char *name, double min, double max)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setDecimals(1);
    box->setSingleStep(LabelSettings::MarginRange.step);
    box->setSuffix(QString::fromUtf8(texts::Millimetres));
    return box;
}

// The double bounds are truncated to int, so a range of 1.0 to 10.0 becomes 1 to 10.
QSpinBox *LabelSettingsPanel::count(const char *name, double min, double max)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(int(min), int(max));
    return box;
}

LabelSettings LabelSettingsPanel::settings() const
{
    LabelSettings s;
    s.Yohaku_Top = m_top->value();
    s.Yohaku_Bottom = m_bottom->value();
    s.Yohaku_Left = m_left->value();
    s.Yohaku_Right = m_right->value();
    s.Gyousuu = m_rows->value();
    s.Retusuu = m_cols->value();
    s.Kankaku_Tate = m_gapV->value();
    s.Kankaku_Yoko = m_gapH->value();
    s.kaisi_gyou = m_startRow->value();
    s.kaisi_retu = m_startCol->value();
    s.printmaisuu = m_copies->value();
    // Any other id, including -1 when no button is checked, gives Kanji.
    s.GrSimeiHyouki = m_notation->checkedId() == LabelSettings::Reading ? LabelSettings::Reading : LabelSettings::Kanji;
    s.font = m_font;
    return s;
}

void LabelSettingsPanel::setSettings(const LabelSettings &s)
{
    m_top->setValue(s.Yohaku_Top);
    m_bottom->setValue(s.Yohaku_Bottom);
    m_left->setValue(s.Yohaku_Left);
    m_right->setValue(s.Yohaku_Right);
    m_rows->setValue(s.Gyousuu);
    m_cols->setValue(s.Retusuu);
    // Set explicitly because valueChanged does not fire when the row count is unchanged, and set
    // before the start values so they are clamped against the new sheet, not the old one.
    m_startRow->setMaximum(s.Gyousuu);
    m_startCol->setMaximum(s.Retusuu);
    m_gapV->setValue(s.Kankaku_Tate);
    m_gapH->setValue(s.Kankaku_Yoko);
    m_startRow->setValue(s.kaisi_gyou);
    m_startCol->setValue(s.kaisi_retu);
    m_copies->setValue(s.printmaisuu);
    m_notation->button(s.GrSimeiHyouki == LabelSettings::Reading ? 1 : 0)->setChecked(true);
    m_font = s.font;
    showFont();
}

QString LabelSettingsPanel::damage() const
{
    return m_presets->damage();
}

void LabelSettingsPanel::savePresets()
{
    // Nothing is written when no preset was stored since the file was read.
    if (m_presets->changed())
        m_presets->save();
}

void LabelSettingsPanel::BtnPresetClick(int preset)
{
    // The slot takes what the controls show now; its load button takes the typed name as is and is
    // enabled even if the slot was unregistered.
    m_presets->store(preset, m_presetName->text(), settings());
    QPushButton *load = loadButton(preset);
    load->setText(m_presetName->text());
    load->setEnabled(true);
}

void LabelSettingsPanel::BtnLoadPresetClick(int preset)
{
    // The load button's label is read back from the file, and the current settings are passed as
    // load's base value.
    loadButton(preset)->setText(m_presets->presetName(preset, QString::fromUtf8(selectionTexts::DefaultPresetName)));
    m_presetName->setText(m_presets->presetName(preset, QString::fromUtf8(selectionTexts::LoadedNameDefault)));
    setSettings(m_presets->load(preset, settings()));
}

void LabelSettingsPanel::FontButtonClick()
{
    // The dialog opens on the face Qt actually resolves for the stored name, at the stored point
    // size.
    QFont current = verticalText::uprightFont(m_font.font());
    // The dialog lists installed faces only: a preset's name that maps to
    // one ("ＭＳ 明朝") opens on the face the labels print in.
    const QString printedFace = QFontInfo(current).family();
    current.setFamily(printedFace);
    current.setPointSize(m_font.size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this, QString::fromUtf8(texts::FontButton),
                                              QFontDialog::ScalableFonts);
    if (!ok)
        return;
    // The same face again keeps the preset's own name.
    if (chosen.family() != printedFace)
        m_font.name = chosen.family();
    // A pixel-sized choice reports a point size of -1, so any size of 0 or less keeps the old one.
    m_font.size = chosen.pointSize() > 0 ? chosen.pointSize() : m_font.size;
    m_font.bold = chosen.bold();
    m_font.italic = chosen.italic();
    m_font.underline = chosen.underline();
    m_font.strikeout = chosen.strikeOut();
    showFont();
}

void LabelSettingsPanel::showFont()
{
    // The caption in the chosen face, at a size the button can hold; its
    // name and size in the hint.
    QFont shown = verticalText::uprightFont(m_font.font());
    // A label font of 36 pixels shows at 20 on the button; smaller ones show at their own size.
    shown.setPixelSize(qMin(m_font.pixelSize(), 20));
    m_fontButton->setFont(shown);
    m_fontButton->setToolTip(QStringLiteral("%1 %2pt").arg(m_font.name, QString::number(m_font.size)));
}

} // namespace pelmora
