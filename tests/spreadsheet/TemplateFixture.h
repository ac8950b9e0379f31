#pragma once

#include <QFile>
#include <QString>

#include <xlsxwriter.h>

// A small template as the documents use them: a DATA sheet whose column B
// the program fills, and a form sheet whose cells compute from it.
//   様式!A1  = DATA!B1*2
//   様式!B2  = IF(DATA!B3=1,0,1)   (0 for grade 1: a struck-through cell)
//   様式!C3  "見出し" in bold (a cell with a look of its own)
//   DATA!B2  "元の値"
inline void makeTemplate(const QString &path)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *data = workbook_add_worksheet(book, "DATA");
    lxw_worksheet *form = workbook_add_worksheet(book, "様式");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_write_string(data, 1, 1, "元の値", nullptr);
    worksheet_write_formula(form, 0, 0, "=DATA!B1*2", nullptr);
    worksheet_write_formula(form, 1, 1, "=IF(DATA!B3=1,0,1)", nullptr);
    worksheet_write_string(form, 2, 2, "見出し", bold);
    workbook_close(book);
}
