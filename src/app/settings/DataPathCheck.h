#pragma once

#include <QString>

#include <functional>

namespace pelmora {

struct DataPathCheckResult
{
    bool ok = false;    // the folder exists now
    QString message;    // when not: the text to show the user
    explicit operator bool() const { return ok; }
};

// Makes sure the data folder exists. A missing folder is created, with every
// missing parent, when confirmCreate answers yes to the question; a folder
// that cannot be created throws pelmora::Error.
DataPathCheckResult DatapathCheck(const QString &dataPath,
                                  const std::function<bool(const QString &question)> &confirmCreate);

} // namespace pelmora
