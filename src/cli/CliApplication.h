#pragma once

#include <QCoreApplication>

#include <memory>

namespace pelmora::cli {

// The application object of the tool. Commands that draw pages (report)
// get a GUI application on the offscreen platform, since text needs the
// font database; they never show a window. The others get a plain one.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);

} // namespace pelmora::cli
