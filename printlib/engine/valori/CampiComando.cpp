// A command string walked once and its keys looked up in place.
#include "CampiComando.h"

#include "IndiceComando.h"
#include "LimitiValori.h"

#include "platform/Regionale.h"

#include <limits>
#include <new>

namespace {

// "|x1=" as the key "x1"; a key with a bar or '=' inside is no simple key.
std::optional<QStringView> Chiave(QStringView chiave)
{
    const qsizetype n = chiave.size();
    // At least three characters, so "|=" with its empty key gives nothing, as does any text not
    // opening with a bar and closing with '='.
    if (n < 3 || chiave[0] != u'|' || chiave[n - 1] != u'=')
        return std::nullopt;
    // For "|x1=" (n = 4) this keeps the two characters between the bar and '=', "x1".
    const QStringView k = chiave.mid(1, n - 2);
    for (const QChar c : k)
        if (c == u'|' || c == u'=')
            return std::nullopt;
    return k;
}

} // namespace

CampiComando::CampiComando(const QString &specifica)
{
    // The index is built inside the fixed buffer; the assertion stops the build rather than let a
    // larger IndiceComando overrun the 640 bytes.
    static_assert(sizeof(IndiceComando) <= sizeof(m_spazio) && alignof(IndiceComando) <= alignof(std::max_align_t));
    new (m_spazio) IndiceComando(specifica);
}

CampiComando::~CampiComando()
{
    // Made with placement new, so it must be destroyed by hand; copying is deleted, so this runs
    // once per built index.
    Indice().~IndiceComando();
}

const IndiceComando &CampiComando::Indice() const
{
    // std::launder reaches the object placement new made in the buffer through a pointer cast from
    // its bytes.
    return *std::launder(reinterpret_cast<const IndiceComando *>(m_spazio));
}

const QString &CampiComando::Specifica() const
{
    return Indice().testo;
}

std::optional<double> CampiComando::Numero(QStringView chiave, int da) const
{
    const std::optional<QStringView> k = Chiave(chiave);
    if (!k)
        return std::nullopt;
    const IndiceComando &indice = Indice();
    // Only closed fields from `da` on are looked at; the first that matches wins and -1 means
    // none.
    const int campo = indice.Primo(*k, da, indice.Numero(), [&](int j) { return indice.Chiuso(j); });
    if (campo < 0)
        return 0.0; // as a null value
    const QStringView valore = QStringView(indice.testo).mid(indice.InizioValore(campo), indice.LunghezzaValore(campo));
    // An unreadable value gives nothing here, while a missing key gave 0.
    return NumeroLetto(valore);
}

std::optional<qint32> CampiComando::Intero(QStringView chiave, int da) const
{
    // Only values from just below -2147483648.5 up to under 2147483647.5 pass before rounding.
    const std::optional<double> v = Numero(chiave, da);
    // Range test before rounding to the integer type, as InteroChiave makes it.
    if (!v || *v < double(std::numeric_limits<qint32>::min()) - 0.5
        || *v >= double(std::numeric_limits<qint32>::max()) + 0.5)
        return std::nullopt;
    return qint32(Regionale::ArrotondaPari(*v));
}

QString CampiComando::Testo(QStringView chiave, int da) const
{
    const std::optional<QStringView> k = Chiave(chiave);
    if (!k)
        return QLatin1String("");
    const IndiceComando &indice = Indice();
    const int campo = indice.Primo(*k, da, indice.Numero(), [&](int j) { return indice.Chiuso(j); });
    if (campo < 0)
        return QLatin1String("");
    const QString valore = indice.Valore(campo);
    // A null value is given as an empty string; "Vero", "Falso" and the grouped white are
    // translated by ValoreComeLetto.
    return valore.isNull() ? QLatin1String("") : ValoreComeLetto(valore);
}

std::optional<bool> CampiComando::Booleano(QStringView chiave, int da) const
{
    const std::optional<QStringView> k = Chiave(chiave);
    // A key the index cannot answer reads False, not as unreadable.
    if (!k)
        return false;
    const IndiceComando &indice = Indice();
    if (indice.Primo(*k, da, indice.Numero(), [&](int j) { return indice.Chiuso(j); }) < 0)
        return false; // a missing value reads False
    // Testo looks the key up again; the value then reads True or False in any case, or as a
    // number, anything else giving nothing.
    return BooleanoValore(Testo(chiave, da));
}

QList<QPointF> CampiComando::PuntiPoligono(qint32 n, std::pair<QString, QString> *illeggibile) const
{
    return ::PuntiPoligono(Indice(), n, illeggibile);
}

qsizetype CampiComando::NumeroPuntiPoligono(qint32 n) const
{
    return ::NumeroPuntiPoligono(Indice(), n);
}

bool CampiComando::OltreILimiti(const LimitiDelTipo &limiti) const
{
    bool oltre = false;
    Indice().PerOgniCampo([&](QStringView chiave, QStringView valore) {
        // After the first field beyond the limits, later fields are still walked but no longer
        // tested.
        if (!oltre && limiti.Oltre(chiave, valore))
            oltre = true;
    });
    return oltre;
}

int CampiComando::Campo(QStringView chiave) const
{
    const IndiceComando &indice = Indice();
    // No closed test: an unclosed field counts here, unlike in the value readers.
    return indice.Primo(chiave, 1, indice.Numero(), [](int) { return true; });
}

qsizetype CampiComando::InizioCampo(int campo) const
{
    // For "|x1=5|" the value starts at 4 and the key "x1" is 2 long: 4 - 2 - 1 = 1, just past the
    // bar.
    return Indice().InizioValore(campo) - Indice().Chiave(campo).size() - 1;
}

qint64 CampiComando::Letti() const
{
    return Indice().testo.size() + Indice().LettiDopo();
}
