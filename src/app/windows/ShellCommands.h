#pragma once

namespace pelmora {

// The commands the application shell brings itself: the school information
// (学校情報) and the two year-end steps (学年更新, 兄弟姉妹情報更新).
void registerShellCommands();

} // namespace pelmora
