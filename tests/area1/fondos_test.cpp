// Every scene of the house and the introduction shows its own picture first:
// most are named after their scene, a few have pictures of other names.

#include <algorithm>
#include <utility>

#include "engine/display.h"
#include "tests/area1/casa.h"

namespace area1_test {
namespace {

TEST_F(Casa, EachSceneDrawsItsPictureFirstAndTheGatesStandAsAPair) {
    struct Case {
        const char* scene;
        const char* picture;
    } cases[] = {
        {"EINTRO", "Graficos/E000INTROA.jpg"},
        {"EINTROB", "Graficos/E000INTROB.jpg"},
        {"E000PORTONES", "Graficos/E000PORTON.jpg"},
        {"E102LLAVE", "Graficos/E102MESA.jpg"},
        {"E101SALON", "Graficos/E101SALON.jpg"},
        {"E103SECRETER", "Graficos/E103SECRETER.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        auto* first = dynamic_cast<engine::Image*>(group()->child(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->path(), c.picture);
    }
    // Before they swing open, the two gates cover the same rows, either side of
    // the footprints' path.
    enter("E000PORTONES");
    auto gates = all("Graficos/e000portoni.png");
    ASSERT_EQ(gates.size(), 2u);
    auto rows = [](engine::DisplayObject* g) {
        const engine::Rect b = g->localBounds();
        const engine::Affine w = g->worldTransform();
        const float y0 = w.apply({b.x, b.y}).y, y1 = w.apply({b.x, b.y + b.h}).y;
        return std::pair<float, float>{std::min(y0, y1), std::max(y0, y1)};
    };
    EXPECT_FLOAT_EQ(rows(gates[0]).first, 42.75f);
    EXPECT_FLOAT_EQ(rows(gates[0]).second, 137.75f);
    EXPECT_FLOAT_EQ(rows(gates[1]).first, 42.75f);
    EXPECT_FLOAT_EQ(rows(gates[1]).second, 137.75f);
}

}  // namespace
}  // namespace area1_test
