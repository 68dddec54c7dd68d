#pragma once
// Every key that the game's code looks up in the text table, grouped by the
// screens and scenes that show it. A key written in the code must be one of
// these (Clave checks it while compiling), and a test checks that the table
// holds each of them in the four languages of the game; so a new lookup means
// a new line here and a new row in traducciones.csv.
// Keys are identifiers, matched character by character: their typos and the
// leading blank of " Me preunto ..." are part of them.

#include <string_view>

namespace shell {

// The introduction's opening passage (EINTRO) and the White Rabbit's letter
// (EINTROB) are keyed by their Spanish drafts.
inline constexpr std::string_view kClaveIntroduccion =
    "Una tarde de lluvia, Brisela miraba por la ventana sin nada que hacer, cuando algo se movio sobre "
    "el escritorio: una nota que saltaba sola, como si quisiera que la leyeran.";
inline constexpr std::string_view kClaveCarta =
    "Querida Brisela: Ha pasado mucho tiempo desde tu ultima visita y aqui todos te echamos de menos. "
    "Algo terrible ha ocurrido y solo tu puedes ayudarnos. Te espero junto al viejo arbol donde me viste "
    "por primera vez. No llegues tarde! El Conejo Blanco";

inline constexpr std::string_view kClavesDelJuego[] = {
    // Front-end screens and notebook labels
    "Toque la pantalla para continuar",  // E000TITULO: the prompt under the title
    "nuevo",  // E000MENU: new-game caption
    "continuar",  // E000MENU continue caption; EINTROB's continue
    "opciones",  // E000MENU caption; E000OPCIONES title
    "ayuda",  // E000MENU caption; E000INDICE label
    "musica",  // E000OPCIONES
    "sonidos",  // E000OPCIONES
    "sidioma",  // E000OPCIONES: language button
    "reiniciar",  // E000OPCIONES reset button and alert title; EEPILOGO restart
    "eliminar",  // E000OPCIONES: the reset alert's message
    "cancelar",  // E000OPCIONES: the reset alert's first button
    "notas",  // E000INDICE
    "mapas",  // E000INDICE
    "area",  // EMAPA: an area not visited yet
    "nivel1",  // EGPISTAS
    "nivel2",  // EGPISTAS
    "nivel3",  // EGPISTAS
    "nivel4",  // EGPISTAS
    "nivel5",  // EGPISTAS
    "mostrar",  // EPISTAS01 to EPISTAS05: the hint covers

    // Tip balloons of the first area
    "items",  // E102LLAVE
    "pintar",  // E103CARTA
    "mapa",  // E104MAPA

    // Texts under short keys
    "epilogo",  // EEPILOGO: the closing passage
    "letras",  // E312DECRETO: the decree board
    "mural",  // E504MURAL
    "pespejo",  // E612DERECHA: the note
    "mesa vacia",  // E320TE

    // Hints, EPISTAS01 to EPISTAS05 (levels 1 to 5)
    "pista1", "pista2", "pista3", "pista4", "pista5", "pista6", "pista7", "pista8", "pista9", "pista10",
    "pista11", "pista12", "pista13", "pista14", "pista15", "pista16", "pista17", "pista18", "pista19", "pista20", "pista21",
    "pista22", "pista23", "pista24", "pista25", "pista26", "pista27", "pista28", "pista29", "pista30", "pista31", "pista32",
    "pista33", "pista34", "pista35", "pista36", "pista37", "pista38", "pista39", "pista40", "pista41", "pista42", "pista43", "pista44", "pista45",
    "pista46", "pista47", "pista48", "pista49", "pista50", "pista51", "pista52", "pista53", "pista54", "pista55",

    // Item names of the catalogue (the item ids that show them)
    "Llave de oro",  // 1
    "Llave de plata",  // 2
    "Espatula",  // 3
    "Llave Morada",  // 4
    "Cuchillo",  // 5
    "Roca Amarilla",  // 6
    "Roca Verde",  // 7
    "Roca Roja",  // 8
    "Hacha",  // 9
    "Pico",  // 10
    "Baston",  // 11
    "Madero",  // 12
    "Cuchara",  // 13
    "Tablon",  // 14
    "Llave de metal",  // 15
    "Roca",  // 16
    "Barra de metal",  // 17
    "Regadera Vacia",  // 18
    "Cubo",  // 19
    "Taza para Te",  // 20
    "Llave de Bronce",  // 21
    "Remo",  // 22
    "Engranaje",  // 23
    "Manecilla",  // 24
    "Tetera",  // 25
    "Madera Cortada",  // 26
    "Soplador",  // 27
    "Espejo de Mano",  // 28
    "Desarmador",  // 29
    "Manivela",  // 30
    "Alicate",  // 31
    "Bala",  // 32
    "Palanca",  // 33, 68
    "Emblema Redondo",  // 34
    "Mazo",  // 35
    "Espada Vorpica",  // 36
    "Dinamita",  // 37
    "Llave de Corazones",  // 38
    "Llave Flotante",  // 39
    "Lingote de Oro",  // 40
    "Yunque",  // 41
    "Llave Real",  // 42
    "Cana de Pescar",  // 43
    "Terrones de Azucar",  // 44
    "Picahielo",  // 45
    "Zafiro",  // 46
    "Esmeralda",  // 47
    "Rubi",  // 48
    "Diamante",  // 49
    "Runa de Piedra",  // 50, 51, 52, 53
    "Emblema Negro",  // 54
    "Emblema Blanco",  // 55
    "Trozo de Espejo",  // 56, 57, 58, 59, 60, 61, 62, 63
    "Regadera Llena",  // 64
    "Cetro",  // 65
    "Llave Inglesa",  // 66
    "Corona",  // 67

    // Messages of scenes in several areas
    "Esta puerta esta firmemente cerrada",  // E101SALON, E612IZQUIERDA
    "Esta cerrado con llave!",  // E103SECRETER, E202COFRE, E317TALLER, E407ITORRE, E607MESA
    "Esto puede ser util!",  // the usual found message, in sixteen scenes
    "No hay nada interesante en estos cajones",  // E103SECRETER, E316ESCRITORIO
    "Parece que algo pudiera colocarse en estos espacios",  // E117TRONCO, E308LEONES, E409CABALLEROS, E502MAZMORRA, E611PALACIO
    "Encontre un trozo de espejo",  // E118BARRIL, E220RELOJES, E319MEZZANINE, E421ESPADA, E514MURO
    "Esta roca tiene una ranura, parece que algo pudiera colocarse en ella",  // E122PALANCA, E511PUERTAS
    "El gancho esta vacio",  // E304POZO, E407ITORRE
    "Encontre una vieja runa de piedra",  // E314PUERTA, E420PASAJE, E513YUNQUE, E609PUERTA
    "Parece que estas rocas fueron movidas recientemente",  // E314PUERTA, E420PASAJE, E513YUNQUE, E609PUERTA

    // Messages of the first area
    "La puerta esta abierta pero es muy pequena y no puedo salir, al menos no con este tamano",  // E101SALON
    "No funciona",  // E101SALON
    "He encontrado una pequena llave de oro!",  // E102LLAVE
    "Una nota que dice \"Bienvenida de nuevo al pais de las maravillas querida Brisela\"",  // E103CARTA
    "Al arrancar el mapa una serie de numeros se formo en los restos del papel",  // E104MAPA
    "Este mapa podria ser util pero esta firmemente adherido a la pared.",  // E104MAPA
    "No volvere a cometer ese error! primero debo tomar la llave de oro sobre la mesa.",  // E106LIBROR
    "Sabe a Tarta de cerezas, almibar, pina, pavo asado, caramelo y tostadas calientes con mantequilla!",  // E106LIBROR
    "Al Colocar los libros en el orden correcto un libro se desprende del mecanismo",  // E106LROJO, E107LAZUL, E108LMORADO
    "He econtrado una pequena llave de plata!",  // E108LIBROM
    "He encontrado una rara piedra roja",  // E109ENTRADA
    "Desde cierta distancia puedo observar algo sobre la mesa, pero no puedo alcanzarlo.. al menos no con este tamano.",  // E110PUERTA
    "Otra puerta cerrada, me pregunto porque se ocupan tanto en cerrarlas si de todas formas dejan las llaves tiradas por ahi",  // E110PUERTA
    "Pero que descuidados son con las llaves en este lugar!",  // E111MESA
    "No alcanzo a ver el rotulo desde aqui",  // E112ARBOL
    "He encontrado una rara piedra verde",  // E112ARBOLZ
    "Hay algo escrito al reverso de la pagina suelta",  // E112CLAVE
    "Hay una seta amarilla al otro lado, pero con este tamano no puedo cruzar el agua me arrastraria",  // E113ESTANQUE
    "Aqui deberia de estar mi azul y sabio amigo, me pregunto donde estaran todos?",  // E114HONGO
    "He recuperado mi tamano normal!",  // E114HONGO
    "El barril esta sellado!",  // E118BARRIL
    "No puedo llegar hasta el barril, podria caer al agua",  // E118SENDERO
    "Algo brilla debajo del hielo que se formo en el rio, que raro este sitio no solia ser tan frio...",  // E119RIO
    "He encontrado un zafiro azul",  // E119RIO
    "Al parecer este espejo se quebro en multiples pedazos, me pregunto quien pudo haber hecho algo como esto?",  // E120ESPEJO
    "Todavia faltan algunas piezas para completar el espejo",  // E120ESPEJO
    "Una cascada con agua cristalina y fresca",  // E121CAVERNA
    "Lo que una vez fueron mis lagrimas hoy forman este rio que me impide llegar hasta el castillo del otro lado",  // E123LAGO
    "Podria cruzar en este bote pero falta uno de los remos",  // E123LAGO

    // Messages of the second area
    "Esto baston puede ser util pero no puedo sacarlo de esta roca",  // E203BOSQUES
    "Esta hacha puede resultar util",  // E204TRONCO
    "Me pregunto que habra detras de este muro de ladrillos",  // E204TRONCO
    "Tengo que quitar el hacha primero",  // E204TRONCO
    "He encontrado un pico de mineria",  // E205MINA
    "Al cortar la cuerda la esmeralda cae antes de que puedas tomarla",  // E208RAMA
    "No me atrevo a tomar la gema, podria caerme!",  // E208RAMA
    "No puedo continuar, el ultimo tablon esta roto!",  // E209TABLA
    "Parece que esta pieza puede ser removida",  // E210COPA
    "A lo lejos se puede ver lo que parece ser la torre de un castillo",  // E211MIRADORI
    "Esto parece ser una compuerta, esta cerrada",  // E211MIRADORI
    "Esto parece una rara maquina voladora",  // E211MIRADORI
    "Este engranaje debe haber caido del mecanismo de ese telescopio",  // E212MIRADORD
    "Desde el telescopio se puede observar la ventana de una torre, pero no hay nada que ver dentro de ella",  // E212VENTANA
    "Al parecer esta carreta esta vacia",  // E214ICARRETA
    "La esmeralda del arbol cayo en esta carreta",  // E214ICARRETA
    "Un reloj de sol si no me equivoco marca las 3:00 P.M.",  // E215RELOJS
    "No puedo abrir esta puerta, no tiene manecilla",  // E216PUERTA
    "Este leno es muy grande, no cabe en la estufa",  // E218COCINA
    "La estufa esta vacia",  // E218COCINA
    "Necesito fuego para encender la estufa",  // E218COCINA
    "Una tetera con agua fria!",  // E218COCINA
    "No funciona,parece que la manivela esta atascada",  // E219MOLINO
    "Tomas la manivela del molino en mal estado",  // E219MOLINO
    "El titulo dice: \" La balada del Sombrerero \"",  // E220NOTAS
    "Un reloj de noche, marca las 8:30 P.M.",  // E226HABITACION

    // Messages of the third area
    "Hace falta una palanca para hacer funcionar este pozo",  // E304POZO
    "Tengo que subir la cadena para poder colocar el cubo",  // E304POZO
    "Esta regadera esta vacia!",  // E305CHIMENEA
    "He encontrado un ruby!",  // E305CHIMENEA
    "Parece que hay algo brillante dentro de la chimenea",  // E305CHIMENEA
    "Que raro el conejo blanco nunca hubiera salido de su casa sin su reloj de mano, se detuvo en 6:40 P.M.",  // E305INTERIOR
    "Unos tablones bloquean este viejo horno",  // E306COCINA
    "He encontrado una llave pequena",  // E307CUARTO
    "Una nota que dice \"He dejado una llave dentro del gavetero magico, recuerda para abrir un gavetero magico debes saber darle la orden\"",  // E307CUARTO
    "Este cubo tiene un agujero en el fondo, pero aun puede ser util",  // E313SOMBRERERO
    "Que raro mecanismo.. esta debe de ser la casa del sombrerero loco",  // E315CERROJO
    "Parece ser la manecilla de una puerta",  // E316ESCRITORIO
    "Hay una llave dentro del calentador, tengo que encontrar la manera de sarla de alli",  // E317TALLER
    "Un armario flotante!, esta cerrado supongo que para abrirlo voy a necesitar una llave flotante...",  // E319MEZZANINE
    " Me preunto que significaran estos numeros ?",  // E320PISTA

    // Messages of the fourth area
    "Una pesada bala de canon",  // E403CANON
    "La palanca del freno parece suelta",  // E404CARRUAJE
    "Parece que algo puede colocarse en este espacio",  // E406PUERTA
    "No puedo pasar las espadas bloquean el paso",  // E409CABALLEROS
    "Al resolver el acertijo una secuencia de baldosas es revelada en el panel inferior",  // E413CUADROI, E416CUADROD
    "El trono de la reina blanca esta vacio tambien",  // E418SALON
    "Este pedestal tiene una ranura vacia",  // E421ESPADA
    "Que raro esta roca tiene un gancho incustrado!",  // E421ESPADA

    // Messages of the fifth area
    "Tomas la espada Vorpica de los restos del Jabberwocky",  // E503JABBER
    "Estas antorchas estan apagadas",  // E505ESPEJOS
    "Parece que algo puede colocarse en este pedestal",  // E505ESPEJOS
    "Al tocar la estalatica toda la caverna vibra, quizas si logro hacerla temblar lo suficiente podria hacer caer ese diamante",  // E506TEMBLOR
    "He encontrado una llave flotante",  // E507FOSO
    "Parece que este foso no tiene fondo..",  // E507FOSO
    "Mmmh parece que alguien quiere tomar el te",  // E507ROTULO
    "Encontre un lingote de oro!",  // E509FUENTE
    "Hay un viejo reloj debajo del agua , parece marcar las 3:45 P.M.",  // E509FUENTE
    "Algo brilla en esta area, pero el agua es muy progunda no puedo sacarlo solo con mis manos",  // E510AGUA
    "Tres planetas, uno GRANDE, uno MEDIANO y uno PEQUENO giran alrededor de esta estrella",  // E512PLANETAS
    "Encontre un pesado yunque, quizas en el se forjo la espada vorpica",  // E513YUNQUE
    "Hay un agujero en este pesado muro de piedra",  // E514MURO
    "Tengo que encender la dinamita",  // E514MURO

    // Messages of the sixth area
    "Una serie de simbolos franceses estan grabados sobre esta piedra",  // E603PIEDRA
    "Que reloj tan particular, parece marcar la 1:00 P.M.",  // E605JARDINES
    "Hay un simbolo con forma de corazon en esta cerradura",  // E609PUERTA
    "Este espejo refleja algo sobre la pared de enfrente que no puede verse en ella a simple vista, pero esta polvoso y no puedo verlo",  // E612ESPEJO
    "Una nota con unas marcas, me pregunto que significan?",  // E614PISTA
    "Que reloj tan raro, tiene 4 agujas",  // E614RELOJ

    // Story passages of the introduction
    kClaveIntroduccion,  // EINTRO
    kClaveCarta,         // EINTROB
};

}  // namespace shell
