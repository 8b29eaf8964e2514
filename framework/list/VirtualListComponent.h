#pragma once

#include <any>
#include <list>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/list/VirtualListOrientation.h"

namespace Engine {
class Prefab;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace NimbusFramework {

class IVirtualListItem;
class ObjectPool;

// A scrolling list of any length drawn with maxShowCount pooled row objects, put on the object that
// carries the ScrollRect:
//
//   auto* list = scrollObject->AddComponent<VirtualListComponent>();
//   list->itemTemplate = rowTemplate;          // its root carries an IVirtualListItem
//   list->itemSize = {1040, 220};
//   list->itemSpace = {0, 24};
//   list->Init(songs);                         // rows appear once the pool is filled (a frame or two)
//
// Rows hang from the content's top centre at y = -(itemSize.y + itemSpace.y) * sortIndex. Each frame at
// most one row moves from the head to the tail (CK_Head) and one from the tail to the head (CK_Tail), so
// the row count never changes while scrolling. The `top` and `bottom` markers are placed by Init one row
// pitch above the view and (maxShowCount - 1) pitches below the view's top: with that spread a row
// recycled at one end never qualifies at the other end at once, and the first row never shows its top
// edge below the view's top. They are made as children "Top" and "Bottom" when the layout has none.
// Units are canvas units; the scroll view's rect height sets maxShowCount. A template loaded from the
// asset store for the list (as the layout entry does) is given back when the list is destroyed.
class VirtualListComponent : public Engine::Component {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Prefab> itemTemplate;
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    glm::vec2 itemSize{100.0f, 100.0f};
    glm::vec2 itemSpace{0.0f, 0.0f};
    int maxShowCount = 10;
    VirtualListOrientation virtualListOrientation = VirtualListOrientation::Vertical;

    VirtualListComponent();
    ~VirtualListComponent() override;

    void Init(std::vector<std::any> dataSources);
    void ResetSources(std::vector<std::any> dataSources, bool reload);
    void ReLoad();
    // Brings the row of sortIndex into view: a row wholly shown stays put, any other one comes to the
    // middle of the view (as near as the list's ends allow), its rows built at once. Asked before the
    // pool is filled, it happens when the rows first appear; a ResetSources before then drops it.
    void ScrollIntoView(int sortIndex);

    // Rows in use, top to bottom.
    const std::list<IVirtualListItem*>& items() const { return m_virtualListItems; }
    const std::vector<std::any>& dataSources() const { return m_dataSources; }
    bool syncing() const { return m_startSync; }
    int currentSortIndex() const { return m_currentSortIndex; }
    glm::vec2 GetPosBySortID(int sortIndex) const;

    void Update() override;
    void OnDestroy() override;

    // {"type": "VirtualListComponent", "itemTemplate": "UI/UIView/Item/ObjMusicItem", "itemSize": [w, h],
    //  "itemSpace": [x, y], "content": "path", "top": "path", "bottom": "path"}; the ScrollRect sits on the
    // same node (listed before this entry).
    static void RegisterLayoutComponent();

private:
    void Reset();
    void CalcShowCount();
    void PlaceMarkers();
    void AddLast();
    void AddFirst();
    IVirtualListItem* CreateItem(int sortIndex);
    void RemoveItem(IVirtualListItem* item);
    void RemoveAllItems();
    void CK_Head();
    void CK_Tail();
    void SyncContentSize();
    void SyncVirtualListItemPosition();

    float ViewHeight() const;

    std::vector<std::any> m_dataSources;
    bool m_startSync = false;
    int m_pendingScrollIndex = -1;
    int m_currentSortIndex = 0;
    std::list<IVirtualListItem*> m_virtualListItems;
    std::unique_ptr<ObjectPool> m_pool;
};

}  // namespace NimbusFramework
