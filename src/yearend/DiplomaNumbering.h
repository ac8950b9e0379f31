#pragma once

#include <QList>
#include <QString>

namespace pelmora {

class DataSession;

// The diploma numbers given to one class.
struct DiplomaRange
{
    QString classCode;
    int first = 0;
    int last = 0;
    int pupils() const { return last - first + 1; }
};

// 卒業証書番号設定: the current pupils of the top grade (those who have not
// left) get numbers from `start` on without gaps, class by class in the
// order class code, then attendance number. A second run renumbers them
// all. The numbers are written in one transaction, so a failure leaves the
// numbers as they were. The caller opens the bulk step first (lock and
// backup).
class DiplomaNumbering
{
public:
    static constexpr int MaxStart = 99999;

    explicit DiplomaNumbering(DataSession &session) : m_session(session) {}

    // A start of 0 numbers nobody. Returns the ranges per class, in order.
    QList<DiplomaRange> run(int topGrade, int start);

    // The pupils' order of the numbering, which the completion notice
    // prints in: class code, attendance number; pupils without one last, on
    // either engine.
    static QString pupilOrder(const QString &alias);

private:
    DataSession &m_session;
};

} // namespace pelmora
