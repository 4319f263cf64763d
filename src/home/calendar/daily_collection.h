#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace kio {

class GridSorter;
class ITabSlider;
class Image;
class ScrollRectSimple;
class Text;
struct DailyFlowerDataSO;

/// One month of the flower collection: its name, and the flower that its won days grew.
class DailyCollectionItem : public Component {
public:
    Ref<Text> titleField;
    Ref<Image> flowerRenderer;
    /// One mark for each stage of the flower.
    std::vector<Ref<Object>> stageRenderers;

    Ref<DailyCollectionItem> Init(Sprite flowerSprite, std::string title, int stage);
};

/// Every month in which a daily level was won, with its flower.
class Menu_DailyCollection : public Component {
public:
    Ref<GridSorter> sorter;
    Ref<ScrollRectSimple> scrollRect;
    /// For a player who has won no daily level yet.
    Ref<Object> emptyText;
    Prefab<DailyCollectionItem> dailyCollectionItemPrefab;
    const DailyFlowerDataSO* flowerDataSO = nullptr;

    /// Builds the list afresh. A month whose key is not a year and a month is left out.
    void Init();

    void Start() override { Init(); }

private:
    std::vector<Ref<Object>> items_;
};

/// Fills `parent` with the flower collection. Its list hands sideways drags on to `tabSlider`, if any.
Ref<Menu_DailyCollection> BuildDailyCollection(Object& parent, Ref<ITabSlider> tabSlider = {});

}  // namespace kio
