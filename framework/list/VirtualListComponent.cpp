/*
 * Shows a long data list with just enough pooled rows to fill the view. Initialisation finds or
 * makes the content area, works out the row count and places two markers, then builds the rows
 * once the pool is ready. Each update compares the end rows with the markers and moves a row from
 * one end to the other as the player scrolls. The rows held are consecutive data items, and
 * m_currentSortIndex is the index after the last of them; content height and the next row to
 * append both follow from it.
 */
#include "framework/list/VirtualListComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIComponentFactory.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UILayoutContext.h"
#include "framework/list/IVirtualListItem.h"
#include "framework/pool/ObjectPool.h"

namespace NimbusFramework {

namespace {

Engine::RectTransform* AsRect(Engine::Transform* t) {
    return dynamic_cast<Engine::RectTransform*>(t);
}

// With pivot and anchors at the top centre, an anchored y of 0 is the parent's top edge and
// negative values go down. Row positions, markers and the scroll offset all rely on this.
void HangFromTopCentre(Engine::RectTransform* rect) {
    if (!rect)
        return;
    rect->setPivot({0.5f, 1.0f});
    rect->setAnchorMin({0.5f, 1.0f});
    rect->setAnchorMax({0.5f, 1.0f});
}

}  // namespace

VirtualListComponent::VirtualListComponent() = default;
VirtualListComponent::~VirtualListComponent() = default;

void VirtualListComponent::Init(std::vector<std::any> dataSources) {
    // The data is kept even when the template is missing and no rows can be built.
    m_dataSources = std::move(dataSources);
    if (!itemTemplate.valid()) {
        Engine::Log::Error("未配置预制体,不能初始化");
        return;
    }
    // The order matters: Reset finds the scroll view that the row count measures, and the markers
    // need that row count.
    Reset();
    CalcShowCount();
    PlaceMarkers();
    if (m_pool) {
        // A second Init keeps the pool (and its hold on the template) and rebuilds the rows at once.
        ReLoad();
        return;
    }
    m_currentSortIndex = 0;
    m_virtualListItems.clear();
    m_pool = std::make_unique<ObjectPool>(transform(), itemTemplate.get(), maxShowCount);
    // m_pool is assigned before InitPool is called because the callback's ReLoad builds rows
    // through it. A scroll request parked before the rows existed is replayed here and cleared as
    // it is taken.
    m_pool->InitPool([this] {
        ReLoad();
        if (m_pendingScrollIndex >= 0)
            ScrollIntoView(std::exchange(m_pendingScrollIndex, -1));
    });
}

void VirtualListComponent::ResetSources(std::vector<std::any> dataSources, bool reload) {
    m_dataSources = std::move(dataSources);
    // A parked index referred to the old data, so it is dropped.
    m_pendingScrollIndex = -1;
    if (reload)
        ReLoad();
}

void VirtualListComponent::Reset() {
    scrollRect = gameObject()->GetComponent<Engine::ScrollRect>();
    Engine::ScrollRect* scroll = scrollRect.get();
    // The scroll view's own content wins over one set earlier; an object is created only when
    // neither exists.
    if (scroll && scroll->content())
        content = scroll->content();
    if (!content.valid()) {
        Engine::GameObject* made = Engine::GameObject::CreateUI("Content", transform());
        content = AsRect(made->transform());
        if (scroll)
            scroll->setContent(content.get());
    }
    HangFromTopCentre(content.get());
}

float VirtualListComponent::ViewHeight() const {
    // Falls back to the component's own rectangle when there is no scroll view or viewport.
    Engine::RectTransform* view = AsRect(transform());
    if (Engine::ScrollRect* scroll = scrollRect.get(); scroll && scroll->viewport())
        view = scroll->viewport();
    return view ? view->rect().height : 0.0f;
}

void VirtualListComponent::CalcShowCount() {
    const float height = ViewHeight();
    const float pitch = itemSize.y + itemSpace.y;
    // The extra row covers the one cut off at an edge while scrolling. For a view of 500 and rows
    // of 90 with a gap of 10, this is 5 + 1 = 6.
    maxShowCount = pitch > 0.0f ? static_cast<int>(std::ceil(height / pitch)) + 1 : 1;
}

void VirtualListComponent::PlaceMarkers() {
    Engine::RectTransform* view = AsRect(transform());
    if (Engine::ScrollRect* scroll = scrollRect.get(); scroll && scroll->viewport())
        view = scroll->viewport();
    const float pitch = itemSize.y + itemSpace.y;
    auto place = [&](Engine::Ref<Engine::Transform>& marker, const char* name, float y) {
        // Existing markers are reused, but they are still repositioned below, since the row count
        // may have changed.
        if (!marker.valid())
            marker =
                Engine::GameObject::CreateUI(name, view ? static_cast<Engine::Transform*>(view) : transform())
                    ->transform();
        if (Engine::RectTransform* rect = AsRect(marker.get())) {
            HangFromTopCentre(rect);
            rect->setSizeDelta({0.0f, 0.0f});
            rect->setAnchoredPosition({0.0f, y});
        }
    };
    // With a pitch of 100 and six rows, the markers sit at 100 above and 500 below the view's top
    // edge.
    place(top, "Top", pitch);
    place(bottom, "Bottom", -pitch * static_cast<float>(maxShowCount - 1));
}

void VirtualListComponent::ReLoad() {
    // From here on Update recycles rows and ScrollIntoView acts at once instead of parking its
    // index.
    m_startSync = true;
    m_currentSortIndex = 0;
    RemoveAllItems();
    Engine::RectTransform* area = content.get();
    if (!area || !m_pool)
        return;
    // The height restarts at zero and grows with each AddLast.
    area->setSizeDelta({itemSize.x, 0.0f});
    area->setAnchoredPosition({0.0f, 0.0f});
    if (Engine::ScrollRect* scroll = scrollRect.get())
        scroll->StopMovement();
    const int want = std::min<int>(maxShowCount, static_cast<int>(m_dataSources.size()));
    // The loop counts attempts, not rows, so it still ends when a row cannot be created.
    for (int i = 0; i < maxShowCount; ++i)
        if (static_cast<int>(m_virtualListItems.size()) < want)
            AddLast();
}

void VirtualListComponent::ScrollIntoView(int sortIndex) {
    if (!m_startSync) {
        m_pendingScrollIndex = sortIndex;
        return;
    }
    Engine::RectTransform* area = content.get();
    const int count = static_cast<int>(m_dataSources.size());
    if (!area || !m_pool || virtualListOrientation != VirtualListOrientation::Vertical || sortIndex < 0 ||
        sortIndex >= count)
        return;
    const float pitch = itemSize.y + itemSpace.y;
    const float view = ViewHeight();
    const float rowTop = pitch * static_cast<float>(sortIndex);
    const float shown = area->anchoredPosition().y;
    // A row that is already fully visible causes no movement.
    if (rowTop >= shown && rowTop + itemSize.y <= shown + view)
        return;
    // The largest useful offset: 50 rows at pitch 100, gap 10 and view 500 give 5000 - 10 - 500 =
    // 4490.
    const float end = std::max(pitch * static_cast<float>(count) - itemSpace.y - view, 0.0f);
    // Centres the row where the ends allow. Row 20 in that list gives 2000 - 205 = 1795, so
    // building starts at row 17; six rows reach 2290, and the height is then raised to 1795 + 500
    // = 2295.
    const float offset = std::clamp(rowTop - (view - itemSize.y) * 0.5f, 0.0f, end);
    RemoveAllItems();
    // The first row built is the one under the view's top edge; the content keeps its full height above it.
    m_currentSortIndex = pitch > 0.0f ? static_cast<int>(offset / pitch) : 0;
    area->setAnchoredPosition({0.0f, offset});
    if (Engine::ScrollRect* scroll = scrollRect.get())
        scroll->StopMovement();
    // AddLast does nothing past the last data item, so fewer rows may be built near the end.
    for (int i = 0; i < maxShowCount; ++i)
        AddLast();
    // The rows built may end up to one row gap short of the view's bottom; a clamping scroll view must
    // not pull the content back for that.
    if (area->sizeDelta().y < offset + view)
        area->setSizeDelta({area->sizeDelta().x, offset + view});
}

IVirtualListItem* VirtualListComponent::CreateItem(int sortIndex) {
    Engine::GameObject* object = m_pool ? m_pool->Spawn() : nullptr;
    if (!object)
        return nullptr;
    auto* item = object->GetComponent<IVirtualListItem>();
    if (!item) {
        Engine::Log::Error("列表模板缺少 IVirtualListItem 组件:" + object->name());
        // The unusable object goes back to the pool rather than staying spawned with no owner.
        m_pool->UnSpawn(object);
        return nullptr;
    }
    // Set before OnSpawn so that the hook can read the row's index.
    item->sortIndex = sortIndex;
    item->OnSpawn(m_dataSources[static_cast<size_t>(sortIndex)]);
    object->transform()->SetParent(content.get(), false);
    // The flag stays on the pooled object, so reusing it for another data item does not run
    // OnCreate again.
    if (!item->isCreated) {
        item->isCreated = true;
        item->OnCreate();
    }
    HangFromTopCentre(AsRect(object->transform()));
    return item;
}

void VirtualListComponent::RemoveAllItems() {
    while (!m_virtualListItems.empty()) {
        IVirtualListItem* item = m_virtualListItems.back();
        // The row leaves the list before its OnUnSpawn hook runs.
        m_virtualListItems.pop_back();
        RemoveItem(item);
    }
}

void VirtualListComponent::RemoveItem(IVirtualListItem* item) {
    // The hook runs while the row is still spawned; the pool takes it back afterwards.
    item->OnUnSpawn();
    if (m_pool)
        m_pool->UnSpawn(item->gameObject());
}

void VirtualListComponent::AddLast() {
    if (m_currentSortIndex < 0 || m_currentSortIndex >= static_cast<int>(m_dataSources.size()))
        return;
    IVirtualListItem* item = CreateItem(m_currentSortIndex);
    if (!item)
        return;
    item->transform()->SetAsLastSibling();
    m_virtualListItems.push_back(item);
    // Advances only after a row was really added, which keeps the index one past the last row.
    ++m_currentSortIndex;
    SyncContentSize();
    SyncVirtualListItemPosition();
}

void VirtualListComponent::AddFirst() {
    if (m_virtualListItems.empty())
        return;
    // The new row takes the index just before the current first one, so the rows stay consecutive.
    const int index = m_virtualListItems.front()->sortIndex - 1;
    if (index < 0)
        return;
    IVirtualListItem* item = CreateItem(index);
    if (!item)
        return;
    item->transform()->SetAsFirstSibling();
    m_virtualListItems.push_front(item);
    // Accounts for the row CK_Tail has just taken off the end: rows 3..8 with index 9 become 2..7
    // with index 8. Calling this without that removal would break the count.
    --m_currentSortIndex;
    SyncContentSize();
    SyncVirtualListItemPosition();
}

void VirtualListComponent::SyncContentSize() {
    if (virtualListOrientation != VirtualListOrientation::Vertical || !content.valid())
        return;
    // The content spans every row shown so far, so the scroll view lets the player reach the next one.
    const float height = (itemSize.y + itemSpace.y) * static_cast<float>(m_currentSortIndex) - itemSpace.y;
    // Six rows at pitch 100 with gap 10 give 590, as no gap follows the last row.
    content->setSizeDelta({itemSize.x, std::max(height, 0.0f)});
}

glm::vec2 VirtualListComponent::GetPosBySortID(int sortIndex) const {
    if (virtualListOrientation != VirtualListOrientation::Vertical)
        return {0.0f, 0.0f};
    // Row 3 at pitch 100 sits at -300. The position depends on the index alone, so recycling other
    // rows does not move it.
    return {0.0f, -(itemSize.y + itemSpace.y) * static_cast<float>(sortIndex)};
}

void VirtualListComponent::SyncVirtualListItemPosition() {
    for (IVirtualListItem* item : m_virtualListItems)
        if (Engine::RectTransform* rect = AsRect(item->transform()))
            rect->setAnchoredPosition(GetPosBySortID(item->sortIndex));
}

void VirtualListComponent::CK_Head() {
    if (virtualListOrientation != VirtualListOrientation::Vertical || m_virtualListItems.size() < 2 ||
        !top.valid())
        return;
    IVirtualListItem* first = m_virtualListItems.front();
    IVirtualListItem* last = m_virtualListItems.back();
    // A row's position is its top edge, so one above the marker has scrolled fully out of view.
    // The new first row is one pitch lower and still above the view's top edge, so with a full set
    // of rows CK_Tail does not undo the swap.
    if (first->transform()->position().y > top->position().y &&
        last->sortIndex < static_cast<int>(m_dataSources.size()) - 1) {
        m_virtualListItems.pop_front();
        RemoveItem(first);
        AddLast();
    }
}

void VirtualListComponent::CK_Tail() {
    if (virtualListOrientation != VirtualListOrientation::Vertical || m_virtualListItems.size() < 2 ||
        !bottom.valid())
        return;
    IVirtualListItem* first = m_virtualListItems.front();
    IVirtualListItem* last = m_virtualListItems.back();
    // The mirror case: the last row has sunk below its marker and an earlier data item exists to
    // show at the front.
    if (last->transform()->position().y < bottom->position().y && first->sortIndex > 0) {
        m_virtualListItems.pop_back();
        RemoveItem(last);
        AddFirst();
    }
}

void VirtualListComponent::Update() {
    if (!m_startSync)
        return;
    // Each check moves at most one row per update, so a long jump is caught up over several
    // updates.
    CK_Head();
    CK_Tail();
}

void VirtualListComponent::OnDestroy() {
    m_startSync = false;
    // Rows are dropped without their OnUnSpawn hook; the pool is then disposed of as a whole.
    m_virtualListItems.clear();
    if (m_pool) {
        m_pool->Dispose();
        m_pool.reset();
    }
}

void VirtualListComponent::RegisterLayoutComponent() {
    Engine::UIComponentFactory::Register(
        "VirtualListComponent",
        [](Engine::GameObject* object, const Engine::UIJson& json, Engine::UILayoutContext& context) {
            auto* list = object->AddComponent<VirtualListComponent>();
            // The current values serve as defaults, so keys absent from the layout change nothing.
            list->itemSize = json.getVec2("itemSize", list->itemSize);
            list->itemSpace = json.getVec2("itemSpace", list->itemSpace);
            const std::string address = json.getString("itemTemplate");
            if (!address.empty()) {
                if (auto* prefab = Engine::AssetStore::Instance().LoadAsset<Engine::Prefab>(address))
                    list->itemTemplate = prefab;
                else
                    context.Error("itemTemplate \"" + address + "\" could not be loaded");
            }
            // These keys refer to other layout objects, so they are resolved in a deferred step.
            // The JSON is copied into the closure, but context is held by reference and must
            // outlive the call.
            context.Defer([list, json, &context] {
                if (json.has("content"))
                    list->content = context.Reference<Engine::RectTransform>(json, "content", "rect");
                if (json.has("top"))
                    list->top = context.Find(json.getString("top"));
                if (json.has("bottom"))
                    list->bottom = context.Find(json.getString("bottom"));
            });
        });
}

}  // namespace NimbusFramework
