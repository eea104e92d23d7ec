#pragma once
// Drawings of the main window: the background behind the child windows and the side
// panel's gradient and layout. Coordinates are twips from the top-left corner.

#include <QImage>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

#include "core/ModOrvantoSL.h"
#include "core/VersioneProgramma.h"

class PictureBox;
class QLabel;
class QWidget;
class logovendit;

// Tool tip of the maker's logo on the side panel.
inline const QString TooltipLogoSoftwareHouse = QStringLiteral("Orvanto - Software di calcolo strutturale");

struct DatiSfondo
{
    QImage picSA;      // software-house logo, drawn at the top left
    QString fileLogo;  // studio logo file; trailing blanks do not count
    DatiStudio studio; // drawn when there is no logo file
    VersioneProgramma versione;
};

// The studio logo as read: its picture (null when the file cannot be read) or why the file
// is not read at all (a folder, a pipe, a device, a socket: never waited on).
struct LogoLetto
{
    QImage immagine;
    QString motivo;
};
// The studio logo of the file named in `fileLogo`: none when the name is blank (only blanks
// at the end are padding of the fixed-length field).
std::optional<LogoLetto> LogoStudio(QString fileLogo);

// Draws the titles, the version, the description lines and the studio logo or data on
// `tela` (already cleared). `mostraParziale` runs once the program name is drawn. A logo
// file that cannot be read shows "File Logo Studio Inesistente" in its place, one that is
// not a regular file "File Logo Studio: " and what it is.
void ComponiSfondo(QImage &tela, const DatiSfondo &dati, const std::function<void()> &mostraParziale = {});

// The background of a work area `area` pixels large on `fondo`: a canvas from the top-left
// corner only as large as what is drawn on it, cut by the area. The rest of the area is
// plain `fondo`.
QImage SfondoComposto(const DatiSfondo &dati, QSize area, const QColor &fondo);

// The horizontal lines of the side panel's black-to-white gradient for a panel
// `altezza` twips high: none up to 500 twips, else one about every thousandth.
struct LineaGradiente
{
    int y;      // twips
    int grigio; // 0..255
};
QVector<LineaGradiente> LineeGradiente(int altezza);

// The side panel's controls.
struct ControlliPannello
{
    PictureBox *pannello;
    std::array<QWidget *, 7> toggle; // Check1(0..6)
    QLabel *Picture3;                // maker's logo
    QLabel *Picture1;                // reseller's logo
};

// Redraws the gradient and places the toggles and the two logos for the panel's size.
void DisponiPannello(const ControlliPannello &c, const logovendit &marchi);
