#pragma once

#include "reports/selection/LabelSettings.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pelmora {

// The label presets, "Preset.ini" in the program folder: sections Preset1
// to Preset7, plain INI that other tools read and write too. The file is
// read whole when opened and kept in memory; sections, keys and lines of
// other tools stay as they were. Names of sections and keys are matched
// ignoring case.
class PresetFile
{
public:
    static constexpr const char *FileName = "Preset.ini";
    static constexpr int Count = 7;

    // A presets file is a few kilobytes; a larger one is not read at all.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    // Reads the file; a missing file is an empty one. A file that cannot be
    // read whole (no permission, too large, not UTF-8, a line that is no
    // INI) keeps what it could read, and damage() says why.
    explicit PresetFile(const QString &path);

    QString path() const { return m_path; }
    // Empty, or the message naming the file and what was wrong with it, for
    // the window, which goes on with the defaults.
    QString damage() const;
    // The same for a command that was asked for a preset and refuses.
    QString refusal() const;

    bool has(int preset) const;
    // The caption of the preset's load button.
    QString presetName(int preset, const QString &fallback) const;
    // The preset's settings; a value missing or not a number takes the
    // default, a missing font key keeps that part of `current`'s font. The
    // start position and the labels per pupil are not part of a preset and
    // come from `current`.
    LabelSettings load(int preset, const LabelSettings &current) const;
    void store(int preset, const QString &name, const LabelSettings &settings);

    // Whether store() changed anything since the file was read.
    bool changed() const { return m_changed; }
    // Writes the file whole; throws pelmora::Error when it cannot.
    void save();

private:
    using Entry = QPair<QString, QString>;
    struct Section
    {
        QString name;
        QList<Entry> entries;
        QStringList lines; // comments and other text as read, kept in place
    };

    void read();
    const Section *section(const QString &name) const;
    QString value(const Section &section, const QString &key) const;
    void set(Section &section, const QString &key, const QString &value);

    QString m_path;
    QString m_fault;   // what was wrong with the file, or empty
    QList<Section> m_sections; // the first one, nameless, holds lines before any section
    bool m_changed = false;
};

} // namespace pelmora
