#pragma once
// What an anchored object draws (a text, an extended text, a picture, a text box, a model
// object), as a box about its anchor: the extent that the editing verbs carry whole.

#include "SelezioneOggetti.h"

#include <QRectF>
#include <QString>

#include <optional>

// The box on the sheet (paper mm) of what the object draws, its anchor at the origin, and
// whether that drawing turns with the object's `Angolo`, so that a rotation carries it by
// turning it. A text is measured as printed; an extended text is cut into its lines as its
// renderer cuts them and never turns as a whole (its lines stack down the sheet); a picture
// is drawn upright from its corner whatever angle it holds.
struct EstensioneOggetto
{
    QRectF riquadro;
    bool gira = false;
};

// Nothing when what the object draws is not known from its string: a picture at its file's
// own size, an extended text that draws no line, a text with nothing to show.
// Texts are measured by `misura` (the fonts the page is drawn with, by default): the
// selection and the verbs take the same extent from the same measure.
std::optional<EstensioneOggetto> EstensioneDallAncora(const QString &tipo, const QString &specifica,
                                                      const MisuraTesto &misura = MisuraTestoCarta);
