#pragma once

#include "data/engine/ConnectionSettings.h"
#include "data/schema/SchemaRoutine.h"

#include <QList>
#include <QString>

namespace pelmora {

// What the administrator asks of the school's PostgreSQL server.
struct SchoolServerPlan
{
    // The administrator's connection: host, port, user, password, TLS. Its
    // role must be a superuser or have CREATEDB and CREATEROLE.
    ConnectionSettings admin;
    QString database = QStringLiteral("pelmora");
    QString groupRole = QStringLiteral("pelmora_owner");   // NOLOGIN; owns the database and the tables
    QString loginRole = QStringLiteral("pelmora_pc");      // what every PC signs in as
    QString loginPassword;           // set on the login role (new, or existing unless kept)
    bool keepLoginPassword = false;  // an existing login role keeps its password
    QString backupFolder;            // where a layout upgrade's backup goes
};

struct SchoolServerResult
{
    bool databaseCreated = false;
    bool groupRoleCreated = false;
    bool loginRoleCreated = false;
    bool passwordSet = false;
    QList<TableStatus> tables;
    QString backupFile;   // written before a layout upgrade; empty when none was needed
};

// Prepares the school's database: the group role that owns it and its
// tables, the login role for the PCs with only the rights the program uses
// (connect; read and write rows and sequences; no DDL, no TRUNCATE, no
// temporary tables, no role or database rights), the tables themselves made
// by the schema routine under the group role, and default privileges, so
// tables a later layout adds get the same grants. An existing database
// is taken only while it holds no tables but Pelmora's; everything is
// checked before anything changes, and running it again brings an existing
// school database up to date. Throws pelmora::Error.
SchoolServerResult setUpSchoolServer(const SchoolServerPlan &plan);

} // namespace pelmora
