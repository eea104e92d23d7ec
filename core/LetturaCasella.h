#pragma once
// A number typed into an input box, read once and checked against the domain of the
// quantity it enters (DominiValori.h). LeggiCasella is the only way to a NumeroControllato:
// the calculations, the hand-over of a load and the registrations take that type, so a
// value that skipped the check does not compile.
//
// API:
//   class NumeroControllato { double valore(); float singolo(); }
//       a finite number within the domain it was read for
//   enum class SeVuota { Rifiutata, Zero }
//       what a blank box means: no number (refused as badly formed), or 0
//   enum class FormaNumero { Regionale, Punto }
//       the regional form (decimal comma; a point only groups the integer part's digits as
//       thousands are grouped: "1.000", "1.049,91"; "0.9", "4.5", "1.00" are no number), or the
//       point form with an optional exponent
//       ("10.5", "1E+50") in which some boxes show their value
//   class LetturaCasella
//       esito(): Letto, NonNumero or FuoriDominio; numero() when Letto; rifiuto() the
//       message otherwise; valoreLetto() the number read, also when FuoriDominio
//   LetturaCasella LeggiCasella(testo, nome, dominio, vuota, forma)
//       a text that is not a number, whole, is refused with MessaggioFormato(nome); a
//       number outside the domain (one too large for a double included) with
//       MessaggioFuoriLimiti(nome, dominio)
//   QString MessaggioFormato(nome): "Inserire <nome> con formato numerico corretto"

#include <QString>
#include <optional>

#include "core/DominiValori.h"

class LetturaCasella;
enum class SeVuota;
enum class FormaNumero;

class NumeroControllato
{
public:
    double valore() const { return m_valore; }
    float singolo() const { return float(m_valore); }
    friend bool operator==(const NumeroControllato &, const NumeroControllato &) = default;

private:
    explicit NumeroControllato(double valore) : m_valore(valore) {}
    double m_valore;
    friend class LetturaCasella;
    friend LetturaCasella LeggiCasella(const QString &, const QString &, const Dominio &, SeVuota, FormaNumero);
};
enum class SeVuota
{
    Rifiutata,
    Zero,
};

enum class FormaNumero
{
    Regionale,
    Punto,
};

class LetturaCasella
{
public:
    enum class Esito
    {
        Letto,
        NonNumero,
        FuoriDominio,
    };
    Esito esito() const { return m_esito; }
    bool letto() const { return m_esito == Esito::Letto; }
    explicit operator bool() const { return letto(); }
    // The checked number; only when letto().
    const NumeroControllato &numero() const { return *m_numero; }
    const NumeroControllato *operator->() const { return &*m_numero; }
    // The refusal, naming the box; empty when letto().
    const QString &rifiuto() const { return m_rifiuto; }
    // The number the text holds, within the domain or not; nothing when NonNumero.
    std::optional<double> valoreLetto() const { return m_letto; }

private:
    LetturaCasella() = default;
    Esito m_esito = Esito::NonNumero;
    std::optional<NumeroControllato> m_numero;
    std::optional<double> m_letto;
    QString m_rifiuto;
    friend LetturaCasella LeggiCasella(const QString &, const QString &, const Dominio &, SeVuota, FormaNumero);
};

LetturaCasella LeggiCasella(const QString &testo, const QString &nome, const Dominio &dominio,
                            SeVuota vuota = SeVuota::Rifiutata, FormaNumero forma = FormaNumero::Regionale);

QString MessaggioFormato(const QString &nome);
