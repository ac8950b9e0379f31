#pragma once

#include "data/engine/DataSession.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace pelmora::test {

// Opens session on an empty database of this run's engine (see
// freshDatabase) and creates every table. On failure returns false with the
// reason in error, for QVERIFY2 in a test's init().
bool openEmptyRegister(std::unique_ptr<DataSession> &session, const QTemporaryDir &dir, QString &error);

} // namespace pelmora::test
