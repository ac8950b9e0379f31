/*
 * Benchmarks the bulk photo import on a sample school in a temporary local database. Up to 600
 * copies of one large camera-like JPEG are named after pupils without a photo, then the import is
 * timed against Qt decoding each file at the stored size one after another. Both wall time and the
 * process's processor time are taken, and peak resident memory is reported at the end.
 */
#include "PhotoImportBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/safety/BulkStep.h"
#include "data/schema/SchemaRoutine.h"
#include "records/PhotoFit.h"
#include "records/photoimport/PhotoImportStore.h"
#include "records/photoimport/PhotoSource.h"
#include "sample/SampleSchool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

namespace pelmora::bench {

namespace {

constexpr int Photos = 600;
const QSize CameraSize(3000, 4000);

// One camera-like picture (smooth light with a little grain, 3–5 MB as a
// camera writes it), encoded once; every pupil's file is a copy.
QByteArray cameraJpeg()
{
    QImage image(CameraSize, QImage::Format_RGB32);
    // The fixed seed makes the picture, and so every file, the same on each run. Grain is 0 to 23
    // per channel, red rises across the picture, green rises down it, and blue stays near 120.
    QRandomGenerator random(7737);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24u));
            line[x] = qRgb(qMin(255, x * 200 / CameraSize.width() + grain), qMin(255, y * 200 / CameraSize.height() + grain),
                           qMin(255, 120 + grain));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

// 学年-組-出席番号 of enrolled pupils without a photo, one each.
QStringList pupilNames(DataSession &session, int count)
{
    // Rows are limited to pupils with no move-out date, no photo and a number, and the order puts
    // equal names next to each other.
    QSqlQuery q = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS, BANGOU FROM student_mst"
                                              " WHERE MOVEOUT_DATE IS NULL AND PHOTO IS NULL AND BANGOU IS NOT NULL"
                                              " ORDER BY GAKUNEN, CLASS, BANGOU"));
    QStringList names;
    QString last;
    // Reading stops once count names are collected or the rows run out.
    while (nextRow(q) && names.size() < count) {
        // For example, grade 3, class 2, number 7 gives 3-2-07.jpg, with the number padded to two
        // digits.
        const QString name = QStringLiteral("%1-%2-%3.jpg")
                                 .arg(q.value(0).toInt())
                                 .arg(q.value(1).toString())
                                 .arg(q.value(2).toInt(), 2, 10, QLatin1Char('0'));
        // Equal names are adjacent by the ORDER BY, so comparing with the previous one keeps one
        // file per name.
        if (name != last)
            names << name;
        last = name;
    }
    return names;
}

// Processor time of the whole process, all threads, in milliseconds: other
// programs running beside the benchmark do not count in it.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added, with seconds and microseconds each turned to milliseconds.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is divided by 1024, which gives megabytes where it is reported in kilobytes, as on
    // Linux.
    return usage.ru_maxrss / 1024.0;
}

} // namespace

void runPhotoImportBench()
{
    note(QStringLiteral("\n== bulk photo import =="));
    QTemporaryDir dir;
    DataSession session(QStringLiteral("bench-photos"));
    session.configure(localBenchData(dir.filePath(QStringLiteral("data"))));
    SchemaRoutine(session).run();
    sample::SampleSchool::make(400, 900).store(session);

    const QString folder = dir.filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    const QByteArray jpeg = cameraJpeg();
    const QStringList names = pupilNames(session, Photos);
    for (const QString &name : names) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            throw Error(QStringLiteral("cannot write the benchmark's photos in ") + folder);
    }
    note(QStringLiteral("%1 files of %2 × %3, %4 MB each")
             .arg(names.size())
             .arg(CameraSize.width())
             .arg(CameraSize.height())
             .arg(jpeg.size() / 1048576.0, 0, 'f', 1));

    // The reference: each file decoded at the stored size by Qt, one after another.
    const QSize stored(CameraSize.width() * StoredPhotoLongest / CameraSize.height(), StoredPhotoLongest);
    // The stored size keeps the camera's 3:4 shape. Its height is StoredPhotoLongest and its width
    // three quarters of that, rounded down by integer division.
    const double referenceCpuStart = cpuMs();
    // medianMs(1, …) here is a single timed run.
    const double reference = medianMs(1, [&] {
        for (const QString &name : names) {
            QImageReader reader(folder + u'/' + name);
            reader.setAutoTransform(true);
            reader.setScaledSize(stored);
            if (reader.read().isNull())
                throw Error(QStringLiteral("Qt could not read ") + name);
        }
    });
    const double referenceCpu = cpuMs() - referenceCpuStart;
    report(QStringLiteral("reference: Qt decode + scale, %1 files").arg(names.size()), reference);

    int storedCount = 0;
    const double importCpuStart = cpuMs();
    const double import = medianMs(1, [&] {
        const PhotoSource source(folder);
        // The guard is declared before matching and lives to the end of the lambda, so matching,
        // preparing and storing all run under it.
        const BulkStep guard(session, BulkStepKind::PhotoImport);
        PhotoImportPlan plan = matchPhotos(session, source, {});
        preparePhotos(plan, source);
        storedCount = storePhotos(session, plan).stored;
    });
    const double importCpu = cpuMs() - importCpuStart;
    report(QStringLiteral("photo import (check, backup, store), %1 stored").arg(storedCount), import, 30000);
    note(QStringLiteral("processor time: reference %1 ms, import %2 ms (ratio %3)")
             .arg(referenceCpu, 0, 'f', 0)
             .arg(importCpu, 0, 'f', 0)
             .arg(importCpu / referenceCpu, 0, 'f', 2));
    // This is the wall-time ratio against the reference. The line prints no verdict, so the target
    // is read by eye.
    note(QStringLiteral("ratio to the reference %1 (target ≤ 1.5), %2 threads, peak memory %3 MB")
             .arg(import / reference, 0, 'f', 2)
             .arg(QThread::idealThreadCount())
             .arg(peakMegabytes(), 0, 'f', 0));
    session.close();
}

} // namespace pelmora::bench
