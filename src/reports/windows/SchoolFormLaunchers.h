#pragma once

namespace pelmora {

struct AppContext;

// The launchers of the district, walking-group and year-end forms that ask
// or check something before their report opens.
void Btn_TikumeiboClick(AppContext &context, bool walkingGroups);
void Btn_ToukouhanClick(AppContext &context);
void Btn_Prt_ZenkateiClick(AppContext &context);

} // namespace pelmora
