#pragma once

#include <string>

#include "framework/events/EventName.h"
#include "screens/garage/GarageRow.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace TempoDrive {

// What a paint row and a tyre row share: select (preview), equip and buy with coins, and a face that
// follows the row's selection event. A skin is shared by every owned vehicle; the equipped vehicle's
// saved record says which one it wears.
//
// Template controls: the garage row's (GarageRow) and the image (named by the derived row).
class SkinItemBase : public GarageRow {
public:
    // What differs between paints and tyres.
    struct Kind {
        EventName selectEvent;
        const char* imagePath;
        const char* selectSound;
        const char* clickScenePrefix;  // "skin_paint_"
        const char* consumeScene;      // "buy_skin_car"
        const char* shortageScene;     // the coin offer's analytics scene
        const char* propertyPrefix;    // "paint_"
        const char* coinConsumeScene;  // "buy_paint"
        const char* obtainName;        // "skin_car_paint"
    };

    Engine::Image* image = nullptr;
    bool isMainShop = false;

    int skinId() const { return m_id; }
    void UpdateFace(int selectedId) override;

    void OnClickSelect() override;
    void OnClickEquip() override;
    void OnClickUnlockByCoin() override;

protected:
    explicit SkinItemBase(const Kind& kind) : GarageRow(kind.selectEvent), m_kind(kind) {}
    void InitRow(int id, int price, Engine::Sprite* sprite, bool mainShop);
    void BindControls() override;

    virtual int SavedId() const = 0;
    virtual bool Owned() const = 0;
    virtual void Equip() = 0;
    virtual void UnlockAndEquip() = 0;

private:
    void Select();

    const Kind& m_kind;
    int m_id = 0;
    int m_price = 0;
};

}  // namespace TempoDrive
