// Which of the game's own scenes a saved `escena` may name: the game scenes
// that record their own name as they are built, and none of the screens and
// pages a player cannot be left in by a load.

#include <gtest/gtest.h>

#include "shell/kit.h"
#include "shell/registry.h"

namespace shell {
namespace {

TEST(Resume, OnlyGameScenesThatRecordThemselvesCanBeResumed) {
    struct Case {
        const char* scene;
        bool resumable;
    };
    const Case cases[] = {
        // The notebook's pages: their close button leads back to `escena`.
        {"E000INDICE", false}, {"EGUIA01", false}, {"EGUIA09", false}, {"EMAPA", false},
        {"EMAPA01", false}, {"EGPISTAS", false}, {"EPISTAS01", false},
        // The front end.
        {"E000TITULO", false}, {"E000MENU", false}, {"E000OPCIONES", false}, {"E000IDIOMAS", false},
        {"E000CREDITOS", false}, {"PCARTA", false},
        // The first two introduction screens record "EINTRO", the next four themselves.
        {"EINTRO", false}, {"EINTROB", false},
        {"E000PORTONES", true}, {"E001ENTRADA", true}, {"E002ARBOL", true}, {"E003MADRIGUERA", true},
        // The first area, hubs and close-ups alike.
        {"E101SALON", true}, {"E102LLAVE", true}, {"E106LROJO", true}, {"E112ARBOLZ", true},
        {"E115PIEDRAZ", true}, {"E117TRONCO", true}, {"E120ESPEJO", true}, {"E123LAGO", true},
        // The finale: the corridors and the last room record themselves; the
        // epilogue records the last room, where a saved game resumes.
        {"E701PASAJEA", true}, {"E702PASAJEB", true}, {"E703PASAJEC", true}, {"E704PASAJED", true},
        {"E705FINAL", true}, {"EEPILOGO", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(existeEscena(c.scene));
        EXPECT_EQ(escenaReanudable(c.scene), c.resumable);
    }
}

}  // namespace
}  // namespace shell
