#pragma once

#include <QObject>
#include <functional>

namespace pelmora {

// What a navigator works on: a list of records with a current one, and the
// record actions First … Refresh. Implementations post a pending edit before
// they move, and keep a refused record current and in edit.
class NavigationTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int count() const = 0;
    virtual int current() const = 0;           // -1 when there is no record
    virtual bool isEditing() const = 0;        // a record is being edited or inserted
    virtual bool isInserting() const = 0;

    // Each returns false when the action was refused; the message has then
    // been reported (refused() of the model, or failed() here).
    virtual bool moveTo(int row) = 0;
    virtual bool insert() = 0;
    virtual bool edit() = 0;
    virtual bool remove() = 0;
    virtual bool post() = 0;
    virtual void cancel() = 0;
    virtual bool refresh() = 0;

    // Called before any action: writes what the user typed into the fields
    // of a form into the record, so that posting and moving see it; false
    // when a value was refused (the action then does not happen).
    void setInputCommit(std::function<bool()> commit) { m_commit = std::move(commit); }

Q_SIGNALS:
    void stateChanged();            // current record, count or edit state changed
    void failed(const QString &message);   // an error no model reported

protected:
    bool commitInput() const { return !m_commit || m_commit(); }

private:
    std::function<bool()> m_commit;
};

} // namespace pelmora
