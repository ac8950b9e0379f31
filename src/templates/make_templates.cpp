// Writes Pelmora's spreadsheet templates into the folder given:
//   make_templates <folder>
// Run by the build; the templates land in bin/templates beside the programs.
#include "Templates.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

bool make(const std::string &folder, const char *name, void (*draw)(tpl::Book &))
{
    const std::string path = folder + "/" + name;
    const std::string part = path + ".part";
    try {
        tpl::Book book(part);
        draw(book);
        if (!book.close()) {
            std::fprintf(stderr, "make_templates: cannot write %s\n", part.c_str());
            std::remove(part.c_str());
            return false;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_templates: %s: %s\n", name, e.what());
        std::remove(part.c_str());
        return false;
    }
    // A template appears whole or not at all.
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_templates <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = make(folder, "youroku.xlsx", tpl::youroku);
    ok = make(folder, "kenshin.xlsx", tpl::kenshin) && ok;
    ok = make(folder, "jidoutyousa.xlsx", tpl::tyousa) && ok;
    ok = make(folder, "textbook.xlsx", tpl::textbook) && ok;
    return ok ? 0 : 1;
}
