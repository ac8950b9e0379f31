/*
 * Benchmarks the class workbench on a fresh database holding two classes of 40 pupils in grade 1.
 * It times switching `DatasetModel`s between the two classes and renumbering attendance after the
 * first pupil's number changes. For a local engine it also compares portrait sizes in JPEG, PNG
 * and BMP, and measures how much the data file grows for each stored photo. All steps share one
 * `DataSession`, and the schema is created before any rows are added.
 */
#include "WorkbenchBench.h"
#include "BenchDatabase.h"
#include "BenchReport.h"

#include "classwork/AttendanceRenumbering.h"
#include "classwork/ClassPupilQuery.h"
#include "data/datasets/DatasetModel.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/schema/SchemaRoutine.h"
#include "records/PhotoFit.h"
#include "records/RecordDefinitions.h"
#include "sample/SamplePhotos.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace pelmora::bench {

namespace {

// Pupils per class; there are two classes.
constexpr int ClassSize = 40;
// Upper limit on the portraits made and on the pupils given a photo.
constexpr int Photos = 200;

void addClasses(DataSession &session)
{
    // All 80 households and pupils go in under one transaction, committed at the end.
    Transaction t(session);
    for (int cls = 1; cls <= 2; ++cls)
        for (int i = 1; i <= ClassSize; ++i) {
            const QString sei = QStringLiteral("山田%1").arg(i);
            // `insert` returns the new `PARENT_ID`, which becomes the pupil's `HOGOSYA_ID`.
            const QVariant home = session.insert(QStringLiteral("parent_mst"),
                                                 {{QStringLiteral("HOGOSYA"), sei + QStringLiteral(" 一郎")},
                                                  {QStringLiteral("SEI"), sei}},
                                                 QStringLiteral("PARENT_ID"));
            // Both classes reuse family names 1–40, so each name appears once in each class.
            session.insert(QStringLiteral("student_mst"),
                           {{QStringLiteral("NENDO"), 2026}, {QStringLiteral("GAKUNEN"), 1},
                            {QStringLiteral("CLASS"), QString::number(cls)}, {QStringLiteral("BANGOU"), i},
                            {QStringLiteral("SEI"), sei}, {QStringLiteral("MEI"), QStringLiteral("太郎")},
                            {QStringLiteral("SEI_YOMI"), QStringLiteral("やまだ%1").arg(i, 2, 10, QLatin1Char('0'))},
                            {QStringLiteral("MEI_YOMI"), QStringLiteral("たろう")},
                            {QStringLiteral("BIRTHDAY"), QDate(2019, 4, 2).addDays(i)},
                            {QStringLiteral("SEX"), i % 2 == 0}, {QStringLiteral("HOGOSYA_ID"), home}},
                           QStringLiteral("STUDENT_ID"));
        }
    t.commit();
}

qint64 dataFileBytes(DataSession &session)
{
    // A `TRUNCATE` checkpoint writes the WAL back into the main file and empties it, so the sizes
    // measured below reflect stored pages.
    session.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString folder = session.settings().dataPath;
    qint64 bytes = 0;
    // Adds the main data file and its `-wal` file; a file that does not exist counts as size 0.
    for (const char *suffix : {"", "-wal"})
        bytes += QFileInfo(QDir(folder).filePath(QString::fromLatin1(ConnectionSettings::DataFileName) +
                                                 QString::fromLatin1(suffix))).size();
    return bytes;
}

double averageKb(const QList<QByteArray> &encoded)
{
    qint64 sum = 0;
    for (const QByteArray &b : encoded)
        sum += b.size();
    // An empty list gives 0 instead of dividing by zero.
    return encoded.isEmpty() ? 0 : sum / 1024.0 / encoded.size();
}

void photoGrowth(DataSession &session)
{
    // The demo school's portraits stand in for real ones, at 240 x 320 and
    // with a camera's grain (a drawn portrait alone has flat colours that
    // any format packs well); the formats the register could store them
    // in, side by side.
    QRandomGenerator grain(7737);
    QList<QImage> portraits;
    for (int i = 0; i < Photos; ++i) {
        QImage p = sample::samplePortrait(i % 2 == 0, 7737 + quint32(i))
                       .scaled(240, 320, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < p.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                // `bounded(13)` gives 0–12, so each pixel moves by -6 to +6 on all three channels
                // alike.
                const int d = int(grain.bounded(13)) - 6;
                // `qBound` clamps each channel to 0–255 after the shift.
                line[x] = qRgb(qBound(0, qRed(line[x]) + d, 255), qBound(0, qGreen(line[x]) + d, 255),
                               qBound(0, qBlue(line[x]) + d, 255));
            }
        }
        portraits << p;
    }
    QList<QByteArray> jpeg, png, bmp;
    for (const QImage &p : portraits) {
        // `storedPhoto` gives the bytes the register stores; the PNG and BMP encodings are made
        // only for the size comparison.
        jpeg << storedPhoto(p);
        for (auto [format, list] : {std::pair{"PNG", &png}, std::pair{"BMP", &bmp}}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Each image is converted to `RGB888` before saving, so PNG and BMP both get 24-bit
            // pixels instead of the 32-bit `RGB32` layout.
            p.convertToFormat(QImage::Format_RGB888).save(&buffer, format);
            *list << bytes;
        }
    }
    note(QStringLiteral("240 x 320 portrait, average: JPEG (stored) %1 KB, PNG %2 KB, BMP %3 KB")
             .arg(averageKb(jpeg), 0, 'f', 1)
             .arg(averageKb(png), 0, 'f', 1)
             .arg(averageKb(bmp), 0, 'f', 1));

    const QVariantList ids = [&] {
        QVariantList list;
        QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID FROM student_mst ORDER BY STUDENT_ID"));
        // Takes the first `Photos` student ids in id order; with 80 pupils, only 80 photos are
        // written.
        while (nextRow(q) && list.size() < Photos)
            list << q.value(0);
        return list;
    }();
    const qint64 before = dataFileBytes(session);
    {
        Transaction t(session);
        for (int i = 0; i < ids.size(); ++i)
            writePupilPhoto(session, ids.at(i), jpeg.at(i % jpeg.size()));
        t.commit();
    }
    const qint64 after = dataFileBytes(session);
    // `qMax(1, …)` keeps the division defined when no pupil got a photo.
    note(QStringLiteral("data file growth per stored 320 x 240 photo: %1 KB (target <= 40), %2 photos")
             .arg((after - before) / 1024.0 / qMax(1, int(ids.size())), 0, 'f', 1)
             .arg(ids.size()));
}

} // namespace

void runWorkbench(const ConnectionSettings &settings)
{
    note(QStringLiteral("-- class workbench: two classes of %1 pupils").arg(ClassSize));
    QTemporaryDir dir;
    DataSession session(QStringLiteral("bench-workbench"));
    // A fresh database for this run; the schema routine must run before `addClasses` inserts rows.
    session.configure(freshBenchDatabase(settings, dir, QStringLiteral("workbench")));
    SchemaRoutine(session).run();
    addClasses(session);

    DatasetModel pupils(session, pupilRecordDefinition());
    DatasetModel household(session, householdRecordDefinition());
    const QStringList order = classPupilOrder(ClassSortKey::Number, SexChoice::BoysThenGirls);
    int cls = 0;
    // What moving to the other class reads: its pupils and the first one's household.
    auto switchClass = [&] {
        // `cls` goes 0 → 1 → 2 → 1, so the first call loads class 1 and each later call moves to
        // the other class.
        cls = cls % 2 + 1;
        const SqlCondition c = classPupilCondition(1, QString::number(cls), SexChoice::BoysThenGirls);
        pupils.setCondition(c.sql, c.params);
        pupils.setOrder(order);
        pupils.reload();
        // The household shown is the one of the first pupil in the new order.
        const SqlCondition h = householdById(pupils.value(0, QStringLiteral("HOGOSYA_ID")));
        household.setCondition(h.sql, h.params);
        household.reload();
    };
    // The reported time is the median of 9 switches.
    report(QStringLiteral("workbench: switch between two classes of %1").arg(ClassSize), medianMs(9, switchClass), 50);

    // Each run numbers from another first number, so every pupil after the
    // first is written.
    int first = 1;
    auto renumber = [&] {
        if (!renumberAttendance(session, pupils, 0))
            throw Error(pupils.lastErrorMessage());
    };
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i) {
        // The first pupil's number alternates between 100 and 1, so each renumbering finds every
        // later pupil out of step and writes them all.
        first = first == 1 ? 100 : 1;
        pupils.setValue(0, QStringLiteral("BANGOU"), first);
        pupils.submitOrThrow();
        // Each renumbering is timed once; sorting the nine times and taking index 4 gives their
        // median.
        runs.push_back(medianMs(1, renumber));
    }
    std::sort(runs.begin(), runs.end());
    report(QStringLiteral("workbench: renumber %1 pupils").arg(ClassSize), runs[runs.size() / 2], 50);

    // Only a local engine has a data file whose size can be read from disk.
    if (settings.type == EngineType::Local)
        photoGrowth(session);
}

} // namespace pelmora::bench
