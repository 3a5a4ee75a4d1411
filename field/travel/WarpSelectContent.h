#pragma once
// One row of the warp list: the point's place, its name (plain text, at most 20
// characters), its lock and the delete and jump buttons. It finds its record by handle.
#include <cstdint>
#include <string>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace game {

class WarpSaveData;

class WarpSelectContent : public engine::Component {
public:
    static constexpr int NAME_LIMIT = 20;

    TextSlot posText;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Toggle> rockToggle;
    engine::Ref<engine::GameObject> deleteButton;
    int saveNumber = -1;
    uint64_t handle = 0;

    void ContentInit(int saveNum);
    void ChengeToggle();
    void ChangeInputName();
    void PressDeleteButton();
    void PressMyButton();

    // "x: " + (x - W / 2) + " z: " + (R - G - y) for a cell on a grid W wide with R rows,
    // G of them surface rows.
    static std::string PositionText(engine::Vector2Int cell, int width, int rows, int groundHeight);
    // The first limit characters of a UTF-8 text.
    static std::string Clip(const std::string& text, int limit);

private:
    WarpSaveData* Record() const;
};

}  // namespace game
