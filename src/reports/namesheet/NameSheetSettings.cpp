/*
 * Reads the name sheet's settings from command-line style options and writes them back in the same
 * form, so fromOptions can read back what toOptions gives. A choice option must match one of its
 * words exactly. A bad choice, row count or class throws an Error of kind Conversion.
 */
#include "reports/namesheet/NameSheetSettings.h"

#include "common/Error.h"
#include "reports/namesheet/NameSheetTexts.h"

#include <QStringList>

namespace pelmora {

namespace {

const QString ClassOption = QStringLiteral("--class");
const QString TitleOption = QStringLiteral("--title");
const QString NotationOption = QStringLiteral("--notation");
const QString ColumnsOption = QStringLiteral("--columns");
const QString HeadingOption = QStringLiteral("--heading");
const QString RowsOption = QStringLiteral("--rows");
const QString EldestOption = QStringLiteral("--eldest");
const QString TeacherOption = QStringLiteral("--teacher");

const QStringList NotationWords{QStringLiteral("kanji"), QStringLiteral("kana"), QStringLiteral("both")};
const QStringList HeadingWords{QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large")};

// The index of the option's value among `words`; `fallback` when not given.
int choiceOf(const QHash<QString, QString> &options, const QString &option, const QStringList &words, int fallback)
{
    if (!options.contains(option))
        return fallback;
    const QString value = options.value(option);
    const qsizetype index = words.indexOf(value);
    // The index becomes the enumerator's value, so NotationWords and HeadingWords must follow the
    // order of Notation and Heading.
    if (index < 0)
        throw Error(QString(nameSheetTexts::BadChoice).arg(option, value), Error::Kind::Conversion);
    return int(index);
}

} // namespace

const QStringList &NameSheetSettings::columnChoices()
{
    // The values --columns may take, each a divisor of the twelve entry cells. fromOptions finds
    // the word's index and turns the word back into its number, so "6" gives 6.
    static const QStringList choices{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("12")};
    return choices;
}

int NameSheetSettings::extraHeadingHeight() const
{
    // Height added below the smallest heading row; Small adds nothing.
    switch (heading) {
    case Heading::Small:
        break;
    case Heading::Medium:
        return 55;
    case Heading::Large:
        return 130;
    }
    return 0;
}

NameSheetSettings NameSheetSettings::fromOptions(const QHash<QString, QString> &options)
{
    NameSheetSettings s;
    s.title = options.contains(TitleOption) ? options.value(TitleOption) : QString::fromUtf8(nameSheetTexts::DefaultTitle);
    s.notation = Notation(choiceOf(options, NotationOption, NotationWords, 0));
    s.columns = columnChoices().at(choiceOf(options, ColumnsOption, columnChoices(), 0)).toInt();
    s.heading = Heading(choiceOf(options, HeadingOption, HeadingWords, 0));
    if (options.contains(RowsOption)) {
        bool ok = false;
        s.rows = options.value(RowsOption).toInt(&ok);
        // The upper bound depends on the notation, so the notation must be read before the row
        // count.
        if (!ok || s.rows < 1 || s.rows > maxRows(s.notation))
            throw Error(QString(nameSheetTexts::BadRows).arg(maxRows(s.notation)), Error::Kind::Conversion);
    }
    // Eldest and teacher are flags: their presence alone sets them, whatever value they carry.
    s.eldest = options.contains(EldestOption);
    s.teacher = options.contains(TeacherOption);
    if (options.contains(ClassOption)) {
        const QString value = options.value(ClassOption);
        const qsizetype dash = value.indexOf(u'-');
        bool ok = false;
        // The class option has the form grade-class, such as 2-1 for grade 2, class 1. Without a
        // dash after the grade, ok stays false and the option is rejected, as is an empty class
        // after the dash.
        s.onlyGrade = dash > 0 ? value.left(dash).toInt(&ok) : 0;
        s.onlyClass = value.mid(dash + 1);
        if (!ok || s.onlyClass.isEmpty())
            throw Error(QString(nameSheetTexts::BadClass).arg(ClassOption, value), Error::Kind::Conversion);
    }
    return s;
}

QHash<QString, QString> NameSheetSettings::toOptions() const
{
    QHash<QString, QString> options{
        {NotationOption, NotationWords.at(int(notation))},
        {ColumnsOption, QString::number(columns)},
        {HeadingOption, HeadingWords.at(int(heading))},
        {RowsOption, QString::number(rows)},
        {TitleOption, title},
    };
    // Flags go out with an empty value, which fromOptions does not read.
    if (eldest)
        options.insert(EldestOption, QString());
    if (teacher)
        options.insert(TeacherOption, QString());
    if (!onlyClass.isEmpty())
        options.insert(ClassOption, QStringLiteral("%1-%2").arg(QString::number(onlyGrade), onlyClass));
    return options;
}

} // namespace pelmora
