#pragma once

#include "reports/engine/ReportItem.h"

#include <memory>
#include <vector>

namespace pelmora {

// Owns the items of a panel or a cell layout; the report keeps the returned
// pointers to fill the items in its events.
class ItemContainer
{
public:
    template <typename Item>
    Item *addItem(const QRectF &geometry)
    {
        auto item = std::make_unique<Item>();
        item->setGeometry(geometry);
        Item *added = item.get();
        m_items.push_back(std::move(item));
        return added;
    }

    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }

protected:
    ItemContainer() = default;
    ~ItemContainer() = default;

    void composeItems(PageContent &out, QPointF origin, bool bordersOnly, qreal grown = 0) const
    {
        for (const auto &item : m_items)
            item->compose(out, origin, bordersOnly, grown);
    }

private:
    std::vector<std::unique_ptr<ReportItem>> m_items;
};

} // namespace pelmora
