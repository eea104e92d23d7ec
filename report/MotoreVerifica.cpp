#include "MotoreVerifica.h"

#include <utility>

#include "core/CalcoloCarichi.h"
#include "core/Frecce.h"
#include "core/ModOrvantoSL.h"
#include "core/ScritturaVerifiche.h"
#include "core/VerificheSLU.h"

namespace {

// The engine still reads and writes the program-wide record: lend it the report's record
// for one call and give the program's back afterwards, whatever the call did.
class RecordInPrestito
{
public:
    RecordInPrestito(const ModOrvantoSL &p, RichTextBox *box)
        : m_salvato(std::move(Prog))
    {
        Prog = p;
        Prog.RtfRelazione = box;
    }
    ~RecordInPrestito() { Prog = std::move(m_salvato); }
    RecordInPrestito(const RecordInPrestito &) = delete;
    RecordInPrestito &operator=(const RecordInPrestito &) = delete;

    // Copies the engine's results back into `p`.
    void restituisci(ModOrvantoSL &p) const
    {
        RichTextBox *box = p.RtfRelazione;
        p = Prog;
        p.RtfRelazione = box;
    }

private:
    ModOrvantoSL m_salvato;
};

template <class F>
auto calcola(ModOrvantoSL &p, F f)
{
    RecordInPrestito prestito(p, nullptr);
    const auto esito = f();
    prestito.restituisci(p);
    return esito;
}

} // namespace

namespace MotoreVerifica {

void CarichiPermanenti(ModOrvantoSL &p)
{
    calcola(p, [] {
        ::CalcolaCarichiPermanenti();
        return true;
    });
}

void AzioniVariabili(ModOrvantoSL &p)
{
    calcola(p, [] {
        ::PreparaAzioniVariabili();
        return true;
    });
}

bool VerificheSLU(ModOrvantoSL &p)
{
    return calcola(p, [] { return ::CalcolaVerificheSLU(); });
}

bool ScriviVerificheSLU(const ModOrvantoSL &p, RichTextBox &box)
{
    RecordInPrestito prestito(p, &box);
    return ::ScriviVerificheSLU();
}

bool Frecce(ModOrvantoSL &p)
{
    return calcola(p, [] { return ::Calcola_Frecce(); });
}

void ScriviFrecce(const ModOrvantoSL &p, RichTextBox &box)
{
    RecordInPrestito prestito(p, &box);
    ::Scrivi_Relazione_Frecce();
}

bool ImpostaCarattere(RichTextBox &box, const QString &font, double dimensione, const QString &stile, int colore)
{
    // Only the target changes here; the style routine reads nothing else of the record.
    RichTextBox *prima = std::exchange(Prog.RtfRelazione, &box);
    const bool ok = ::ImpostaCarattere(font, dimensione, stile, colore);
    Prog.RtfRelazione = prima;
    return ok;
}

} // namespace MotoreVerifica
