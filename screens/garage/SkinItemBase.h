#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/events/CallBack.h"
#include "framework/events/EventName.h"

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
// Template controls: the image (named by the derived row), "TxtPrice" under "BtnUnlockByCoin",
// "ObjSelect", "ObjEquiped", "BtnSelect", "BtnEquip", "BtnUnlockByCoin".
class SkinItemBase : public Engine::Component {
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

    Engine::GameObject* objSelect = nullptr;
    Engine::GameObject* objEquiped = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* txtPrice = nullptr;
    Engine::Button* btnSelect = nullptr;
    Engine::Button* btnEquip = nullptr;
    Engine::Button* btnUnlockByCoin = nullptr;
    bool isMainShop = false;

    int skinId() const { return m_id; }
    void UpdateFace(int selectedId);

    void OnClickSelect();
    void OnClickEquip();
    void OnClickUnlockByCoin();

protected:
    explicit SkinItemBase(const Kind& kind) : m_kind(kind) {}
    void InitRow(int id, int price, Engine::Sprite* sprite, bool mainShop);

    void Awake() override;
    void OnDestroy() override;

    virtual int SavedId() const = 0;
    virtual bool Owned() const = 0;
    virtual void Equip() = 0;
    virtual void UnlockAndEquip() = 0;

private:
    // Finds the controls and subscribes; rows made under an inactive page are initialised before Awake.
    void Bind();
    void Select();
    bool m_bound = false;

    const Kind& m_kind;
    int m_id = 0;
    int m_price = 0;
    NimbusFramework::CallBack<int> m_onSelect;
};

}  // namespace TempoDrive
