#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace pelmora {

// Gives the value of a field of the current record.
class FieldSource
{
public:
    virtual ~FieldSource() = default;
    virtual QVariant value(const QString &field) const = 0;
};

// A record set walked one record at a time, as a report's data drive its
// pages: `next()` past the last record leaves that record current and sets
// the end, so a report tests `atEnd()` after moving.
class RecordSource : public FieldSource
{
public:
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool atEnd() const = 0;
    virtual bool isEmpty() const = 0;

    // Runs whenever another record becomes current; the report fills its
    // items here.
    std::function<void()> dataChanged;

protected:
    void notifyDataChanged() const
    {
        if (dataChanged)
            dataChanged();
    }
};

} // namespace pelmora
