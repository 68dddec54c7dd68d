/*
 * Carries out a test script's commands on the running game: it writes and reads state fields,
 * gives items, enters scenes and selects items. Commands return nullopt on success or a sentence
 * saying what went wrong, and queries put their answer in a reference argument. Giving an item
 * changes the inventory directly, while selecting one taps the bag, the arrows and the icon as a
 * player would, running frames between taps until the bar has settled.
 */
#include "shell/script_game.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/engine.h"
#include "engine/scenes.h"
#include "shell/frontend.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/state.h"

namespace shell {
namespace {

// A script's item: a whole number from 1 to 68 as written.
std::optional<int> itemId(const std::string& text) {
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that isn't a digit, so the end check is what refuses
    // "12a"; empty text already fails with an error code.
    if (ec != std::errc() || end != text.data() + text.size() || !isItemId(id)) return std::nullopt;
    return id;
}

std::string notAnItem(const std::string& command, const std::string& item) {
    return command + ": \"" + item + "\" is not an item id (1 to " + std::to_string(kLastItemId) + ")";
}

// Where a player taps an object: its centre, in content units.
engine::Point centreOf(const engine::DisplayObject& o) {
    const engine::Rect b = o.localBounds();
    return o.worldTransform().apply({b.x + b.w / 2, b.y + b.h / 2});
}

std::string at(engine::Point p) {
    return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")";
}

// Lets the bar finish its slide, as a player waits for it.
void waitForBar(engine::ScriptRunner& runner) {
    // Gives up silently after 30 frames, so callers check the bar's state themselves afterwards.
    for (int frame = 0; frame < 30; ++frame) {
        const PartesHud* p = partesHud();
        if (!p) return;
        // The target follows barraAbierta() and is worked out anew each frame, so a bar that opens
        // or closes meanwhile is still followed.
        const float target = (barraAbierta() ? kBarraAbiertaY : kBarraCerradaY) + p->fondo->height() / 2;
        if (p->ginventario->y == target) return;
        runner.frames(1);
    }
}

}  // namespace

engine::ScriptFailure JuegoScript::setField(const std::string& field, const std::string& value) {
    // Text that parses as a number is stored as a number, anything else as text: "12" becomes 12,
    // "abc" stays a string.
    if (const std::optional<double> n = parseNumber(value)) estado().set(field, *n);
    else estado().set(field, value);
    return std::nullopt;
}

std::optional<std::string> JuegoScript::refusesValue(const std::string&, const std::string& value) const {
    if (value.find(kStateSeparator) != std::string::npos)
        return "a value cannot hold \"" + std::string(kStateSeparator) + "\", which separates the state file's values";
    const bool control = std::any_of(value.begin(), value.end(), [](char ch) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; the cast keeps accented UTF-8 text acceptable.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
    if (control) return std::string("a value cannot hold control characters");
    if (value.size() > kLongestStateValue)
        return "a value cannot be longer than " + std::to_string(kLongestStateValue) + " characters";
    return std::nullopt;
}

engine::ScriptFailure JuegoScript::give(const std::string& item) {
    const std::optional<int> id = itemId(item);
    if (!id) return notAnItem("give", item);
    // Held is tested before room, so a duplicate is reported as such even when the inventory is
    // full.
    if (inventario::tiene(*id)) return "give: item " + item + " is held already";
    if (!inventario::hayEspacio())
        return "give: the inventory is full (" + std::to_string(kSlotCount) + " items); item " + item + " does not fit";
    if (!inventario::agregarItem(*id)) return "give: the inventory refused item " + item;
    return std::nullopt;
}

engine::ScriptFailure JuegoScript::enter(const std::string& scene, engine::ScriptRunner& runner) {
    if (!runner.engine().scenes().hasScene(scene)) return "enter: unknown scene \"" + scene + "\"";
    // Shown as a scene, the letter would stay with a close button that closes nothing.
    if (scene == kPopupCarta)
        return "enter: " + scene + " is a pop-up shown over a screen, not a scene to enter";
    // Effects are cleared and the bar closed before the base class changes scene, and only once
    // the name has passed both checks, so a refused enter leaves the screen as it was.
    limpiarEfectos();
    cerrarinventario();
    return ScriptGame::enter(scene, runner);
}

engine::ScriptFailure JuegoScript::select(const std::string& item, engine::ScriptRunner& runner) {
    const std::optional<int> id = itemId(item);
    if (!id) return notAnItem("select", item);
    if (!inventario::tiene(*id)) return "select: item " + item + " is not held";
    const PartesHud* p = partesHud();
    if (!p) return std::string("select: the HUD has not been built");
    if (!p->ghud->visibleInTree()) return std::string("select: the HUD is hidden");

    // A slide may still be running from an earlier command; the bag's centre is only worth reading
    // once it ends.
    waitForBar(runner);
    if (!barraAbierta()) {
        const engine::Point bag = centreOf(*p->bolsacerrada);
        runner.tap(bag.x, bag.y);
        waitForBar(runner);
        if (!barraAbierta()) return "select: tapping the bag at " + at(bag) + " did not open the bar";
    }

    const std::vector<int>& held = Inventario();
    // Slots count from 1 and a page holds five: the seventh held item has slot 7 and page (7 - 1)
    // / 5 + 1 = 2.
    const int slot = static_cast<int>(std::find(held.begin(), held.end(), *id) - held.begin()) + 1;
    const int page = (slot - 1) / 5 + 1;
    // The arrow and its centre are looked up again on each turn, since the page has changed; four
    // turns at most keep a page that won't move from looping forever.
    for (int turns = 0; pos() != page && turns < 4; ++turns) {
        engine::Image* arrow = pos() < page ? p->bderecha : p->bizquierda;
        const engine::Point a = centreOf(*arrow);
        if (arrow->alpha <= 0) return "select: the arrow at " + at(a) + " towards page " + std::to_string(page) + " is not shown";
        runner.tap(a.x, a.y);
        waitForBar(runner);
    }
    if (pos() != page) return "select: the bar shows page " + std::to_string(pos()) + ", not page " + std::to_string(page);

    const engine::Image* image = inventario::ObtenerImagen(*id);
    if (!image) return "select: item " + item + " has no icon";
    const engine::Point icon = centreOf(*image);
    runner.tap(icon.x, icon.y);
    // The selection is read back, so a tap that landed elsewhere fails here; 0 means nothing is
    // selected.
    const int got = inventario::ItemSeleccionado();
    if (got != *id)
        return "select: tapping item " + item + " at " + at(icon) + " selected " + (got ? std::to_string(got) : "nothing");
    return std::nullopt;
}

engine::ScriptFailure JuegoScript::field(const std::string& name, std::string& value) {
    value = estado().text(name);
    return std::nullopt;
}

engine::ScriptFailure JuegoScript::isHeld(const std::string& item, bool& held) {
    const std::optional<int> id = itemId(item);
    // A malformed id is a failure, not a "not held" answer, and leaves held untouched.
    if (!id) return notAnItem("expect held", item);
    held = inventario::tiene(*id);
    return std::nullopt;
}

engine::ScriptFailure JuegoScript::selectedItem(std::string& item) {
    const int id = inventario::ItemSeleccionado();
    // No selection is reported as an empty string rather than "0".
    item = id ? std::to_string(id) : std::string();
    return std::nullopt;
}

}  // namespace shell
