#pragma once
// The game's side of the headless scripts: set-up commands that reach the game
// state and the inventory, and checks that read them back.

#include <optional>
#include <string>

#include "engine/script.h"

namespace shell {

class JuegoScript : public engine::ScriptGame {
public:
    // `set FIELD VALUE`: the field becomes the value (a number when it reads as one).
    engine::ScriptFailure setField(const std::string& field, const std::string& value) override;
    // A value the state file cannot hold: one with its separator ", ", a
    // control character, or longer than its longest field.
    std::optional<std::string> refusesValue(const std::string& field, const std::string& value) const override;
    // `give ID`: adds the item as a pick-up does; fails when the inventory refuses it.
    engine::ScriptFailure give(const std::string& item) override;
    // `enter NAME`: leaves as a scene does (effects cleared, bar closed) and
    // changes to NAME with "crossfade".
    engine::ScriptFailure enter(const std::string& scene, engine::ScriptRunner& runner) override;
    // `select ID`: the player's taps on the bar: the bag when it is shut, the
    // arrows to the item's page, then the item's icon.
    engine::ScriptFailure select(const std::string& item, engine::ScriptRunner& runner) override;
    // The field as the state file would write it.
    engine::ScriptFailure field(const std::string& name, std::string& value) override;
    // Whether the item is in the inventory.
    engine::ScriptFailure isHeld(const std::string& item, bool& held) override;
    // The selected item's id, empty when nothing is selected.
    engine::ScriptFailure selectedItem(std::string& item) override;
};

}  // namespace shell
