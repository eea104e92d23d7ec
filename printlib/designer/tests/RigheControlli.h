#pragma once
// What each control of the property dialogs sets, one row per control: the table the
// walks over every dialog read, in whichever mode the dialog opens.
#include <QColor>
#include <QString>

namespace {

constexpr qint32 Scelto = 3448850; // the colour the choosers answer: RGB (0x12, 0xA0, 0x34)
const QRgb SceltoRgb = qRgb(0x12, 0xA0, 0x34);

// What a control sets. `controllo` is its design name, `tipo` the kind (empty: any kind of
// the dialog); `etichetta` what the user reads beside it; `digita` what is typed into a box;
// `attese` the keys it sets, "key=value|…": "*" any value; {s} the text chosen, {vero}
// True/False, {si} SI/NO, {uno} 1/0 as the box is ticked after the click; "x*" and "y*" any
// vertex; an `etichetta` ending in "*" is the beginning of one that shows a value.
// `disegnato`: false where no renderer draws the key (said why).
struct Riga
{
    const char *dialogo, *tipo, *controllo, *etichetta, *digita, *attese;
    bool disegnato = true;
    const char *messaggio = nullptr; // a message the control gives instead of a change
    const char *nonDisegnatoSe = nullptr; // the object holding this text draws nothing of the key
};

const char *const Carattere = "Carattere=DejaVu Serif|Altezza=*|Col=3448850|Grassetto=*";

const Riga righe[] = {
    // ---- the default styles ("Caratteristiche Generali Oggetti"): the keys of the NEXT object
    // drawn in that style. Widths are written with two decimals; the chooser of a font gives
    // "DejaVu Serif", six points more than the default, its colour, bold and underline turned
    // over, italic and strikethrough kept.
    // Lines, polylines and arcs.
    {"TipoLinea", "Predefiniti", "picture1_0", "Trasparente", nullptr, "TipoCont=5"},
    {"TipoLinea", "Predefiniti", "picture1_1", "Linea Continua", nullptr, "TipoCont=0"},
    {"TipoLinea", "Predefiniti", "picture1_2", "Tratteggiato", nullptr, "TipoCont=1"},
    {"TipoLinea", "Predefiniti", "picture1_3", "Punteggiato", nullptr, "TipoCont=2"},
    {"TipoLinea", "Predefiniti", "picture1_4", "Tratto-Punto", nullptr, "TipoCont=3"},
    {"TipoLinea", "Predefiniti", "picture1_5", "Tratto-Punto-Punto", nullptr, "TipoCont=4"},
    {"TipoLinea", "Predefiniti", "Command4", "Colore Linea", nullptr, "Col=3448850"},
    {"TipoLinea", "Predefiniti", "Text1", "Spessore: mm.", "0,8", "SpesCont=0,80"},
    // Surfaces, rectangles and circles.
    {"TipoSuperficie", "Predefiniti", "picture1_0", "Trasparente", nullptr, "TipoCont=5"},
    {"TipoSuperficie", "Predefiniti", "picture1_1", "Linea Continua", nullptr, "TipoCont=0"},
    {"TipoSuperficie", "Predefiniti", "picture1_2", "Tratteggiato", nullptr, "TipoCont=1"},
    {"TipoSuperficie", "Predefiniti", "picture1_3", "Punteggiato", nullptr, "TipoCont=2"},
    {"TipoSuperficie", "Predefiniti", "picture1_4", "Tratto-Punto", nullptr, "TipoCont=3"},
    {"TipoSuperficie", "Predefiniti", "picture1_5", "Tratto-Punto-Punto", nullptr, "TipoCont=4"},
    {"TipoSuperficie", "Predefiniti", "Command4", "Colore Contorno", nullptr, "Col=3448850"},
    // The default fill is none: its colour is kept, not drawn.
    {"TipoSuperficie", "Predefiniti", "Command5", "Colore Campitura", nullptr, "ColCamp=3448850", true, nullptr,
     "|Campitura=7|"},
    {"TipoSuperficie", "Predefiniti", "Text1", "Spessore mm.", "0,8", "SpesCont=0,80"},
    // The picture fill: the new object names the picture chosen (a red one) by its number.
    {"TipoSuperficie", "Predefiniti", "List2", "Tipo Campitura", nullptr, "Campitura=8|hBrush=*"},
    // Texts and extended texts. Ticked, the opaque backing takes the colour the dialog shows
    // beside it, light green until another is chosen.
    {"TipoTesto", "Predefiniti", "Check1", "Sfondo Opaco", nullptr, "Opaco={vero}|ColoreOpaco=65280"},
    // The backing's colour, available once the box is ticked.
    {"TipoTesto", "Predefiniti", "Command4", "----", nullptr, "ColoreOpaco=3448850"},
    // A new text writes its size with two decimals, its colour grouped and its flags as
    // regional words ("Vero"), which the key reader reads as "True".
    {"TipoTesto", "Predefiniti", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=16,00|Col=3.448.850|Grassetto=True|Corsivo=False|Sottolineato=True|Barrato=False"},
    // Dimension lines: the list's next symbol after the built-in one, the rings.
    {"TipoQuota", "Predefiniti", "ListView1", "Stile", nullptr, "Simbolo=Anelli"},
    // A size with decimals reaches the new dimension line whole.
    {"TipoQuota", "Predefiniti", "Text1", "Dimensioni Simbolo", "2,5", "DimSimbolo=2,5"},
    {"TipoQuota", "Predefiniti", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=14,00|Col=3.448.850|Grassetto=True|Corsivo=False|Sottolineato=True|Barrato=False"},
    {"TipoQuota", "Predefiniti", "Command4", "Colore Linea", nullptr, "ColLinea=3448850"},
    // Text boxes.
    {"TipoModulo_CasellaTesto", "Predefiniti", "Text2", "Angolo", "30", "Angolo=30"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Text1", "nCar", "3", "NCar=3"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Text8", "sCar", "4", "SpaceCar=4"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Toolbar1_1", "Allineamento: a Sinistra", nullptr,
     "Allineamento=Sinistra"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Toolbar1_2", "Allineamento: al Centro", nullptr,
     "Allineamento=Centro"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Toolbar1_3", "Allineamento: a Destra", nullptr,
     "Allineamento=Destra"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Check2_1", "Bordi", nullptr, "BordoSup={uno}"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Check2_2", "Bordi", nullptr, "BordoInf={uno}"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Check2_3", "Bordi", nullptr, "BordoSx={uno}"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Check2_4", "Bordi", nullptr, "BordoDx={uno}"},
    // Ticked, the backing takes the colour the dialog holds while no backing is set, light green.
    {"TipoModulo_CasellaTesto", "Predefiniti", "Check1", "Sfondo Opaco", nullptr, "Opaco={vero}|ColoreOpaco=65280"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Command4", "----", nullptr, "ColoreOpaco=3448850"},
    {"TipoModulo_CasellaTesto", "Predefiniti", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=16,00|Col=3.448.850|Grassetto=True|Corsivo=False|Sottolineato=True|Barrato=False"},
    // ---- end of the default styles

    // The text dialog and its layouts.
    {"TipoTesto", "", "Text3", "Pos. X", "47,5", "x1=47,5"},
    {"TipoTesto", "", "Text4", "Y", "47,5", "y1=47,5"},
    {"TipoTesto", "", "Text2", "Angolo Rotazione", "30", "Angolo=30"},
    {"TipoTesto", "Testo Esteso", "Text2", "Interlinea mm.", "8", "Interlinea=8"},
    {"TipoTesto", "", "Text8", "NCar", "5", "NCar=5"},
    {"TipoTesto", "Testo", "Text1", "", "Nuovo testo", "Testo=Nuovo testo"},
    {"TipoTesto", "Testo Esteso", "Text9", "", "Nuovo testo", "Testo=Nuovo testo"},
    {"TipoTesto", "IdCarcassa", "Text1", "", "2,5", "NCaratteri=(2,5)"},
    {"TipoTesto", "Immagine", "Text1", "", "{file}", "Percorso={file}"},
    {"TipoTesto", "Immagine", "Command5", "Sfoglia", nullptr, "Percorso={file}"},
    {"TipoTesto", "", "Text5", "L", "35", "L=35"},
    {"TipoTesto", "", "Text6", "H", "20", "H=20"},
    {"TipoTesto", "Immagine Prodotto", "Text7", "N.Img.", "2", "N=2", false},
    {"TipoTesto", "Campo Colonna", "Text3", "X1", "30", "x1=30"},
    {"TipoTesto", "Campo Colonna", "Text4", "X2", "150", "x2=150", false}, // the column's text starts at X1
    {"TipoTesto", "Campo Colonna", "Text5", "Yin", "47,5", "Y=47,5"},
    {"TipoTesto", "Campo Colonna", "Text6", "DX", "5", "DX=5"},
    {"TipoTesto", "Campo Colonna", "Text7", "NCar", "3", "NCar=3"},
    {"TipoTesto", "Array Etichette", "Text3", "NX", "2", "NX=2"},
    {"TipoTesto", "Array Etichette", "Text4", "DX", "55", "DX=55"},
    {"TipoTesto", "Array Etichette", "Text5", "NY", "3", "NY=3"},
    {"TipoTesto", "Array Etichette", "Text6", "DY", "45", "DY=45"},
    {"TipoTesto", "", "Combo1", "Campi*", nullptr, "Campo={s}"},
    {"TipoTesto", "Campo Colonna", "Combo1", "Campo Documento", nullptr, "Campo={s}"},
    {"TipoTesto", "Data Stampa", "Combo1", "Formato Data", nullptr, "Formato={s}|NCar=*", false}, // read by no renderer
    {"TipoTesto", "", "Combo2", "Aliquote IVA", nullptr, "IVA={s}"},
    {"TipoTesto", "", "Check1", "Sfondo Opaco", nullptr, "Opaco={vero}|ColoreOpaco=*"},
    {"TipoTesto", "", "Command3", "Carattere", nullptr, Carattere},
    // The totals write their colour grouped, as they always did.
    {"TipoTesto", "Riepilogo Imponibile IVA", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=*|Col=3.448.850|Grassetto=*"},
    {"TipoTesto", "Riepilogo Imposta x AliquotaIVA", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=*|Col=3.448.850|Grassetto=*"},
    // The line dialog.
    {"TipoLinea", "", "picture1_0", "Trasparente", nullptr, "TipoCont=5"},
    {"TipoLinea", "", "picture1_1", "Linea Continua", nullptr, "TipoCont=0"},
    {"TipoLinea", "", "picture1_2", "Tratteggiato", nullptr, "TipoCont=1"},
    {"TipoLinea", "", "picture1_3", "Punteggiato", nullptr, "TipoCont=2"},
    {"TipoLinea", "", "picture1_4", "Tratto-Punto", nullptr, "TipoCont=3"},
    {"TipoLinea", "", "picture1_5", "Tratto-Punto-Punto", nullptr, "TipoCont=4"},
    {"TipoLinea", "", "Command4", "Colore Linea", nullptr, "Col=3448850"},
    {"TipoLinea", "", "Text1", "Spessore: mm.", "0,8", "SpesCont=0,8"},
    {"TipoLinea", "Linea", "Text5", "Dal Punto X1", "47,5", "x1=47,5"},
    {"TipoLinea", "Arco", "Text5", "Punto Iniziale X1", "47,5", "x1=47,5"},
    {"TipoLinea", "", "Text6", "Y1", "47,5", "y1=47,5"},
    {"TipoLinea", "Linea", "Text2", "Al Punto X2", "47,5", "x2=47,5"},
    {"TipoLinea", "Arco", "Text2", "Punto Finale X2", "47,5", "x2=47,5"},
    {"TipoLinea", "", "Text3", "Y2", "47,5", "y2=47,5"},
    {"TipoLinea", "", "Text7", "3° Punto X3", "150", "x3=150"},
    {"TipoLinea", "", "Text8", "Y3", "20", "y3=20"},
    {"TipoLinea", "", "Text13", "N° Righe x Pagina", "8", "NRighexPagina=8", false}, // rows of a document body
    {"TipoLinea", "", "Text12", "Altezza Righe (mm.)", "9", "Altezza=9", false},
    {"TipoLinea", "", "Check1", "Linee Verticali", nullptr, "Linee Verticali={si}", false},
    {"TipoLinea", "", "Check2", "Linee Orizzontali", nullptr, "Linee Orizzontali={si}", false},
    // The X column: the second row chosen, "Modifica", the point (5; 5). The Y column: a row
    // chosen sets nothing.
    {"TipoLinea", "", "List1_0", "Coordinate Vertici Polilinea", nullptr, "x2=5,000|y2=5,000"},
    {"TipoLinea", "", "List1_1", "Coordinate Vertici Polilinea", nullptr, ""},
    {"TipoLinea", "", "Command6", "Inserisci", nullptr, "nVert=*|x*=*|y*=*"},
    // The surface dialog.
    {"TipoSuperficie", "", "picture1_0", "Trasparente", nullptr, "TipoCont=5"},
    {"TipoSuperficie", "", "picture1_1", "Linea Continua", nullptr, "TipoCont=0"},
    {"TipoSuperficie", "", "picture1_2", "Tratteggiato", nullptr, "TipoCont=1"},
    {"TipoSuperficie", "", "picture1_3", "Punteggiato", nullptr, "TipoCont=2"},
    {"TipoSuperficie", "", "picture1_4", "Tratto-Punto", nullptr, "TipoCont=3"},
    {"TipoSuperficie", "", "picture1_5", "Tratto-Punto-Punto", nullptr, "TipoCont=4"},
    {"TipoSuperficie", "", "Command4", "Colore Contorno", nullptr, "Col=3448850"},
    {"TipoSuperficie", "", "Command5", "Colore Campitura", nullptr, "ColCamp=3448850", true, nullptr, "|Campitura=7|"},
    {"TipoSuperficie", "", "Text1", "Spessore mm.", "0,8", "SpesCont=0,8"},
    {"TipoSuperficie", "", "List2", "Tipo Campitura", nullptr, "Campitura={s}|ColCamp=*|hBrush=*"},
    {"TipoSuperficie", "Cerchio", "List1_0", "Coordinate Centro e Raggio", nullptr, "x2=*"}, // the radius: 5
    {"TipoSuperficie", "Cerchio", "List1_1", "Coordinate Centro e Raggio", nullptr, ""},
    {"TipoSuperficie", "", "List1_0", "Coordinate Vertici", nullptr, "x2=5,000|y2=5,000"},
    {"TipoSuperficie", "", "List1_1", "Coordinate Vertici", nullptr, ""},
    // The samples hold four vertices or more: a fifth is refused, as for any kind.
    {"TipoSuperficie", "", "Command6", "Inserisci", nullptr, "", true, "Impossibile inserire più di 4 vertici"},
    // "Inserisci" > "Oggetto Disegno": a new object's vertices typed one by one, the last
    // row typed stays chosen, so the list's buttons act on it ("Inserisci" after it).
    {"TipoLinea", "Inserisci Polilinea", "Command6", "Inserisci", nullptr, "nVert=4|x4=5,000|y4=5,000"},
    {"TipoLinea", "Inserisci Polilinea", "Command3", "Modifica", nullptr, "x3=5,000|y3=5,000"},
    {"TipoLinea", "Inserisci Polilinea", "Command7", "Elimina", nullptr, "nVert=2|x*=*|y*=*"},
    {"TipoSuperficie", "Inserisci Superficie", "Command6", "Inserisci", nullptr, "nVert=4|x4=5,000|y4=5,000"},
    {"TipoSuperficie", "Inserisci Superficie", "Command3", "Modifica", nullptr, "x3=5,000|y3=5,000"},
    {"TipoSuperficie", "Inserisci Superficie", "Command7", "Elimina", nullptr, "nVert=2|x*=*|y*=*"},
    {"TipoSuperficie", "Inserisci Rettangolo", "Command3", "Modifica", nullptr, "x4=5,000|y4=5,000"},
    // Three corners left: OK refuses the rectangle, nothing is placed.
    {"TipoSuperficie", "Inserisci Rettangolo", "Command7", "Elimina", nullptr, "", true,
     "Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"},
    // The radius row, typed last, stays chosen: the radius becomes 5.
    {"TipoSuperficie", "Inserisci Cerchio", "Command3", "Modifica", nullptr, "x2=55,000"},
    // The dimension-line dialog.
    {"TipoQuota", "", "Text5", "Dal Punto X1", "47,5", "x1=47,5|Quota=*"},
    {"TipoQuota", "", "Text6", "Y1", "47,5", "y1=47,5|Quota=*"},
    {"TipoQuota", "", "Text2", "Al Punto X2", "147,5", "x2=147,5|Quota=*"},
    {"TipoQuota", "", "Text3", "Y2", "47,5", "y2=47,5|Quota=*"},
    {"TipoQuota", "", "Text7", "Quota (*", "45", "Quota=45,00"},
    {"TipoQuota", "", "ListView1", "Stile", nullptr, "Simbolo={simbolo}"},
    {"TipoQuota", "", "Text1", "Dimensioni Simbolo", "3", "DimSimbolo=3"},
    {"TipoQuota", "", "Text4", "Angolo Quota", "30", "AngoloQuota=30"},
    {"TipoQuota", "", "Command3", "Carattere", nullptr, Carattere},
    // One colour for the line and its value: the chooser is one.
    {"TipoQuota", "", "Command4", "Colore Linea", nullptr, "ColLinea=3448850|Col=*"},
    // The text-box dialog.
    {"TipoModulo_CasellaTesto", "", "Combo1", "Tabella", "Fornitore", "Tabella=Fornitore", false},
    {"TipoModulo_CasellaTesto", "", "Combo2", "Campo", "Indirizzo", "Campo=Indirizzo", false},
    {"TipoModulo_CasellaTesto", "", "Text7", "Valore*", "Nuovo testo", "Valore=Nuovo testo"},
    {"TipoModulo_CasellaTesto", "", "Text3", "Pos. X", "47,5", "x1=47,5"},
    {"TipoModulo_CasellaTesto", "", "Text4", "Y", "47,5", "y1=47,5"},
    {"TipoModulo_CasellaTesto", "", "Text5", "L", "35", "L=35"},
    {"TipoModulo_CasellaTesto", "", "Text6", "H", "20", "H=20"},
    {"TipoModulo_CasellaTesto", "", "Text2", "Angolo", "30", "Angolo=30"},
    {"TipoModulo_CasellaTesto", "", "Text1", "nCar", "3", "NCar=3"},
    {"TipoModulo_CasellaTesto", "", "Text8", "sCar", "4", "SpaceCar=4"},
    {"TipoModulo_CasellaTesto", "", "Toolbar1_1", "Allineamento: a Sinistra", nullptr, "Allineamento=Sinistra"},
    {"TipoModulo_CasellaTesto", "", "Toolbar1_2", "Allineamento: al Centro", nullptr, "Allineamento=Centro"},
    {"TipoModulo_CasellaTesto", "", "Toolbar1_3", "Allineamento: a Destra", nullptr, "Allineamento=Destra"},
    {"TipoModulo_CasellaTesto", "", "Check2_1", "Bordi", nullptr, "BordoSup={uno}"},
    {"TipoModulo_CasellaTesto", "", "Check2_2", "Bordi", nullptr, "BordoInf={uno}"},
    {"TipoModulo_CasellaTesto", "", "Check2_3", "Bordi", nullptr, "BordoSx={uno}"},
    {"TipoModulo_CasellaTesto", "", "Check2_4", "Bordi", nullptr, "BordoDx={uno}"},
    {"TipoModulo_CasellaTesto", "", "Check1", "Sfondo Opaco", nullptr, "Opaco={vero}|ColoreOpaco=*"},
    {"TipoModulo_CasellaTesto", "", "Command4", "----", nullptr, "ColoreOpaco=3448850"},
    {"TipoModulo_CasellaTesto", "", "Command3", "Carattere", nullptr,
     "Carattere=DejaVu Serif|Altezza=*|Col=3.448.850|Grassetto=*"},
    // The barcode dialog.
    {"TipoCodBarre", "", "Text3", "Pos. X", "47,5", "x1=47,5"},
    {"TipoCodBarre", "", "Text4", "Y", "47,5", "y1=47,5"},
    {"TipoCodBarre", "", "Text2", "Angolo Rotazione", "30", "Angolo=30"},
    // The samples' codes have 12 digits: a count of 12 takes them all, a shorter one makes no code.
    {"TipoCodBarre", "", "Text8", "NCar", "12", "NCar=12", false},
    // The blank type prints the digits as characters: a type the 12 digits fit.
    {"TipoCodBarre", "", "Combo2", "Tipo Codice", " ", "TipoCodice={s}"},
    {"TipoCodBarre", "", "Combo1", "Campi Documento", nullptr, "Campo={s}"},
    {"TipoCodBarre", "", "Text1", "Tipo Codice", "4006381333931", ""}, // the example's digits, never stored
    {"TipoCodBarre", "", "Command3", "Carattere", nullptr, "Carattere=DejaVu Serif|Altezza=*|Col=3448850|Grassetto=*"},
    // The model-object list's insertions. A new total's rate box starts empty: a rate is typed.
    {"TipoTesto", "Riepilogo Imponibile IVA", "Combo2", "Aliquote IVA", "4", "IVA=4"},
    {"TipoTesto", "Riepilogo Imposta x AliquotaIVA", "Combo2", "Aliquote IVA", "4", "IVA=4"},
    // The background's colour, chosen with "Sfondo Opaco" ticked (the button is disabled otherwise).
    {"TipoTesto", "", "Command4", "----", nullptr, "Opaco=True|ColoreOpaco=3448850"},
    // A new label array starts two by two: three across is a change.
    {"TipoTesto", "Inserisci Array Etichette", "Text3", "NX", "3", "NX=3"},
};

const Riga *RigaDi(const QString &dialogo, const QString &tipo, const QString &controllo)
{
    const Riga *generica = nullptr;
    for (const Riga &r : righe)
        if (dialogo == QLatin1String(r.dialogo) && controllo == QLatin1String(r.controllo)) {
            if (tipo == QString::fromUtf8(r.tipo))
                return &r;
            if (!*r.tipo && !generica)
                generica = &r;
        }
    return generica;
}

} // namespace
