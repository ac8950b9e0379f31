#pragma once

#include "reports/namesheet/NameSheetTexts.h"

#include <QHash>
#include <QString>

namespace pelmora {

// What the class name sheet is printed with: the choices of its settings
// window, passed to the report as options so that pelmora-cli report
// name-sheet takes the same ones.
struct NameSheetSettings
{
    enum class Notation { Kanji, Kana, Both };
    enum class Heading { Small, Medium, Large };

    static constexpr int DefaultRows = 40;
    static constexpr int MaxRows = 50;
    static constexpr int MaxRowsWithBoth = 41; // the reading above the name needs the height

    QString title = QString::fromUtf8(nameSheetTexts::DefaultTitle); // printed at the top centre as typed
    Notation notation = Notation::Kanji;
    int columns = 1;                    // 1, 2, 3, 4, 6 or 12 entry columns
    Heading heading = Heading::Small;
    int rows = DefaultRows;
    bool eldest = false;                // ○ over the number of an eldest child
    bool teacher = false;               // the class teacher's name under the title
    // A class of its own (the class workbench's): only it is printed; an
    // empty code prints every class.
    int onlyGrade = 0;
    QString onlyClass;

    static int maxRows(Notation notation) { return notation == Notation::Both ? MaxRowsWithBoth : MaxRows; }
    // The extra height of the heading row, in layout pixels.
    int extraHeadingHeight() const;

    // Reads the report's options ("--rows" → "35"); throws pelmora::Error
    // naming the option that cannot be read.
    static NameSheetSettings fromOptions(const QHash<QString, QString> &options);
    QHash<QString, QString> toOptions() const;

    // The choices the options take, as the command line spells them.
    static const QStringList &columnChoices();
};

} // namespace pelmora
