/*
 * Writes an executable shell script into a temporary folder that plays the rendering program for
 * tests. It also provides helpers that build a minimal PDF and check a process id. The constructor
 * writes a one-page PDF first, then the script that copies it, or an empty file, to --outdir for
 * each .xlsx argument. Tests read back the ids the script notes through pidIn and check them with
 * processRunning.
 */
#include "StandInEngine.h"

#include <QFile>

namespace pelmora::test {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

StandInEngine::StandInEngine(Behaviour behaviour)
{
    const QString page = m_dir.filePath(QStringLiteral("page.pdf"));
    writeFile(page, blankPdf(1));
    // ": >" creates an empty file; otherwise the page is copied under the .xlsx base name, e.g.
    // a/b/form.xlsx becomes $out/form.pdf.
    const QString write = behaviour.emptyPdfs ? QStringLiteral(": > \"$out/$base.pdf\"")
                                              : QStringLiteral("cat '%1' > \"$out/$base.pdf\"").arg(page);
    // With hangAt 2 the second .xlsx starts a 600 s background sleep, notes its id and waits on
    // it, so the script blocks until that child ends.
    const QString script = QStringLiteral(R"(#!/bin/sh
PATH=/usr/bin:/bin
echo $$ > '%1'
out=
prev=
for a in "$@"; do
    [ "$prev" = --outdir ] && out=$a
    prev=$a
done
n=0
for a in "$@"; do
    case "$a" in
    *.xlsx)
        n=$((n + 1))
        if [ $n -eq %2 ]; then
            sleep 600 &
            echo $! > '%3'
            wait
        fi
        base=${a##*/}
        base=${base%%.xlsx}
        %4
        ;;
    esac
done
exit 0
)")
                               .arg(pidFile())
                               .arg(behaviour.hangAt)
                               .arg(sleeperFile(), write);
    writeFile(program(), script.toUtf8());
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

qint64 StandInEngine::pidIn(const QString &file)
{
    QFile noted(file);
    if (!noted.open(QIODevice::ReadOnly))
        return 0;
    // A file opened before the script wrote to it trims to nothing, and that also converts to 0.
    return noted.readAll().trimmed().toLongLong();
}

QByteArray blankPdf(int pages)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    // Each object records its byte offset and takes the next number from 1. With pages = 2 the
    // catalog is 1, the page tree 2 and the pages 3 and 4, which matches the Kids list.
    const auto object = [&](const QByteArray &body) {
        offsets << pdf.size();
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(i + 3) + " 0 R ";
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int i = 0; i < pages; ++i)
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

bool processRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the ") " that closes the command name. Taking the last ")" keeps a
    // name with parentheses from shifting it, and Z, a zombie, counts as not running.
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

} // namespace pelmora::test
