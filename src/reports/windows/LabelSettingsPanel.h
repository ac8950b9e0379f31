#pragma once

#include "reports/selection/LabelSettings.h"

#include <QGroupBox>
#include <QList>

#include <memory>

class QButtonGroup;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace pelmora {

class PresetFile;

// The label settings of the selection window (氏名ラベル設定): margins, rows
// and columns, gaps, start position, labels per pupil, notation and font,
// and the seven presets of "Preset.ini" with their 登録 and load buttons.
class LabelSettingsPanel : public QGroupBox
{
    Q_OBJECT
public:
    // Reads the presets file in `programFolder`; a damaged one leaves the
    // defaults, and damage() names it.
    LabelSettingsPanel(const QString &programFolder, QWidget *parent = nullptr);
    ~LabelSettingsPanel() override;

    LabelSettings settings() const;
    void setSettings(const LabelSettings &settings);
    QString damage() const;
    // Writes the presets file when a preset was registered; throws pelmora::Error.
    void savePresets();

    QPushButton *loadButton(int preset) const { return m_loadButtons.at(preset - 1); }
    QPushButton *registerButton(int preset) const { return m_registerButtons.at(preset - 1); }
    QLineEdit *presetName() const { return m_presetName; }
    QSpinBox *rows() const { return m_rows; }
    QSpinBox *startRow() const { return m_startRow; }
    QPushButton *fontButton() const { return m_fontButton; }

private:
    QDoubleSpinBox *distance(const char *name, double min, double max);
    QSpinBox *count(const char *name, double min, double max);
    void BtnPresetClick(int preset);
    void BtnLoadPresetClick(int preset);
    void FontButtonClick();
    void showFont();

    std::unique_ptr<PresetFile> m_presets;
    LabelFont m_font;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QSpinBox *m_rows = nullptr;
    QSpinBox *m_cols = nullptr;
    QDoubleSpinBox *m_gapV = nullptr;
    QDoubleSpinBox *m_gapH = nullptr;
    QSpinBox *m_startRow = nullptr;
    QSpinBox *m_startCol = nullptr;
    QSpinBox *m_copies = nullptr;
    QButtonGroup *m_notation = nullptr;
    QPushButton *m_fontButton = nullptr;
    QLineEdit *m_presetName = nullptr;
    QList<QPushButton *> m_registerButtons;
    QList<QPushButton *> m_loadButtons;
};

} // namespace pelmora
