// The kit's fingers: a touch that keeps its object for all its phases while
// other fingers hold other objects (the gate's gears), and the platform's name
// that picks a scene's form.

#include "shell/game.h"
#include "shell/kit.h"

namespace shell {

void SceneBuilder::focus(int finger, engine::DisplayObject* obj) {
    if (!hayMotor() || (obj && !live())) return;
    motor().touches().setFocus(finger, obj);
}

std::string SceneBuilder::platform() const { return hayMotor() ? motor().system().platformName() : std::string{}; }

}  // namespace shell
