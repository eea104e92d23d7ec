// Geometry chapter.
#include <QRegularExpression>
#include <cmath>

#include "CapitoliRelazione.h"
#include "ScritturaRelazione.h"
#include "core/ModOrvantoSL.h"

// Writes the geometry chapter from the project data: the span, slope and spacing, then the main
// beams' section and steel with their properties, then the two characteristic strengths. It always
// returns true.
bool Scrivi_Relazione_CaratteristicheGeometriche(ScritturaRelazione &w, const ModOrvantoSL &p)
{
    const QString mm = QStringLiteral("@@@@@@@@@@ mm");
    const QString cm3 = QStringLiteral("@@@@@@@@@@ cm³");
    const QString Nmm2 = QStringLiteral("@@@@@@@@@@ N/mm²");
    const QString f = QStringLiteral("###0.00");

    w.titoloCapitolo(QStringLiteral("CARATTERISTICHE GEOMETRICHE"));
    w.rigaValore(QStringLiteral("        Luce Solaio           L ="), p.LuceSolaio, QStringLiteral("@@@@@@@@@@ m"));
    w.pezzo(QStringLiteral("        Inclinazione solaio   "));
    // The alpha has to be drawn in "Symbol" by greca, so the label is split into three parts: the
    // text before it, the letter, and the rest of the line written with riga.
    w.greca(QLatin1Char('a'));
    w.riga(QStringLiteral(" =") + ScritturaRelazione::campo(p.InclinazioneSolaio, f, QStringLiteral("@@@@@@@@@@ °")));
    w.rigaValore(QStringLiteral("        Interasse Profili     i ="), p.InterasseProfili,
                 QStringLiteral("@@@@@@@@@@ cm"));
    w.riga();

    // The archive's steels are named "Acciaio S275 - ...": the word is not said twice.
    const QString acciaio = p.NomeAcciaio.trimmed();
    // Built once as a static. It matches "acciaio" as a whole word at the start of the trimmed
    // name, ignoring case. For example, "Acciaio S275 - x" prints ", in Acciaio S275 - x)", and
    // "S275" also prints ", in Acciaio S275)".
    static const QRegularExpression giaDetto(QStringLiteral("^acciaio\\b"), QRegularExpression::CaseInsensitiveOption);
    w.riga(QStringLiteral("     TRAVI PRINCIPALI - (Sezione ") + p.NomeSezione.trimmed()
           + (giaDetto.match(acciaio).hasMatch() ? QStringLiteral(", in ") : QStringLiteral(", in Acciaio ")) + acciaio
           + QLatin1Char(')'));
    w.rigaValore(QStringLiteral("        Altezza               h ="), p.AltezzaProfilo, mm);
    w.rigaValore(QStringLiteral("        Base                  b ="), p.BaseProfilo, mm);
    w.rigaValore(QStringLiteral("        Spessore Anima       tw ="), p.SpessoreAnima, mm);
    w.rigaValore(QStringLiteral("        Spessore Ali         tf ="), p.SpessoreAli, mm);
    w.rigaValore(QStringLiteral("        Area trasversale      A ="), p.AreaSezione, QStringLiteral("@@@@@@@@@@ cm²"));
    w.rigaValore(QStringLiteral("        Peso Specifico        P ="), p.PesoProfilo,
                 QStringLiteral("@@@@@@@@@@ daN/m"));
    // Writes the label and the value with unit "cm" through pezzo, then a raised 4 with apice. The
    // line feed travels inside that raised text, so the unit reads cm⁴ without a separate riga.
    auto inerzia = [&](const QString &etichetta, float valore) {
        w.pezzo(etichetta + ScritturaRelazione::campo(valore, f, QStringLiteral("@@@@@@@@@@ cm")));
        w.apice(QStringLiteral("4\n"));
    };
    inerzia(QStringLiteral("        Momento d'Inerzia     Iy="), p.InerziaY);
    w.rigaValore(QStringLiteral("        Modulo resistente     Wy="), p.ModResY, cm3);
    // The second moment and modulus about z are printed only for a sloped floor. With zero slope
    // only the y axis is listed.
    if (p.InclinazioneSolaio != 0) {
        inerzia(QStringLiteral("        Momento d'Inerzia     Iz="), p.InerziaZ);
        w.rigaValore(QStringLiteral("        Modulo resistente     Wz="), p.ModResZ, cm3);
    }
    w.rigaValore(QStringLiteral("        Modulo Elastico       E ="), p.ModuloElastico, Nmm2);

    w.pezzo(QStringLiteral("        Resist. Flessione   F"));
    // This subscript stays at size 10, lowered, while the other chapters use size 8.
    w.pedice(QStringLiteral("y,k"), 10);
    w.riga(QStringLiteral("=") + ScritturaRelazione::campo(p.Fyk, f, Nmm2));
    w.pezzo(QStringLiteral("        Resist. Taglio      F"));
    w.pedice(QStringLiteral("v,k"), 10);
    // Shear strength is Fyk/√3, computed in double. For example, Fyk = 275 gives 158,77 N/mm².
    w.riga(QStringLiteral("=") + ScritturaRelazione::campo(double(p.Fyk) / std::sqrt(3.0), f, Nmm2));
    w.riga();
    return true;
}
