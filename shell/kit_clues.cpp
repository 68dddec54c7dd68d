// The kit's clue touch: a clock, a dial or a note that the notebook sketches
// the moment a finger lands on it, with its remark once the finger lifts; and
// the clue close-up, sketched as it is entered.

#include "shell/kit.h"

namespace shell {

void SceneBuilder::clueTouch(engine::DisplayObject* obj, std::string clue, Message* message) {
    if (!obj) return;
    onTouch(obj, [this, clue = std::move(clue), message](const engine::TouchEvent& e) {
        noteClue(clue);
        if (e.phase == engine::Phase::Ended && message) message->show();
        return true;
    });
}

void SceneBuilder::clueCloseUp(std::string_view clue, Message* remark, std::string parent) {
    noteClue(clue);
    on(picture_, [remark] {
        if (remark) remark->show();
    });
    back(std::move(parent));
}

}  // namespace shell
