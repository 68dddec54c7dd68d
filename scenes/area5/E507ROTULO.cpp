// The sign above the pit: its tally marks count the tea things thrown in, and
// its remark says that someone wants to take tea.

#include "shell/kit.h"
#include "shell/registry.h"

namespace area5 {
namespace {

using namespace shell;

constexpr const char* kLanzados[] = {"teteral", "tazal", "cucharal", "azucarl"};  // teapot, cup, spoon, sugar
constexpr Centre kMarcas[] = {{90, 170}, {190, 150}, {295, 130}, {395, 115}};

void E507ROTULO(SceneBuilder& s) {
    for (int i = 0; i < 4; ++i) {  // tally marks
        auto* marca = s.prop("Graficos/e507marca.png", {21, 24}, kMarcas[i], Start::Faded);
        marca->xScale = marca->yScale = 2;
        s.restore(kLanzados[i], {}, [marca] { marca->alpha = 1; });
    }
    Message* te = s.message("Mmmh parece que alguien quiere tomar el te", kGreen, 5500);
    s.back("E507FOSO");

    s.on(s.picture(), [te] { te->show(); });  // the whole sign
}

const bool registrado = registrarEscena("E507ROTULO", &E507ROTULO);

}  // namespace
}  // namespace area5
