/*
 * Builds a sample report over an in-memory model of pupils: a header panel with a centred title
 * and a page label, and a body grid of rowsPerPage rows, each showing one pupil's number, name,
 * note and phone. The model source is the master, and its dataChanged callback runs showPupil,
 * which copies the current record into the name, note and phone items; the number field reads the
 * source itself. After each grid row prints, the source steps to the next record, and once it is
 * at its end the remaining rows print their borders only. prepare clears that end flag before the
 * report is laid out.
 */
#pragma once

// A small roster in the manner of the school's printed forms: a title
// panel, a body with a grid of one pupil a row, and a closing rule. The
// pupils drive the pages; rows after the last pupil print their rules only.

#include "reports/engine/FieldItem.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/ModelRecordSource.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/VariableText.h"

#include <QStandardItemModel>

namespace pelmora {

class DemoReport : public Report
{
public:
    // rowsPerPage sets both the grid's row count and its height at 40 points a row, 400 for the
    // default of 10.
    explicit DemoReport(int pupilCount, int rowsPerPage = 10)
    {
        fillPupils(pupilCount);
        // The pupils are the master source, so their records drive how many pages are laid out.
        setMaster(&m_pupils);
        m_pupils.dataChanged = [this] { showPupil(); };

        page().setup().title = QStringLiteral("児童名簿");
        page().setup().margins = QMarginsF(45, 44, 45, 40);

        LayoutPanel *header = page().addLayoutPanel(PanelAlign::Top, 60);
        m_title = header->addItem<TextItem>(QRectF(0, 0, 704, 30));
        m_title->setFont(reportFont(20));
        m_title->setCharSpace(10);
        m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Full-width spaces between the characters plus the character spacing of 10 spread the
        // title across the panel.
        m_title->setText(QStringLiteral("児　童　名　簿"));
        m_pageLabel = header->addItem<TextItem>(QRectF(504, 30, 200, 24));
        m_pageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        header->beforePrint = [this](const QRectF &, PrintStatus &) {
            // pagesLaidOut counts the pages already finished, so the first page reads 1 ページ.
            m_pageLabel->setText(QStringLiteral("%1 ページ").arg(pagesLaidOut() + 1));
        };

        LayoutPanel *body = page().addLayoutPanel(PanelAlign::Client);
        grid = body->addGridPanel(QRectF(0, 0, 704, 40.0 * rowsPerPage));
        grid->setRowCount(rowsPerPage);
        grid->borders().bottom = LineStyle::Single; // the closing rule
        // Columns sit at x 0, 40, 240 and 490 with widths 40, 200, 250 and 214, filling the
        // 704-point grid.
        number = grid->addItem<FieldItem>(QRectF(0, 0, 40, 40));
        number->setDataSource(&m_pupils);
        number->setDataField(QStringLiteral("bangou"));
        number->setAlignment(Qt::AlignCenter);
        number->setLines(LineStyle::Single);
        number->setLineBottom(LineStyle::Half);
        name = grid->addItem<JustifiedText>(QRectF(40, 0, 200, 40));
        name->setFont(reportFont(15));
        name->setMargins(10, 0);
        name->setAlignment(Qt::AlignVCenter);
        name->setLineTop(LineStyle::Single);
        name->setLineBottom(LineStyle::Half);
        note = grid->addItem<VariableText>(QRectF(240, 0, 250, 40));
        // The note column uses VariableText in the proportional Mincho family, for the longer
        // sibling notes.
        note->setFont(reportFont(11, kProportionalMinchoFamily));
        note->setMargins(4, 3);
        note->setLines(LineStyle::Single);
        note->setLineBottom(LineStyle::Half);

        phone = grid->addItem<TextItem>(QRectF(490, 0, 214, 40));
        phone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        phone->setMargins(6, 0);
        phone->setLines(LineStyle::Single);
        phone->setLineBottom(LineStyle::Half);

        grid->onPrintPanel = [this](int, int, const QRectF &, PrintStatus &status) {
            // Once the pupils have ended, each remaining row prints its rules but no text.
            if (m_pupilsEnded)
                status = PrintStatus::BordersOnly;
        };
        grid->afterPrintPanel = [this] {
            if (!m_pupilsEnded) {
                // The source steps on after every printed row; atEnd is checked right away, so the
                // row after the last pupil is the first borders-only row.
                m_pupils.next();
                m_pupilsEnded = m_pupils.atEnd();
            }
        };
    }

    void prepare() override
    {
        // Cleared before Report::prepare, so a second layout starts with data rows again.
        m_pupilsEnded = false;
        Report::prepare();
    }

    // Public so tests can reach the grid and its items.
    GridPanel *grid = nullptr;
    FieldItem *number = nullptr;
    JustifiedText *name = nullptr;
    VariableText *note = nullptr;
    TextItem *phone = nullptr;

private:
    void fillPupils(int count)
    {
        m_model.setHorizontalHeaderLabels({QStringLiteral("BANGOU"), QStringLiteral("SEI"),
                                           QStringLiteral("MEI"), QStringLiteral("BROTHERS")});
        const QStringList surnames{QStringLiteral("山田"), QStringLiteral("佐々木"), QStringLiteral("林")};
        // Surnames cycle every three rows, 太郎 and 花子 alternate, and rows with i divisible by 3 get
        // kRemark added: row 0 is 山田 花子 with the longer note, row 1 佐々木 太郎 without it.
        for (int i = 0; i < count; ++i) {
            m_model.appendRow({new QStandardItem(QString::number(i + 1)),
                               new QStandardItem(surnames.at(i % surnames.size())),
                               new QStandardItem(i % 2 ? QStringLiteral("太郎") : QStringLiteral("花子")),
                               new QStandardItem(i % 3 ? kSiblings : kSiblings + kRemark)});
        }
        m_pupils.setModel(&m_model);
    }

    inline static const QString kSiblings = QStringLiteral("兄、一郎（３年１組）。妹、春子（１年２組）。");
    inline static const QString kRemark = QStringLiteral("弟、次郎（未就学）。祖母と同居、連絡は母の勤務先へ。");

    void showPupil()
    {
        name->setText(m_pupils.value(QStringLiteral("SEI")).toString() + u' '
                      + m_pupils.value(QStringLiteral("MEI")).toString());
        note->setText(m_pupils.value(QStringLiteral("BROTHERS")).toString());
        // bangou is padded to four digits, so pupil 7 shows 0007.
        phone->setText(QStringLiteral("03-3261-%1").arg(m_pupils.value(QStringLiteral("BANGOU")).toInt(), 4, 10, QLatin1Char('0')));
    }

    QStandardItemModel m_model;
    // Declared after m_model, so it is destroyed before the model it reads.
    ModelRecordSource m_pupils;
    TextItem *m_title = nullptr;
    TextItem *m_pageLabel = nullptr;
    bool m_pupilsEnded = false;
};

} // namespace pelmora
