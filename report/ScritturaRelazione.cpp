// How every chapter of the calculation report writes: at the caret of the box, one line
// feed per line, body text "Courier New" 10 in black with columns made of blanks.
#include "ScritturaRelazione.h"

#include <cfloat>
#include <cmath>

#include "MotoreVerifica.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

namespace {
const QString CourierNew = QStringLiteral("Courier New");
const QString Normale = QStringLiteral("Normale");
} // namespace

void ScritturaRelazione::carattere(const QString &font, double dimensione, const QString &stile, int colore)
{
    MotoreVerifica::ImpostaCarattere(m_box, font, dimensione, stile, colore);
}

void ScritturaRelazione::stile(const QString &parola, int colore)
{
    carattere(CourierNew, 10, parola, colore);
}

void ScritturaRelazione::pezzo(const QString &testo)
{
    m_box.setSelFontSize(10);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelText(testo);
}

void ScritturaRelazione::riga(const QString &testo)
{
    pezzo(testo + QLatin1Char('\n'));
}

void ScritturaRelazione::titoloCapitolo(const QString &titolo)
{
    stile(Normale);
    m_box.setSelText(QStringLiteral("     "));
    stile(QStringLiteral("SottolineatoGrassetto"));
    m_box.setSelText(titolo + QLatin1Char('\n'));
    stile(Normale);
    m_box.setSelText(QStringLiteral("\n"));
}

void ScritturaRelazione::sottotitolo(const QString &testo, bool fineSottolineata)
{
    pezzo(QStringLiteral("     "));
    stile(QStringLiteral("Sottolineato"));
    m_box.setSelText(fineSottolineata ? testo + QLatin1Char('\n') : testo);
    stile(Normale);
    if (!fineSottolineata)
        pezzo(QStringLiteral("\n"));
}

// A value that is not finite (the data overflowed the calculation) has no number to show
// and reads "n.s.", never a number.
QString ScritturaRelazione::campo(double valore, const QString &formato, const QString &allineamento)
{
    return Regionale::FormatTesto(std::isfinite(valore) ? Regionale::Format(valore, formato) : QStringLiteral("n.s."),
                                  allineamento);
}

QString ScritturaRelazione::campo(float valore, const QString &formato, const QString &allineamento)
{
    return campo(double(valore), formato, allineamento);
}

void ScritturaRelazione::rigaValore(const QString &etichetta, float valore, const QString &allineamento,
                                    const QString &formato)
{
    riga(etichetta + campo(valore, formato, allineamento));
}

void ScritturaRelazione::greca(QChar lettera)
{
    carattere(QStringLiteral("Symbol"), 10, Normale, 0);
    m_box.setSelText(QString(lettera));
    carattere(CourierNew, 10, Normale, 0);
}

void ScritturaRelazione::apice(const QString &testo, double dimensione)
{
    m_box.setSelFontSize(dimensione);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelCharOffset(45);
    m_box.setSelText(testo);
    m_box.setSelFontSize(10);
    m_box.setSelCharOffset(0);
}

void ScritturaRelazione::pedice(const QString &testo, double dimensione)
{
    m_box.setSelFontSize(dimensione);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelCharOffset(-40);
    m_box.setSelText(testo);
    m_box.setSelFontSize(10);
    m_box.setSelCharOffset(0);
}

QString TestoDivisore(double divisore, const QString &formato)
{
    if (!(std::fabs(divisore) <= FLT_MAX))
        return Regionale::Format(divisore, QStringLiteral("Scientific"));
    return Regionale::Format(divisore, formato);
}
