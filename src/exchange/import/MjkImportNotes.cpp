/*
 * Names where an import departed from the file and turns those notes into the summary's lines.
 * mjkColumnOfField maps a record table and field back to the MJK column the value came from, so a
 * cut value is reported under the column the office sees in its file rather than under a database
 * field name. importNoteList turns a list of notes into readable places, naming only the first few
 * and counting the rest. importNoteLines builds one such line for the cut values and one for the
 * rows passed over, each only when it has any notes.
 */
#include "exchange/import/MjkImportNotes.h"

#include "exchange/MjkColumns.h"
#include "exchange/import/MjkImport.h"
#include "exchange/import/MjkImportTexts.h"

#include <QHash>

namespace pelmora::exchange {

namespace {

using FieldKey = std::pair<QString, QString>;

// Keyed by table and field together, because parent_mst and student_mst both have SEI and
// SEI_YOMI. The guardian fields draw on several columns at once, so their column text is a joined
// name from the texts header instead of a single column.
QHash<FieldKey, QString> columnsOfFields()
{
    const QString districts = QStringLiteral("tiku_mst");
    const QString groups = QStringLiteral("toukou_mst");
    const QString roles = QStringLiteral("pta_mst");
    const QString households = QStringLiteral("parent_mst");
    const QString pupils = QStringLiteral("student_mst");
    auto c = [](QStringView column) { return column.toString(); };
    return {
        {{districts, QStringLiteral("TIKU")}, c(mjk::Tiku)},
        {{groups, QStringLiteral("TOUKOU_TIKU")}, c(mjk::ToukouTiku)},
        {{groups, QStringLiteral("TOUKOU_HAN")}, c(mjk::ToukouHan)},
        {{roles, QStringLiteral("YAKUINMEI")}, c(mjk::Yakuinmei)},
        {{households, QStringLiteral("HOGOSYA")}, QString::fromUtf8(mjkImportTexts::GuardianColumns)},
        {{households, QStringLiteral("HOGOSYA_YOMI")}, QString::fromUtf8(mjkImportTexts::GuardianYomiColumns)},
        {{households, QStringLiteral("SEI")}, c(mjk::Sei)},
        {{households, QStringLiteral("SEI_YOMI")}, c(mjk::SeiYomi)},
        {{households, QStringLiteral("FATHER")}, c(mjk::Father)},
        {{households, QStringLiteral("MOTHER")}, c(mjk::Mother)},
        {{households, QStringLiteral("FATHER_YOMI")}, c(mjk::FatherYomi)},
        {{households, QStringLiteral("MOTHER_YOMI")}, c(mjk::MotherYomi)},
        {{households, QStringLiteral("ZIPCODE")}, c(mjk::Zipcode)},
        {{households, QStringLiteral("ADDRESS")}, c(mjk::Banti)},
        {{households, QStringLiteral("ADDRESS2")}, c(mjk::Apartment)},
        {{households, QStringLiteral("TEL1")}, c(mjk::Tel)},
        {{households, QStringLiteral("TEL1_NAME")}, c(mjk::TelName)},
        {{households, QStringLiteral("TEL2")}, c(mjk::Renraku)},
        {{households, QStringLiteral("TEL2_NAME")}, c(mjk::RenrakuName)},
        {{households, QStringLiteral("TEL3")}, c(mjk::Renraku2)},
        {{households, QStringLiteral("TEL3_NAME")}, c(mjk::Renraku2Name)},
        {{pupils, QStringLiteral("SEI")}, c(mjk::Sei)},
        {{pupils, QStringLiteral("MEI")}, c(mjk::Mei)},
        {{pupils, QStringLiteral("SEI_YOMI")}, c(mjk::SeiYomi)},
        {{pupils, QStringLiteral("MEI_YOMI")}, c(mjk::MeiYomi)},
        {{pupils, QStringLiteral("CLASS")}, c(mjk::Kumi)},
        {{pupils, QStringLiteral("ZENREKI1")}, c(mjk::Youchien1)},
        {{pupils, QStringLiteral("ZENREKI2")}, c(mjk::Youchien2)},
    };
}

} // namespace

QString mjkColumnOfField(const QString &table, const QString &field)
{
    // Built on the first call only and shared by every later call.
    static const QHash<FieldKey, QString> columns = columnsOfFields();
    // A field with no entry falls back to its own name; for example ("student_mst", "BIRTHDAY") is
    // not in the map and is reported as "BIRTHDAY".
    return columns.value({table, field}, field);
}

// With the default named of 20 and 23 notes, this gives twenty places followed by "ほか 3 件". With 5
// notes, mid returns all five and nothing is added after them.
QString importNoteList(const QList<MjkImportNote> &notes, int named)
{
    QStringList places;
    for (const MjkImportNote &note : notes.mid(0, named))
        places << QString(mjkImportTexts::NotePlace).arg(QString::number(note.line), note.column);
    // Only the count of the unnamed rest is shown, never their lines.
    if (notes.size() > named)
        places << QString(mjkImportTexts::MoreNotes).arg(notes.size() - named);
    return places.join(QString::fromUtf8(mjkImportTexts::NoteSeparator));
}

// An empty result gives an empty list, so the summary shows only the counts.
QStringList importNoteLines(const MjkImportResult &result)
{
    QStringList lines;
    if (!result.cutValues.isEmpty())
        lines << QString(mjkImportTexts::CutValues)
                     .arg(QString::number(result.cutValues.size()), importNoteList(result.cutValues));
    if (!result.skippedRows.isEmpty())
        lines << QString(mjkImportTexts::SkippedRows)
                     .arg(QString::number(result.skippedRows.size()), importNoteList(result.skippedRows));
    return lines;
}

} // namespace pelmora::exchange
