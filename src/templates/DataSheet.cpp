/*
 * Writes the DATA sheet, one row per label from the top: the label in column A with a thin rule,
 * and an empty, unruled column B cell beside it.
 */
#include "Templates.h"

namespace tpl {

void dataSheet(Book &book, const std::vector<std::string> &labels)
{
    const int rows = int(labels.size());
    Sheet s(book, "DATA", 3, 64, rows, 20);
    s.columnPixels(0, 0, 260);
    s.columnPixels(1, 1, 300);
    s.columnPixels(2, 2, 20);
    Style label = left(10);
    label.ruled = true;
    Style value = left(10);
    for (int r = 0; r < rows; ++r) {
        s.text(r, 0, r, 0, labels[size_t(r)], label);
        s.text(r, 1, r, 1, {}, value);
    }
    s.pageSetup();
    s.write();
}

} // namespace tpl
