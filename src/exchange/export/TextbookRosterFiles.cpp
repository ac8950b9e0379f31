/*
 * Writes one CP932 roster file per class for the textbook-count system. writeTextbookRosterFiles
 * first lists the classes and checks that every class code can be part of a file name. It then
 * reads and encodes every class's names, and only after that writes the files in class order, each
 * through its own OutputFile. A write failure stops the run, and writtenSoFar adds which files
 * were already finished.
 */
#include "exchange/export/TextbookRosterFiles.h"

#include "common/Error.h"
#include "common/OutputFile.h"
#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"
#include "exchange/export/TextbookRosterFilesTexts.h"
#include "text/Cp932.h"
#include "data/engine/QueryRows.h"

#include <QDir>
#include <QSqlQuery>

namespace pelmora::exchange {

namespace {

// A class code becomes part of a file name; these would make it another path
// or a name the file system refuses.
bool isFileNameSafe(const QString &code)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    if (code == QLatin1String(".") || code == QLatin1String(".."))
        return false;
    // Control characters below 0x20 and the listed characters are refused; an empty code passes
    // here, but textbookClasses never returns one.
    for (QChar c : code) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            return false;
    }
    return true;
}

// Lines are encoded one at a time so the error can name the class and the line. CR LF follows
// every line, the last included. An empty list gives an empty file.
QByteArray encodedRoster(const QStringList &lines, const TextbookClass &schoolClass)
{
    QByteArray out;
    for (const QString &line : lines) {
        try {
            out += text::encodeCp932(line) + "\r\n";
        } catch (const Error &e) {
            throw Error(QStringLiteral("%1年%2組の児童生徒「%3」：%4\n名簿ファイルの出力を中止しました。")
                            .arg(schoolClass.grade)
                            .arg(schoolClass.classCode, line, e.message()),
                        Error::Kind::Encoding);
        }
    }
    return out;
}

// The files are written in class order, so the first and the last name
// tell which ones are complete.
QString writtenSoFar(const QList<TextbookClass> &classes, qsizetype count)
{
    // count is the number of files committed before the failure: 0 gives NoneWritten, 1 gives one
    // name, and 3 gives "1-1.txt 〜 1-3.txt" when those are the first three classes.
    if (count == 0)
        return QString::fromUtf8(textbookRosterFilesTexts::NoneWritten);
    const QString files = count == 1 ? classes.first().fileName()
                                     : classes.first().fileName() + QStringLiteral(" 〜 ")
                                           + classes.at(count - 1).fileName();
    return QString::fromUtf8(textbookRosterFilesTexts::SomeWritten).arg(count).arg(files);
}

} // namespace

QString TextbookClass::fileName() const
{
    // Grade 2 with class code "1" gives "2-1.txt".
    return QStringLiteral("%1-%2.txt").arg(grade).arg(classCode);
}

QList<TextbookClass> textbookClasses(DataSession &session, int topGrade)
{
    // DISTINCT runs over all pupil records of the grades, enrolled or not, so a class whose pupils
    // have all left still gets an empty file.
    QSqlQuery q = session.exec(QStringLiteral("SELECT DISTINCT GAKUNEN, CLASS FROM student_mst\n"
                                              "WHERE GAKUNEN BETWEEN 1 AND :TOP\n"
                                              "ORDER BY GAKUNEN, CLASS"),
                               {{QStringLiteral(":TOP"), topGrade}});
    QList<TextbookClass> classes;
    while (nextRow(q)) {
        const QString code = q.value(1).toString();
        // Records with an empty class code name no class and are dropped.
        if (!code.isEmpty())
            classes.append({q.value(0).toInt(), code});
    }
    return classes;
}

QStringList textbookRosterLines(DataSession &session, const TextbookClass &schoolClass, const QDate &day)
{
    QStringList sql{QStringLiteral("SELECT SEI, MEI, BANGOU FROM student_mst"),
                    QStringLiteral("WHERE GAKUNEN = :NEN"), QStringLiteral("AND CLASS = :KUMI")};
    // Same enrolment condition as the other exports; pupils sharing an attendance number fall back
    // to STUDENT_ID order.
    sql << idioms::enrolledOnLines();
    sql << QStringLiteral("ORDER BY BANGOU, STUDENT_ID");
    QVariantMap params = idioms::enrolledOnParams(day);
    params.insert(QStringLiteral(":NEN"), schoolClass.grade);
    params.insert(QStringLiteral(":KUMI"), schoolClass.classCode);
    QSqlQuery q = session.exec(sql.join(u'\n'), params);
    QStringList lines;
    while (nextRow(q))
        lines << q.value(0).toString() + u' ' + q.value(1).toString();
    return lines;
}

QList<TextbookClass> writeTextbookRosterFiles(DataSession &session, const QString &folder, int topGrade,
                                              const QDate &day)
{
    const QList<TextbookClass> classes = textbookClasses(session, topGrade);
    for (const TextbookClass &c : classes) {
        // All codes are checked before any names are read, so a bad code stops the run with
        // nothing read or written.
        if (!isFileNameSafe(c.classCode))
            throw Error(QStringLiteral("%1年の学級記号「%2」にはファイル名に使えない文字があります。"
                                       "学級記号を直してから出力してください。")
                            .arg(c.grade)
                            .arg(c.classCode));
    }
    // Everything is read and encoded before the first file is touched, so a
    // name CP932 cannot write stops the run with no file changed.
    QList<QByteArray> contents;
    // contents[i] belongs to classes[i]; the write loop below relies on that pairing.
    for (const TextbookClass &c : classes)
        contents << encodedRoster(textbookRosterLines(session, c, day), c);
    for (qsizetype i = 0; i < classes.size(); ++i) {
        try {
            // Each file is committed before the next is opened. When file i fails, it and the
            // later files stay as they were, and exactly i files are complete.
            OutputFile file(QDir(folder).filePath(classes.at(i).fileName()));
            file.write(contents.at(i));
            file.commit();
        } catch (const Error &e) {
            // The original kind is kept, and the list of finished files is appended.
            throw Error(e.message() + u'\n' + writtenSoFar(classes, i), e.kind());
        }
    }
    return classes;
}

} // namespace pelmora::exchange
