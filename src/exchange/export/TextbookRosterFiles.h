#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace pelmora {
class DataSession;
}

// Class rosters for the textbook-count system: one text file per class,
// named by grade, "-", class code and ".txt" ("2-1.txt"), each line the
// family name, a half-width space and the given name of an enrolled pupil in
// attendance-number order, CP932, CR LF after every line.
namespace pelmora::exchange {

struct TextbookClass
{
    int grade = 0;
    QString classCode;

    QString fileName() const;   // "2-1.txt"
    bool operator==(const TextbookClass &) const = default;
};

// Every grade and class that a pupil record of grades 1 to topGrade carries,
// also when its pupils have all left (their file is empty). Records without
// a class code (pupils who have left) name no class.
QList<TextbookClass> textbookClasses(DataSession &session, int topGrade);

// "山田 太郎" for each pupil of the class enrolled on the day, by attendance number.
QStringList textbookRosterLines(DataSession &session, const TextbookClass &schoolClass, const QDate &day);

// Writes every class's file into folder, replacing files of the same name,
// and returns the classes written. Each file is written whole or not at all.
// Throws pelmora::Error, before any file is written, when a class code cannot
// be part of a file name or a name has no CP932 form (naming the pupil); and
// when a file cannot be written: the run stops there, that file and the later
// ones stay as they were, and the message names the files already written.
QList<TextbookClass> writeTextbookRosterFiles(DataSession &session, const QString &folder, int topGrade,
                                              const QDate &day = QDate::currentDate());

} // namespace pelmora::exchange
