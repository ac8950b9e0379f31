/*
 * Turns a photo file's name into the pupil key it names: either a positive id, or a grade, class
 * key and attendance number. The name is first stripped of its folders and suffix and
 * NFKC-normalised. It is then split into runs of letters and digits at any other mark or at 年, 組
 * and 番. classKey gives the class part the form the register is compared in.
 */
#include "records/photoimport/PhotoNameMatch.h"

#include <QStringList>

namespace pelmora {

namespace {

bool isSeparator(QChar c)
{
    return !c.isLetterOrNumber() || c == u'年' || c == u'組' || c == u'番';
}

bool isAsciiNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The digits as a number within 1 … max, else 0.
qint64 positive(const QString &digits, qint64 max)
{
    // More than 12 digits is refused before conversion, so toLongLong cannot overflow; "07" gives
    // 7 and "0" gives 0.
    if (!isAsciiNumber(digits) || digits.size() > 12)
        return 0;
    const qint64 value = digits.toLongLong();
    return value >= 1 && value <= max ? value : 0;
}

QString baseName(const QString &fileName)
{
    QString name = fileName.section(u'/', -1).section(u'\\', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Requiring dot > 0 keeps a name such as ".jpg" whole instead of leaving it empty.
    if (dot > 0)
        name.truncate(dot);
    return name.normalized(QString::NormalizationForm_KC);
}

QStringList parts(const QString &name)
{
    QStringList out;
    QString current;
    for (const QChar c : name) {
        if (isSeparator(c)) {
            if (!current.isEmpty())
                out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        out << current;
    return out;
}

} // namespace

QString classKey(const QString &classCode)
{
    QString key = classCode.normalized(QString::NormalizationForm_KC).trimmed();
    if (isAsciiNumber(key)) {
        while (key.size() > 1 && key.startsWith(u'0'))
            key.remove(0, 1);
    }
    return key;
}

PhotoName parsePhotoName(const QString &fileName, PhotoMatch match)
{
    PhotoName name;
    const QString base = baseName(fileName);
    if (match == PhotoMatch::Id) {
        // The id rules keep ids below 2147483647.
        name.id = positive(base, 2147483646);
        name.valid = name.id > 0;
        return name;
    }
    const QStringList p = parts(base);
    // Exactly three parts are needed, with a class code of at most two characters: "3年1組7番" splits
    // into "3", "1" and "7".
    if (p.size() != 3 || p.at(1).size() > 2)
        return name;
    name.grade = int(positive(p.at(0), 9));
    name.classCode = classKey(p.at(1));
    name.number = int(positive(p.at(2), 9999));
    name.valid = name.grade > 0 && name.number > 0;
    return name;
}

} // namespace pelmora
