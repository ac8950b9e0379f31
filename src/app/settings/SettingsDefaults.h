#pragma once

namespace pelmora::settingsDefaults {

// The values a fresh settings row carries. The two sign-in passwords are
// written as hashes; the server password and the data key are needed in
// clear to connect and stay in the owner-only settings file.
inline constexpr const char *AdminPassword = "kelpu";
inline constexpr const char *Password = "7737";
inline constexpr int DBType = 0;
inline constexpr int PortNo = 12005;
inline constexpr const char *UserName = "USER";
inline constexpr const char *UserPW = "TORVEKAL";
inline constexpr const char *DataKey = "quorvalent";
// Backups kept in the backup folder before the oldest go.
inline constexpr int BackupKeep = 10;

// Filled in by the settings dialog when the edit is empty.
inline constexpr const char *DataBaseName = "STUDENTS";
inline constexpr const char *DataFolderName = "data";

} // namespace pelmora::settingsDefaults
