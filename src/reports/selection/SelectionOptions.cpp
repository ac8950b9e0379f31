/*
 * Turns parsed command-line options into what the selection window would otherwise set by hand:
 * which rows to view and the label sheet settings. view() accepts either --grade or --class but
 * not both. labelSettings() starts from defaults, lays a preset over them if asked, then applies
 * copies, reading and start position, throwing Error for any option it cannot use.
 */
#include "reports/selection/SelectionOptions.h"

#include "common/Error.h"
#include "reports/selection/PresetFile.h"
#include "reports/selection/SelectionTexts.h"

#include <QDir>
#include <QRegularExpression>

namespace pelmora::selectionOptions {

namespace {

const QString GradeOption = QStringLiteral("--grade");
const QString ClassOption = QStringLiteral("--class");
const QString PresetOption = QStringLiteral("--preset");
const QString StartOption = QStringLiteral("--start");
const QString CopiesOption = QStringLiteral("--copies");
const QString KanaOption = QStringLiteral("--kana");

// Numbers are checked against their ranges by the option parser.
int number(const QHash<QString, QString> &options, const QString &option)
{
    return options.value(option).toInt();
}

} // namespace

SelectionView view(const QHash<QString, QString> &options)
{
    if (options.contains(GradeOption) && options.contains(ClassOption))
        throw Error(QString::fromUtf8(selectionTexts::GradeAndClassBoth), Error::Kind::Conversion);
    if (options.contains(GradeOption))
        return SelectionView::ofGrade(number(options, GradeOption));
    if (options.contains(ClassOption)) {
        const QString text = options.value(ClassOption);
        // The grade is the leading digits and the class code is everything after the first dash:
        // "3-2" gives grade 3 and class 2, "12-A-1" gives 12 and "A-1", and "3-" fails.
        static const QRegularExpression form(QStringLiteral("^(\\d+)-(.+)$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
            throw Error(QString(selectionTexts::BadClassOption).arg(ClassOption, text), Error::Kind::Conversion);
        return SelectionView::ofClass(match.captured(1).toInt(), match.captured(2));
    }
    // With neither option the whole school is selected.
    return SelectionView::school();
}

LabelSettings labelSettings(const QHash<QString, QString> &options, const QString &presetFolder)
{
    LabelSettings settings;
    if (options.contains(PresetOption)) {
        const int preset = number(options, PresetOption);
        const PresetFile file(QDir(presetFolder).filePath(QString::fromLatin1(PresetFile::FileName)));
        // Any recorded fault, even one bad line in another section, refuses the command.
        if (!file.refusal().isEmpty())
            throw Error(file.refusal(), Error::Kind::Conversion);
        if (!file.has(preset))
            throw Error(QString(selectionTexts::PresetMissing).arg(file.path(), QString::number(preset)),
                        Error::Kind::Conversion);
        // The preset is laid over defaults, since `settings` is still default-built at this point.
        settings = file.load(preset, settings);
    }
    if (options.contains(CopiesOption))
        settings.printmaisuu = number(options, CopiesOption);
    // --kana only switches to Reading; without it a preset's notation stays.
    if (options.contains(KanaOption))
        settings.GrSimeiHyouki = LabelSettings::Reading;
    // The start is checked against the rows and columns after the preset is applied, so "5,2"
    // fails with a preset of 4 rows but passes with the default 21.
    if (options.contains(StartOption)) {
        const QString text = options.value(StartOption);
        const QStringList parts = text.split(u',');
        bool rowOk = false;
        bool colOk = false;
        const int row = parts.value(0).trimmed().toInt(&rowOk);
        const int col = parts.value(1).trimmed().toInt(&colOk);
        // A single number fails because the missing column part does not convert, and "1,2,3"
        // fails on the part count.
        if (parts.size() != 2 || !rowOk || !colOk || row < 1 || row > settings.Gyousuu || col < 1
            || col > settings.Retusuu)
            throw Error(QString(selectionTexts::BadStartOption)
                            .arg(StartOption, text, QString::number(settings.Gyousuu), QString::number(settings.Retusuu)),
                        Error::Kind::Conversion);
        settings.kaisi_gyou = row;
        settings.kaisi_retu = col;
    }
    return settings;
}

} // namespace pelmora::selectionOptions
