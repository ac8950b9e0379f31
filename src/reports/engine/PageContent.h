#pragma once

#include "reports/engine/StoredPicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

namespace pelmora {

// What a laid-out page draws, in layout units. Laying out runs the report's
// events once; painting the recorded page needs no events, so a page looks
// the same in the preview, in a PDF and on paper.
struct LineOp
{
    QLineF line;
    qreal width = 1;
    QColor color = Qt::black;
};

struct TextOp
{
    QPointF baseline; // left end of the baseline
    QString text;
    QFont font;
    QColor color = Qt::black;
    QRectF clip; // null: no clipping
    qreal rotation = 0; // degrees clockwise about the baseline point: a sideways mark in vertical writing
};

struct ImageOp
{
    QRectF target;
    QImage image;
    QRectF clip;
    StoredPicture stored; // in place of `image`: decoded only where a device needs pixels
};

struct FrameOp // a rounded frame
{
    QRectF rect;
    qreal radius = 0;
    qreal width = 1;
    QColor color = Qt::black;
};

using PageOp = std::variant<LineOp, TextOp, ImageOp, FrameOp>;

class PageContent
{
public:
    PageContent() = default;
    explicit PageContent(QSizeF pageSize) : m_pageSize(pageSize) {}

    QSizeF pageSize() const { return m_pageSize; }
    const std::vector<PageOp> &ops() const { return m_ops; }
    void add(PageOp op) { m_ops.push_back(std::move(op)); }
    void reserve(size_t count) { m_ops.reserve(count); }
    // Clips the texts added from op `first` on to `clip`.
    void clipTextsFrom(size_t first, const QRectF &clip)
    {
        for (size_t i = first; i < m_ops.size(); ++i) {
            if (auto *text = std::get_if<TextOp>(&m_ops[i]))
                text->clip = clip;
        }
    }

    template <typename Op>
    std::vector<Op> opsOf() const
    {
        std::vector<Op> found;
        for (const PageOp &op : m_ops) {
            if (const auto *typed = std::get_if<Op>(&op))
                found.push_back(*typed);
        }
        return found;
    }

private:
    QSizeF m_pageSize;
    std::vector<PageOp> m_ops;
};

} // namespace pelmora
