/*
 * Keeps an INI presets file in memory as a list of sections, each with its key-value entries and
 * its comment lines, so that store() can change one preset and save() can write everything back.
 * read() runs once from the constructor and records a problem in m_fault instead of throwing;
 * damage() and refusal() word that same fault for the window or for a command. load() builds
 * settings from defaults and the caller's current settings, and store() overwrites or appends
 * keys, so keys it does not know survive a save.
 */
#include "reports/selection/PresetFile.h"

#include "common/Error.h"
#include "common/FileErrors.h"
#include "common/OutputFile.h"
#include "reports/selection/SelectionTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace pelmora {

namespace {

QString sectionName(int preset)
{
    return QStringLiteral("Preset%1").arg(preset);
}

// Distances are written in their shortest form: 16.1, 6.
QString decimal(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Both readers trim first and give nullopt for text that is empty or not a number, so a missing
// key and a bad value take the same fallback.
std::optional<double> readDecimal(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> readInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

PresetFile::PresetFile(const QString &path) : m_path(path)
{
    // The nameless first section catches entries and comments that come before any header; it must
    // exist before read() appends to last().
    m_sections.append(Section{});
    read();
}

void PresetFile::read()
{
    QFile file(m_path);
    // A missing file is no fault: m_fault stays empty and only the nameless section exists.
    if (!file.exists())
        return;
    const auto damaged = [this](const QString &reason) { m_fault = reason; };
    if (!file.open(QIODevice::ReadOnly)) {
        damaged(fileErrorReason(file, FileUse::Read));
        return;
    }
    // One byte past the limit tells a pipe or a device that gives more.
    const QByteArray bytes = file.size() > MaxBytes ? QByteArray() : file.read(MaxBytes + 1);
    // With MaxBytes at 1 MiB, a 2 MiB file is refused by its size alone, and the message gives the
    // limit as 1.
    if (file.size() > MaxBytes || bytes.size() > MaxBytes) {
        damaged(QString(selectionTexts::PresetTooLarge).arg(MaxBytes / (1024 * 1024)));
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        damaged(fileErrorReason(file, FileUse::Read));
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Any invalid UTF-8 sequence rejects the whole file, and nothing of it is parsed.
    if (decoder.hasError()) {
        damaged(QString::fromUtf8(selectionTexts::PresetNotUtf8));
        return;
    }
    // CRLF, LF and lone CR are all line ends, so each line end of any kind advances the line
    // number in messages by one.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // A header starts a new section even if one of that name came before; the brackets and the
        // blanks around the name are dropped, so "[ Preset2 ]" is named Preset2.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.append(Section{line.mid(1, line.size() - 2).trimmed(), {}, {}});
            continue;
        }
        // Blank lines are dropped, while comment lines are kept verbatim, untrimmed, in the
        // current section's lines.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            if (!line.isEmpty())
                m_sections.last().lines.append(lines.at(i));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // No equals sign, or one in first place, which would make an empty key, is a bad line;
        // only the first such line is reported, with its 1-based number, and parsing goes on.
        if (equals <= 0) {
            if (m_fault.isEmpty())
                damaged(QString(selectionTexts::PresetBadLine).arg(i + 1));
            continue;
        }
        // Only the first equals sign splits, so "a=b=c" stores key a with value b=c.
        m_sections.last().entries.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
}

QString PresetFile::damage() const
{
    return m_fault.isEmpty() ? QString() : QString(selectionTexts::PresetFileDamaged).arg(m_path, m_fault);
}

QString PresetFile::refusal() const
{
    return m_fault.isEmpty() ? QString() : QString(selectionTexts::PresetFileRefused).arg(m_path, m_fault);
}

const PresetFile::Section *PresetFile::section(const QString &name) const
{
    for (const Section &s : m_sections) {
        // The nameless section is never matched, and among sections of the same name the first one
        // is returned.
        if (!s.name.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

QString PresetFile::value(const Section &section, const QString &key) const
{
    for (const Entry &entry : section.entries) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QString();
}

void PresetFile::set(Section &section, const QString &key, const QString &value)
{
    for (Entry &entry : section.entries) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    section.entries.append({key, value});
}

bool PresetFile::has(int preset) const
{
    return section(sectionName(preset)) != nullptr;
}

QString PresetFile::presetName(int preset, const QString &fallback) const
{
    const Section *s = section(sectionName(preset));
    const QString name = s ? value(*s, QStringLiteral("PresetName")) : QString();
    return name.isEmpty() ? fallback : name;
}

LabelSettings PresetFile::load(int preset, const LabelSettings &current) const
{
    // `defaults` supplies the fallbacks for the sheet values, while the font fallbacks come from
    // `current`; a missing section reads as an empty one and so yields defaults.
    const LabelSettings defaults;
    LabelSettings result = current;
    const Section *s = section(sectionName(preset));
    const Section empty;
    const Section &from = s ? *s : empty;
    const auto number = [&](const char *key, double fallback) {
        return readDecimal(value(from, QString::fromLatin1(key))).value_or(fallback);
    };
    const auto integer = [&](const char *key, int fallback) {
        return readInt(value(from, QString::fromLatin1(key))).value_or(fallback);
    };
    // Counts are clamped to their ranges: a Gyousuu of 50 becomes 40 and 0 becomes 1.
    result.Gyousuu = qBound(1, integer("Gyousuu", defaults.Gyousuu), int(LabelSettings::RowsRange.max));
    result.Retusuu = qBound(1, integer("Retusuu", defaults.Retusuu), int(LabelSettings::ColumnsRange.max));
    result.Yohaku_Top = number("Yohaku_Top", defaults.Yohaku_Top);
    result.Yohaku_Left = number("Yohaku_Left", defaults.Yohaku_Left);
    result.Yohaku_Right = number("Yohaku_Right", defaults.Yohaku_Right);
    result.Yohaku_Bottom = number("Yohaku_Bottom", defaults.Yohaku_Bottom);
    result.Kankaku_Tate = number("Kankaku_Tate", defaults.Kankaku_Tate);
    result.Kankaku_Yoko = number("Kankaku_Yoko", defaults.Kankaku_Yoko);
    // Only the value equal to Reading selects it; any other number, or none, gives Kanji.
    result.GrSimeiHyouki = integer("Hyouki", defaults.GrSimeiHyouki) == LabelSettings::Reading
                               ? LabelSettings::Reading
                               : LabelSettings::Kanji;

    LabelFont &font = result.font;
    const QString name = value(from, QStringLiteral("Font.name"));
    if (!name.isEmpty())
        font.name = name;
    font.charset = integer("Font.charset", font.charset);
    font.pitch = integer("Font.pitch", font.pitch);
    // A size of 0 or below, or one that is not a number, keeps the current size.
    if (const std::optional<int> size = readInt(value(from, QStringLiteral("Font.size"))); size && *size > 0)
        font.size = *size;
    // The colour is hexadecimal with an optional leading '$': "$000000FF" and "FF" both give 0xFF,
    // and text that is not hexadecimal keeps the current colour.
    QString color = value(from, QStringLiteral("Font.color"));
    if (color.startsWith(u'$'))
        color.remove(0, 1);
    bool ok = false;
    const quint32 rgb = color.toUInt(&ok, 16);
    if (ok)
        font.color = rgb;
    // Any non-zero number turns an effect on; the fallback passes the current flag as 0 or 1.
    font.bold = integer("Font.bold", font.bold) != 0;
    font.italic = integer("Font.italic", font.italic) != 0;
    font.underline = integer("Font.underline", font.underline) != 0;
    font.strikeout = integer("Font.strikeout", font.strikeout) != 0;
    // The start position comes from `current` and is clamped into the grid just loaded, which may
    // be smaller.
    result.boundStart();
    return result;
}

void PresetFile::store(int preset, const QString &name, const LabelSettings &settings)
{
    const QString wanted = sectionName(preset);
    Section *s = nullptr;
    for (Section &candidate : m_sections) {
        if (!candidate.name.isEmpty() && candidate.name.compare(wanted, Qt::CaseInsensitive) == 0)
            s = &candidate;
    }
    if (!s) {
        m_sections.append(Section{wanted, {}, {}});
        s = &m_sections.last();
    }
    const LabelFont &font = settings.font;
    // Every key is written each time, and in this order when the section is new; Font always gets
    // a fixed text.
    const QList<Entry> values{
        {QStringLiteral("PresetName"), name},
        {QStringLiteral("Gyousuu"), QString::number(settings.Gyousuu)},
        {QStringLiteral("Retusuu"), QString::number(settings.Retusuu)},
        {QStringLiteral("Yohaku_Top"), decimal(settings.Yohaku_Top)},
        {QStringLiteral("Yohaku_Left"), decimal(settings.Yohaku_Left)},
        {QStringLiteral("Yohaku_Right"), decimal(settings.Yohaku_Right)},
        {QStringLiteral("Yohaku_Bottom"), decimal(settings.Yohaku_Bottom)},
        {QStringLiteral("Kankaku_Tate"), decimal(settings.Kankaku_Tate)},
        {QStringLiteral("Kankaku_Yoko"), decimal(settings.Kankaku_Yoko)},
        {QStringLiteral("Font"), QStringLiteral("FONT")},
        {QStringLiteral("Font.charset"), QString::number(font.charset)},
        {QStringLiteral("Font.color"), QStringLiteral("%1").arg(font.color, 8, 16, QLatin1Char('0')).toUpper()},
        {QStringLiteral("Font.name"), font.name},
        {QStringLiteral("Font.pitch"), QString::number(font.pitch)},
        {QStringLiteral("Font.size"), QString::number(font.size)},
        {QStringLiteral("Font.bold"), flag(font.bold)},
        {QStringLiteral("Font.italic"), flag(font.italic)},
        {QStringLiteral("Font.underline"), flag(font.underline)},
        {QStringLiteral("Font.strikeout"), flag(font.strikeout)},
        {QStringLiteral("Hyouki"), QString::number(settings.GrSimeiHyouki)},
    };
    for (const Entry &entry : values)
        set(*s, entry.first, entry.second);
    m_changed = true;
}

void PresetFile::save()
{
    QString text;
    for (const Section &s : m_sections) {
        // The nameless section gets no header and no trailing blank line, so text from before the
        // first section stays at the top.
        if (!s.name.isEmpty())
            text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const QString &line : s.lines)
            text += line + QStringLiteral("\r\n");
        for (const Entry &entry : s.entries)
            text += entry.first + u'=' + entry.second + QStringLiteral("\r\n");
        if (!s.name.isEmpty())
            text += QStringLiteral("\r\n");
    }
    // m_changed is cleared only when writing and committing both return without throwing.
    OutputFile out(m_path);
    out.write(text.toUtf8());
    out.commit();
    m_changed = false;
}

} // namespace pelmora
