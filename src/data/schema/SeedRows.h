#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace pelmora {

class DataSession;

// The rows a newly created table starts with: the two cleaning roles and
// the postal codes of the school's region (seed/address_seed.tsv).
void seedRows(DataSession &session, const QString &table);
QList<QPair<QString, QString>> seedPostalCodes();

} // namespace pelmora
