// The snow window's altitude has its own check and words, but reads its box as every box is
// read: a point groups thousands only, so a pasted "0.9" is refused as no number (with the
// check's message, never an empty one), and "1.500" is fifteen hundred metres.
#include <gtest/gtest.h>

#include "core/CaricoNeve.h"

TEST(AltitudineNeveCasella, ReadAsEveryBoxIsRead)
{
    const QString malformata = QStringLiteral("Inserire Altezza Livello Mare con formato numerico corretto.");
    const struct
    {
        const char *testo;
        ControlloAltitudine::Esito esito;
        float valore;
    } casi[] = {
        {"0.9", ControlloAltitudine::Esito::NonNumerica, 0},
        {"4.5", ControlloAltitudine::Esito::NonNumerica, 0},
        {"1.00", ControlloAltitudine::Esito::NonNumerica, 0},
        {"1.500", ControlloAltitudine::Esito::Valida, 1500},
        {"1.049,5", ControlloAltitudine::Esito::Valida, 1049.5f},
        {"0,9", ControlloAltitudine::Esito::Valida, 0.9f},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        const ControlloAltitudine k = ControllaAltitudineNeve(QString::fromLatin1(c.testo));
        EXPECT_EQ(k.esito, c.esito);
        if (c.esito == ControlloAltitudine::Esito::Valida) {
            EXPECT_FLOAT_EQ(k.valore, c.valore);
            EXPECT_TRUE(k.messaggio.isEmpty());
        } else {
            EXPECT_EQ(k.messaggio, malformata);
        }
    }
}
