#pragma once

#include "data/school/SchoolInfo.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {

class DataSession;

// The papers printed from the class workbench by filling a spreadsheet
// template: the program writes column B of the template's DATA sheet, and
// the form sheet's cells refer to DATA.
enum class SheetDocument {
    Youroku1,   // 指導要録 様式１ (学籍に関する記録)
    Youroku2,   // 指導要録 様式２ (指導に関する記録, both sides)
    Kenshin,    // 健康診断票
    Tyousa,     // 児童調査票
    Textbook,   // 教科用図書給与証明書
};

// "youroku.xlsx", "kenshin.xlsx", "jidoutyousa.xlsx", "textbook.xlsx".
QString templateFileName(SheetDocument document);

// The data sheet of every template.
QString dataSheetName();

// The form sheet printed for the school kind ("小学校" or "中学校"): "小1",
// "中2", "様式", "小" …; empty for any other kind (the data sheet stays).
QString formSheetName(SheetDocument document, const QString &schoolKind);

// What one pupil's papers are filled from. Field names of the records are
// upper case, values as the data layer reads them (QDate, bool, int, text).
struct DocumentSources
{
    QVariantMap pupil;        // student_mst row
    QVariantMap household;    // parent_mst row of the pupil's HOGOSYA_ID (empty when there is none)
    QString placeName;        // address_mst.ADDRESS of the household's ZIPCODE
    QString districtName;     // tiku_mst.TIKU of its TIKU_ID
    QString walkingGroup;     // caption of its walking group ("中央  3班")
    SchoolInfo school;
    QString teacherName;      // the NAME of the class's homeroom teacher
    QDate today;
};

// Column B of DATA, index 0 = row 1, as the template expects it: short dates
// (2001/04/05), SEX as "True"/"False", integers as digits, an empty field as
// an empty text. A null QString means "leave the template's row as it is".
// firstOfRun false is a later pupil of a whole-class run: the survey form
// keeps row 1 (the school name) from the first pupil.
QList<QString> dataColumn(SheetDocument document, const DocumentSources &sources, bool firstOfRun = true);

// The blank cumulative record: B1 to B25 emptied.
QList<QString> blankDataColumn();

// Rows 14 to 17 of form 1: period 1, ZENREKI1 with its ending, period 2 and
// ZENREKI2 with its ending, worded for the school kind.
QList<QString> preEntryHistory(const QVariantMap &pupil, const QString &schoolKind);

// The certificate's subject cells (row, column, both from 1) that get the
// rising diagonal when they read 0; empty for an unknown sheet.
QList<QPair<int, int>> textbookDiagonalCells(const QString &formSheet);

// Reads one pupil with household, place name, district, walking group and
// the class's teacher. today is today's date. Throws pelmora::Error when the
// pupil is not there.
DocumentSources loadDocumentSources(DataSession &session, const QVariant &pupilId, const SchoolInfo &school);

} // namespace pelmora
