/*
 * Plans and prepares a bulk photo import. matchPhotos reads the pupils enrolled today, matches
 * each file name to pupils by id or by grade, class and number, and gives each file a PhotoResult.
 * lines() turns a plan into a report. preparePhotos converts the files planned for storing on
 * worker threads. It must follow matchPhotos on the same PhotoSource, because it reads each Store
 * row's file by its sourceIndex. Files the source passed over enter the plan as Skipped rows.
 */
#include "records/photoimport/PhotoImportPlan.h"
#include "records/photoimport/PhotoImportTexts.h"
#include "records/photoimport/PhotoPicture.h"
#include "records/photoimport/PhotoSource.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace pelmora {

using namespace photoImportTexts;

PhotoImportCancelled::PhotoImportCancelled() : Error(QString::fromUtf8(Cancelled)) {}

QString photoResultText(PhotoResult result)
{
    switch (result) {
    case PhotoResult::Store: return QString::fromUtf8(ResultStore);
    case PhotoResult::Keep: return QString::fromUtf8(ResultKeep);
    case PhotoResult::NoPupil: return QString::fromUtf8(ResultNoPupil);
    case PhotoResult::TwoPupils: return QString::fromUtf8(ResultTwoPupils);
    case PhotoResult::TwoFiles: return QString::fromUtf8(ResultTwoFiles);
    case PhotoResult::Unreadable: return QString::fromUtf8(ResultUnreadable);
    case PhotoResult::Skipped: return QString::fromUtf8(ResultSkipped);
    }
    return {};
}

namespace {

// One enrolled pupil as the plan needs them: the class used for the without-photo list, and the
// name shown in reports.
struct Pupil
{
    qint64 id = 0;
    QString classKey;   // the class it is counted in: "9/ひ" or "3/1"
    QString name;       // as the pre-check names it
    bool hasPhoto = false;
};

// The pupils enrolled today, indexed by what names say.
class EnrolledPupils
{
public:
    explicit EnrolledPupils(DataSession &session)
    {
        // Classes that class_mst lists under GAKUNEN 9 are named with SpecialClass and counted as
        // "9/" plus their code.
        QSqlQuery special = session.exec(QStringLiteral("SELECT CLASS FROM class_mst WHERE GAKUNEN = 9"));
        while (nextRow(special))
            m_special.insert(classKey(special.value(0).toString()));

        QStringList sql{QStringLiteral("SELECT STUDENT_ID, GAKUNEN, CLASS, BANGOU, SEI, MEI,"),
                        QStringLiteral("CASE WHEN PHOTO IS NULL THEN 0 ELSE 1 END"),
                        QStringLiteral("FROM student_mst WHERE STUDENT_ID IS NOT NULL")};
        sql << idioms::enrolledOnLines();
        sql << QStringLiteral("ORDER BY GAKUNEN, CLASS, BANGOU, STUDENT_ID");
        // The enrolledOn idioms limit the query to pupils enrolled on today's date.
        QSqlQuery q = session.exec(sql.join(u'\n'), idioms::enrolledOnParams(QDate::currentDate()));
        while (nextRow(q)) {
            const int grade = q.value(1).toInt();
            const QString code = classKey(q.value(2).toString());
            const QVariant number = q.value(3);
            const bool special = m_special.contains(code);
            QStringList name{special ? QString(SpecialClass).arg(code)
                                     : QString(RegularClass).arg(QString::number(grade), code)};
            if (!number.isNull())
                name << QString(AttendanceNumber).arg(number.toInt());
            name << q.value(4).toString() + u' ' + q.value(5).toString();
            Pupil pupil{q.value(0).toLongLong(), special ? QStringLiteral("9/") + code : QStringLiteral("%1/%2").arg(grade).arg(code),
                        name.join(u' '), q.value(6).toInt() != 0};
            const int index = int(m_pupils.size());
            m_pupils.append(pupil);
            m_byId.insert(pupil.id, index);
            // A pupil without a number can only be matched by id. A pupil in a GAKUNEN 9 class is
            // indexed under both their own grade and 9. For example, grade 3, number 2 gives the
            // keys 3/code/2 and 9/code/2.
            if (!number.isNull()) {
                m_byNumber[numberKey(grade, code, number.toInt())].append(index);
                if (special)
                    m_byNumber[numberKey(9, code, number.toInt())].append(index);
            }
        }
    }

    const Pupil &at(int index) const { return m_pupils.at(index); }
    const QList<Pupil> &all() const { return m_pupils; }

    QList<int> named(const PhotoName &name, PhotoMatch match) const
    {
        // An unreadable name matches nobody, so its file becomes NoPupil.
        if (!name.valid)
            return {};
        if (match == PhotoMatch::Id) {
            const auto it = m_byId.constFind(name.id);
            return it == m_byId.cend() ? QList<int>() : QList<int>{*it};
        }
        // A number key can list several pupils, and the file then becomes TwoPupils.
        return m_byNumber.value(numberKey(name.grade, name.classCode, name.number));
    }

private:
    static QString numberKey(int grade, const QString &code, int number)
    {
        return QStringLiteral("%1/%2/%3").arg(grade).arg(code).arg(number);
    }

    QSet<QString> m_special;
    QList<Pupil> m_pupils;
    QHash<qint64, int> m_byId;
    QHash<QString, QList<int>> m_byNumber;
};

void appendSection(QStringList &lines, const char *head, const QStringList &items)
{
    // An empty section is left out, head included.
    if (items.isEmpty())
        return;
    lines << QString(head).arg(items.size());
    lines << items;
}

} // namespace

PhotoImportPlan matchPhotos(DataSession &session, const PhotoSource &source, const PhotoImportOptions &options)
{
    const EnrolledPupils pupils(session);
    PhotoImportPlan plan;
    plan.source = source.path();
    plan.options = options;
    plan.otherFiles = source.otherFiles();
    for (const PassedOverFile &file : source.passedOver())
        plan.rows.append({.file = file.name, .result = PhotoResult::Skipped, .reason = file.reason});

    // Only files that name exactly one pupil are counted. Two files naming the same pupil both
    // become TwoFiles.
    QHash<int, int> filesOfPupil;
    QList<QList<int>> matched;
    for (int i = 0; i < source.files().size(); ++i) {
        const QList<int> found = pupils.named(parsePhotoName(source.files().at(i), options.match), options.match);
        matched.append(found);
        if (found.size() == 1)
            ++filesOfPupil[found.first()];
    }

    // The classes of every matched pupil are collected, including ambiguous matches. Their pupils
    // without a photo are listed below.
    QSet<QString> touched;
    for (int i = 0; i < source.files().size(); ++i) {
        PhotoPlanRow row{.file = source.files().at(i), .sourceIndex = i};
        const QList<int> &found = matched.at(i);
        QStringList names;
        for (const int p : found) {
            names << pupils.at(p).name;
            touched.insert(pupils.at(p).classKey);
        }
        row.pupil = names.join(QString::fromUtf8(PupilsJoined));
        if (found.isEmpty()) {
            row.result = PhotoResult::NoPupil;
        } else if (found.size() > 1) {
            row.result = PhotoResult::TwoPupils;
        } else {
            const Pupil &pupil = pupils.at(found.first());
            row.studentId = pupil.id;
            // Two files are checked before an existing photo, so a duplicated file is never kept
            // or stored.
            if (filesOfPupil.value(found.first()) > 1)
                row.result = PhotoResult::TwoFiles;
            else if (pupil.hasPhoto && !options.replace)
                row.result = PhotoResult::Keep;
            else
                row.result = PhotoResult::Store;
        }
        plan.rows.append(row);
    }
    // A stable sort by file name keeps Skipped rows, which were appended first, ahead of matched
    // rows with the same name.
    std::stable_sort(plan.rows.begin(), plan.rows.end(),
                     [](const PhotoPlanRow &a, const PhotoPlanRow &b) { return a.file < b.file; });

    for (const Pupil &pupil : pupils.all())
        if (!pupil.hasPhoto && touched.contains(pupil.classKey))
            plan.classPupilsWithoutPhoto.append({pupil.id, pupil.name});
    return plan;
}

int PhotoImportPlan::count(PhotoResult result) const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [result](const PhotoPlanRow &r) { return r.result == result; }));
}

QStringList PhotoImportPlan::stillWithoutPhoto() const
{
    // Computed from the current results, so rows that preparePhotos later marks Unreadable count
    // as still without a photo.
    QSet<qint64> storing;
    for (const PhotoPlanRow &row : rows)
        if (row.result == PhotoResult::Store)
            storing.insert(row.studentId);
    QStringList names;
    for (const PupilWithoutPhoto &pupil : classPupilsWithoutPhoto)
        if (!storing.contains(pupil.studentId))
            names << pupil.pupil;
    return names;
}

QStringList PhotoImportPlan::lines() const
{
    QStringList keep, noPupil, unreadable, ambiguous, skipped, without;
    for (const PhotoPlanRow &row : rows) {
        switch (row.result) {
        // Stored files appear only in the count on the StoreLine.
        case PhotoResult::Store:
            break;
        case PhotoResult::Keep:
            keep << QString(PupilWithFile).arg(row.pupil, row.file);
            break;
        case PhotoResult::NoPupil:
            noPupil << QString(ItemLine).arg(row.file);
            break;
        case PhotoResult::Unreadable:
            unreadable << QString(ItemWithReason).arg(row.file, row.reason);
            break;
        case PhotoResult::TwoPupils:
        case PhotoResult::TwoFiles:
            ambiguous << QString(ItemWithPupil).arg(row.file, row.pupil);
            break;
        case PhotoResult::Skipped:
            skipped << QString(ItemWithReason).arg(row.file, row.reason);
            break;
        }
    }
    for (const QString &pupil : stillWithoutPhoto())
        without << QString(ItemLine).arg(pupil);

    // The report opens with the file total and store count, then the sections in this fixed order.
    QStringList lines{QString(FilesLine).arg(rows.size()), QString(StoreLine).arg(count(PhotoResult::Store))};
    appendSection(lines, KeepHead, keep);
    appendSection(lines, NoPupilHead, noPupil);
    appendSection(lines, UnreadableHead, unreadable);
    appendSection(lines, AmbiguousHead, ambiguous);
    appendSection(lines, SkippedHead, skipped);
    if (otherFiles > 0)
        lines << QString(OtherFilesLine).arg(otherFiles);
    appendSection(lines, WithoutPhotoHead, without);
    return lines;
}

void preparePhotos(PhotoImportPlan &plan, const PhotoSource &source, const PhotoProgress &progress)
{
    QList<int> work;
    // Rows that already hold a photo are skipped, so a second call converts only what is left.
    for (int i = 0; i < plan.rows.size(); ++i)
        if (plan.rows.at(i).result == PhotoResult::Store && plan.rows.at(i).photo.isEmpty())
            work.append(i);
    const int total = int(work.size());
    // Each work item has its own slot. A thread writes only the slots it draws from next, so no
    // lock is needed.
    std::vector<PreparedPhoto> results(size_t(total), PreparedPhoto{});
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};

    // Each thread holds one file's bytes and one reduced picture at a time.
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread. stop ends the loop after
        // the current file.
        for (int w = next++; w < total && !stop; w = next++) {
            PreparedPhoto &result = results[size_t(w)];
            try {
                result = preparePhoto(source.read(plan.rows.at(work.at(w)).sourceIndex));
            } catch (const Error &e) {
                result.fault = e.message();
            } catch (const std::bad_alloc &) {
                result.fault = QString::fromUtf8(ReasonNotDecoded);
            }
            ++done;
        }
    };
    // Between 1 and 8 threads, and never more than there are files. With no work, no thread
    // starts.
    const int threads = qBound(1, QThread::idealThreadCount(), 8);
    std::vector<std::thread> pool;
    for (int t = 0; t < qMin(threads, total); ++t)
        pool.emplace_back(worker);
    bool cancelled = false;
    // The calling thread polls progress every 30 ms. A false answer cancels the import.
    while (done < total && !cancelled) {
        if (progress && !progress(done, total))
            cancelled = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // Workers finish their current file before they stop, so join waits at most one file each.
    stop = true;
    for (std::thread &t : pool)
        t.join();
    // The last report is asked too, so a stop is honoured even when the
    // pictures were all converted before the first report came round.
    if (!cancelled && progress && !progress(total, total))
        cancelled = true;
    // The throw comes before any result is applied, so a cancelled plan keeps its rows unchanged.
    if (cancelled)
        throw PhotoImportCancelled();

    for (int w = 0; w < total; ++w) {
        PhotoPlanRow &row = plan.rows[work.at(w)];
        PreparedPhoto &result = results[size_t(w)];
        // A converted picture is moved into its row. A fault turns the row into Unreadable with
        // the fault as its reason.
        if (result.fault.isEmpty()) {
            row.photo = std::move(result.photo);
        } else {
            row.result = PhotoResult::Unreadable;
            row.reason = result.fault;
        }
    }
}

} // namespace pelmora
