// The snow and wind rows of the load window against the project's values they are
// computed with: a row is registered only while its own parameters, at those values, give
// it.
#include "AnalisiCarichi.h"

#include <QRegularExpression>
#include <QStringList>

#include "NumeroTesto.h"
#include "platform/Regionale.h"

using Regionale::Format;
using Regionale::TestoNumero;

namespace {

using V = ValoreNeveVento::Valore;

const ValoreNeveVento Valori[] = {
    {V::Altitudine, "Altezza sul Livello del Mare", "m", true, true},
    {V::Inclinazione, "Inclinazione del solaio", "°", true, false},
};

// The value a row was computed with, as the boxes keep it; empty when not known.
QString ValoreDelCalcolo(V v, bool neve, const BoxCarichi &b)
{
    if (v == V::Inclinazione)
        return neve ? b.inclinazioneNeve : QString();
    return neve ? b.altitudineNeve : b.altitudineVento;
}

bool Stesso(const QString &testo, float valore)
{
    const auto v = NumeroTesto(testo);
    return v && *v == valore;
}

// A load as the load window writes a fresh one.
QString DueDecimali(float v)
{
    return Format(v, QStringLiteral("##0.00"));
}

// A row value stands for a computed one when it is that value, to the two decimals the
// computation gives (a registered or read value may hold more digits of it).
bool StessoCarico(const QString &riga, const QString &calcolato)
{
    const auto v = NumeroTesto(riga);
    return v && DueDecimali(*v) == calcolato;
}

// Descriptions written before a negative factor was put in parentheses ("·-0,60") read as
// they are written now ("·(-0,60)").
QString FormulaAttuale(QString descrizione)
{
    static const QRegularExpression negativo(QStringLiteral("·(-[0-9][0-9.,]*)"));
    return descrizione.replace(negativo, QStringLiteral("·(\\1)"));
}

QString ConUnita(const QString &numero, const char *unita)
{
    const QString u = QString::fromUtf8(unita);
    return numero + (u == QStringLiteral("°") ? QString() : QStringLiteral(" ")) + u;
}

CaricoSuperato Superato(bool neve, const BoxCarichi &b, const ModOrvantoSL &p, const QString &riga,
                        const QString &ricalcolato)
{
    CaricoSuperato s;
    s.neve = neve;
    const QString carico = neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da vento");
    s.titolo = neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da Vento");
    QStringList cambiati, attuali;
    for (const ValoreNeveVento &v : ValoriNeveVentoDalProgetto()) {
        if (!(neve ? v.neve : v.vento))
            continue;
        const float ora = ValoreDaRegistrare(v.valore, b, p);
        const QString prima = ValoreDelCalcolo(v.valore, neve, b);
        const QString nome = QString::fromUtf8(v.nome);
        attuali << nome + QStringLiteral(" = ") + ConUnita(TestoNumero(ora), v.unita);
        if (!prima.isEmpty() && !Stesso(prima, ora))
            cambiati << nome + QStringLiteral(": calcolato con ") + ConUnita(prima.trimmed(), v.unita)
                    + QStringLiteral(", ora ") + ConUnita(TestoNumero(ora), v.unita);
    }
    s.messaggio = QStringLiteral("Il ") + carico + QStringLiteral(" mostrato (") + riga
        + QStringLiteral(" kN/m²) non è quello che danno i suoi parametri con i valori del progetto");
    if (!cambiati.isEmpty())
        s.messaggio += QStringLiteral(":\n- ") + cambiati.join(QStringLiteral(";\n- ")) + QLatin1Char('.');
    else
        s.messaggio += QStringLiteral(" (") + attuali.join(QStringLiteral("; "))
            + QStringLiteral("): è stato calcolato con altri valori, o letto da un File di Analisi che non li "
                             "contiene.");
    if (!ricalcolato.isEmpty())
        s.messaggio += QStringLiteral("\nCon i valori del progetto il ") + carico + QStringLiteral(" è ")
            + ricalcolato + QStringLiteral(" kN/m².");
    s.messaggio += QStringLiteral("\n\nRicalcolare il ") + carico
        + QStringLiteral(" con il pulsante \"*\" (o escluderlo) prima di registrare: l'Analisi dei Carichi non è "
                         "stata registrata.");
    return s;
}

} // namespace

std::span<const ValoreNeveVento> ValoriNeveVentoDalProgetto()
{
    return Valori;
}

float ValoreDaRegistrare(ValoreNeveVento::Valore v, const BoxCarichi &b, const ModOrvantoSL &p)
{
    if (v == V::Inclinazione)
        return p.InclinazioneSolaio;
    // "Registra" records the snow box's altitude with the snow load.
    return b.neveInclusa ? NumeroOZero(b.altitudine) : p.Hsl;
}

RisultatoNeve NeveAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p)
{
    FinestraNeve f;
    f.zona = ZonaNeveDaCodice(b.zonaNeve);
    f.altitudine = TestoNumero(ValoreDaRegistrare(V::Altitudine, b, p));
    f.esposizione = b.esposizioneNeve;
    f.coefficienteTermico = b.coefficienteTermico;
    f.inclinazione = TestoNumero(ValoreDaRegistrare(V::Inclinazione, b, p));
    f.dueFalde = InteroTesto(b.falde) == qint16(2);
    // The parapet as "Registra" reads it.
    f.parapetto = b.parapettoSiNo == QLatin1String("SI") || InteroTesto(b.parapettoSiNo) == qint16(1);
    const FormaNeve forma = DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde);
    const auto mu = NumeroTesto(b.coefficienteForma);
    const bool stessaInclinazione = Stesso(b.inclinazioneNeve, p.InclinazioneSolaio);
    const bool coefficienteDellInclinazione =
        b.inclinazioneNeve.isEmpty() && mu && Format(*mu, QStringLiteral("#0.00")) == forma.coefficienteForma;
    f.coefficienteForma = stessaInclinazione || coefficienteDellInclinazione ? b.coefficienteForma : forma.coefficienteForma;
    return Calcola_qs(f);
}

RisultatoVento VentoAiValoriDelProgetto(const BoxCarichi &b, const ModOrvantoSL &p)
{
    return Calcola_P(FinestraVentoDaBox(b, ValoreDaRegistrare(V::Altitudine, b, p)));
}

std::optional<CaricoSuperato> CaricoNeveVentoSuperato(const BoxCarichi &b, const ModOrvantoSL &p)
{
    // A row whose values are known: computed with other ones, or not the computation of
    // its parameters (its description line, which holds every factor). One read from a
    // file, whose values are not known, must also be the load its parameters give. A row
    // registered earlier keeps its value, which may hold more digits than a computation.
    const auto cambiato = [&b, &p](bool neve) {
        bool noti = true;
        for (const ValoreNeveVento &v : ValoriNeveVentoDalProgetto()) {
            if (!(neve ? v.neve : v.vento))
                continue;
            const QString prima = ValoreDelCalcolo(v.valore, neve, b);
            if (prima.isEmpty())
                noti = false;
            else if (!Stesso(prima, ValoreDaRegistrare(v.valore, b, p)))
                return std::optional<bool>(true);
        }
        return noti ? std::optional<bool>(false) : std::nullopt;
    };
    if (b.neveInclusa) {
        const RisultatoNeve r = NeveAiValoriDelProgetto(b, p);
        const auto c = cambiato(true);
        if ((c && *c) || !r.calcolato || r.descrizione != b.descrizioneNeve
            || (!c && !StessoCarico(b.caricoNeve, r.testoQs)))
            return Superato(true, b, p, b.caricoNeve, r.calcolato ? r.testoQs : QString());
    }
    if (b.ventoIncluso) {
        const RisultatoVento r = VentoAiValoriDelProgetto(b, p);
        const auto c = cambiato(false);
        if ((c && *c) || !r.completo || r.descrizione != FormulaAttuale(b.descrizioneVento)
            || (!c && !StessoCarico(b.caricoVento, r.testoP)))
            return Superato(false, b, p, b.caricoVento, r.completo ? r.testoP : QString());
    }
    return std::nullopt;
}
