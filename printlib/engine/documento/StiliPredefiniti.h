#pragma once
// The default styles that the designer stamps into new objects, grouped by the kinds
// they serve. A default-constructed record holds the built-in values.
//
// Colours are RGB values (red in the low byte); line types are TipoCont codes, fills
// Campitura codes. spes_contorno_Sup is in millimetres, spes_Linea in tenths of a
// millimetre, in every place these values are stored.

#include <QString>
#include <QtGlobal>

struct StiliPredefiniti
{
    // Surfaces, rectangles and circles.
    short tipo_contorno_Sup = 0;
    float spes_contorno_Sup = 0.0f;
    qint32 col_contorno_Sup = 0;
    short tipo_camp_Sup = 7; // no fill
    qint32 col_camp_Sup = 0;
    // The picture of the picture fill (8), by its registered number (0: none). Numbers live
    // as long as the library: neither the settings nor a template's header keep it.
    qint32 motivo_camp_Sup = 0;

    // Lines, polylines and arcs.
    short tipo_Linea = 0;
    float spes_Linea = 0.0f;
    qint32 col_Linea = 0;

    // Texts, extended texts and document fields.
    QString CarattereTesto_gen = QStringLiteral("Arial");
    qint32 DimensTesto_gen = 10;
    bool BoldTesto_gen = false;
    bool CorsivoTesto_gen = false;
    bool BarratoTesto_gen = false;
    bool SottolineatoTesto_gen = false;
    qint32 ColoreTesto_gen = 0;
    bool OpacoTesto_gen = false;
    qint32 ColoreOpacoTesto_gen = 16777215;

    // Dimension lines. Black, so that a new dimension line shows on white paper.
    QString SimboloQuota_gen = QStringLiteral("Tacche");
    float DimSimboloQuota_gen = 1.0f;
    qint32 colQuota_gen = 0;
    QString CarattereTxtQuota_gen = QStringLiteral("Courier New");
    qint32 DimensTxtQuota_gen = 8;
    bool BoldTxtQuota_gen = false;
    bool CorsivoTxtQuota_gen = false;
    bool BarratoTxtQuota_gen = false;
    bool SottolineatoTxtQuota_gen = false;
    qint32 ColoreTxtQuota_gen = 0;

    // Text boxes.
    QString CarattereTxtCasellaTesto_gen = QStringLiteral("Arial");
    qint32 DimensTxtCasellaTesto_gen = 10;
    qint32 ColoreTxtCasellaTesto_gen = 0;
    bool BoldTxtCasellaTesto_gen = false;
    bool CorsivoTxtCasellaTesto_gen = false;
    bool BarratoTxtCasellaTesto_gen = false;
    bool SottolineatoTxtCasellaTesto_gen = false;
    bool OpacoCasellaTesto_gen = false;
    qint32 ColoreOpacoCasellaTesto_gen = 16777215;
    float angoloCasellaTesto_gen = 0.0f;
    short nCarCasellaTesto_gen = 0;
    float SpaceCarCasellaTesto_gen = 0.0f;
    short AllineamentoCasellaTesto_gen = 1;
    short bordoSupCasellaTesto_gen = 0;
    short bordoInfCasellaTesto_gen = 0;
    short bordoSxCasellaTesto_gen = 0;
    short bordoDxCasellaTesto_gen = 0;

    // Puts every group back to its built-in values.
    void InizializzaVarDis() { *this = StiliPredefiniti(); }

    bool operator==(const StiliPredefiniti &) const = default;
};

// Reads every group from the library's settings (sections "Superfici", "Linee", "Testo",
// "TxtQuota", "Quote", "CasellaTesto"). A value stored empty, absent or unreadable leaves
// its member as it was.
void LeggiStiliImpostazioni(StiliPredefiniti &stili);
// Saves one group: "Superfici", "Linee", "Testo" (or "Testo Esteso"), "Quota" (sections
// "TxtQuota" and "Quote") or "Casella di Testo" (section "CasellaTesto"). False when the
// group is unknown or the settings could not be written.
bool SalvaStiliImpostazioni(const StiliPredefiniti &stili, const QString &gruppo);
